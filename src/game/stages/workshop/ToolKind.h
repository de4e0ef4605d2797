// ToolKind: what one kind of workshop tool does (cut, fit, weld, use), and
// the state that work needs. Each row of the workshop's table of tools owns
// one instance of its kind, made from the row's "play" and read from the
// row's own fields, so two tools of a kind each keep their own state. The
// workshop keeps the shared pick-up, drag and release and calls the kind at
// each of its moments: when the tool is offered, when it is picked up, on
// each frame it is held, when it is let go and once it is done.
#pragma once

#include "game/stages/KindRow.h"
#include "platform/objects/ClassInfo.h"
#include "platform/time/Routine.h"

#include <string>

class WorkshopManager;
struct WorkshopTool;

class ToolKind {
public:
    ToolKind() = default;
    ToolKind(const ToolKind&) = delete;
    ToolKind& operator=(const ToolKind&) = delete;
    virtual ~ToolKind() = default;

    // The row's fields that belong to this kind, and the record they are read into.
    virtual const engine::ClassInfo& fields() const = 0;
    virtual void* record() = 0;
    virtual const void* record() const = 0;

    // Checks its fields against the scene once every reference is resolved;
    // `row` names the row ("...toolTable[3]").
    virtual void Check(engine::LoadContext& /*ctx*/, const std::string& /*row*/) const {}
    // The stage starts: looks up once what its per-frame steps use.
    virtual void Start(WorkshopTool& /*tool*/) {}
    // Held by its working point (the finger just below it), not by its middle.
    virtual bool heldByWorkingPoint() const { return false; }

    // Brings the tool within reach; a kind that shows more as it comes says so here.
    virtual void Offer(WorkshopManager& stage, WorkshopTool& tool);
    virtual void PickedUp(WorkshopManager& /*stage*/, WorkshopTool& /*tool*/) {}
    // One frame held (the tool already where the finger puts it): whether it is done.
    virtual bool Held(WorkshopManager& stage, WorkshopTool& tool);
    virtual void Released(WorkshopManager& /*stage*/, WorkshopTool& /*tool*/) {}
    // What the tool does once it is on its target or has finished its work.
    virtual engine::Routine Finish(WorkshopManager& stage, WorkshopTool& tool) = 0;
};

// The kind KIND's fields, declared by its Describe, and the kind itself as their record.
template <class Kind>
using ToolKindWithFields = game::KindWithFields<ToolKind, Kind>;
