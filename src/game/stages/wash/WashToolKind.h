// WashToolKind: what one kind of wash-bay tool does over the car's patches
// (foam them, wipe them, rinse them), and the state that work needs. Each
// row of the wash bay's table of tools owns one instance of its kind, made
// from the row's "play" and read from the row's own fields. The wash bay
// keeps the shared offer, pick-up, drag, release and putting away, and calls
// the kind at each of its moments.
#pragma once

#include "game/stages/KindRow.h"
#include "platform/base/Math.h"
#include "platform/objects/ClassInfo.h"
#include "platform/time/Tween.h"

#include <string>

class WashingManager;
struct WashTool;

class WashToolKind {
public:
    WashToolKind() = default;
    WashToolKind(const WashToolKind&) = delete;
    WashToolKind& operator=(const WashToolKind&) = delete;
    virtual ~WashToolKind() = default;

    // The row's fields that belong to this kind, and the record they are read into.
    virtual const engine::ClassInfo& fields() const = 0;
    virtual void* record() = 0;
    virtual const void* record() const = 0;

    // Checks its fields against the bay once every reference is resolved;
    // `row` names the row ("...toolTable[2]").
    virtual void Check(const WashingManager& /*bay*/, engine::LoadContext& /*ctx*/, const std::string& /*row*/) const {}
    // Held by its working point (the finger just below it), not by its middle.
    virtual bool heldByWorkingPoint() const { return true; }
    // Runs along a rail: the finger moves it along one line only.
    virtual bool runsOnRail() const { return false; }
    // Where the held tool goes for the finger at FINGER.
    virtual engine::Vec3 Along(engine::Vec3 finger) const { return finger; }

    virtual void PickedUp(WashingManager& /*bay*/, WashTool& /*tool*/) {}
    // One frame held, already where the finger puts it: works the current patch.
    virtual void Work(WashingManager& bay, WashTool& tool) = 0;
    virtual void Released(WashingManager& /*bay*/, WashTool& /*tool*/) {}
    // Its work is done and it is put away; a move to await before the next tool, or none.
    virtual engine::TweenRef PutAway(WashingManager& /*bay*/, WashTool& /*tool*/) { return {}; }
};

template <class Kind>
using WashToolKindWithFields = game::KindWithFields<WashToolKind, Kind>;
