// PaintToolKind: what one kind of paint-booth tool does over the car with
// the chosen colour, and the state that work needs. Each row of the booth's
// table of tools owns one instance of its kind, made from the row's "play"
// and read from the row's own fields. The booth keeps the shared offer,
// pick-up, drag, release and putting away, and calls the kind at each of
// its moments.
#pragma once

#include "game/stages/KindRow.h"
#include "platform/objects/ClassInfo.h"

#include <string>

class PaintManager;
struct PaintTool;

class PaintToolKind {
public:
    PaintToolKind() = default;
    PaintToolKind(const PaintToolKind&) = delete;
    PaintToolKind& operator=(const PaintToolKind&) = delete;
    virtual ~PaintToolKind() = default;

    // The row's fields that belong to this kind, and the record they are read into.
    virtual const engine::ClassInfo& fields() const = 0;
    virtual void* record() = 0;
    virtual const void* record() const = 0;

    // Held by its working point (the finger just below it), not by its middle.
    virtual bool heldByWorkingPoint() const { return true; }
    // One frame held, already where the finger puts it.
    virtual void Work(PaintManager& booth, PaintTool& tool) = 0;
    virtual void Released(PaintManager& /*booth*/, PaintTool& /*tool*/) {}
    // The car is painted and the tool is put away.
    virtual void PutAway(PaintManager& /*booth*/, PaintTool& /*tool*/) {}
};

template <class Kind>
using PaintToolKindWithFields = game::KindWithFields<PaintToolKind, Kind>;
