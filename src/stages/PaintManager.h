// PaintManager: the paint booth. The child picks a colour from the grid and
// sprays it onto the car until the new colour covers it.
//
// The chosen colour's index outlives the scene: the decoration stage reads
// it to show the car in the colour painted here.
#pragma once

#include "platform/core/Component.h"

class PaintManager : public engine::Component {
public:
    // The index of the chosen colour, 0 until a colour is chosen in this run.
    static inline int indexPas = 0;
};
