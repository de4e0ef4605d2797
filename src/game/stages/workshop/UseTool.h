// UseTool: a hand tool that does its work once it is on its target: a
// burst, "Tasl Complete", and it goes back where it waited. No fields of its own.
#pragma once

#include "game/stages/workshop/ToolKind.h"

class UseTool final : public ToolKindWithFields<UseTool> {
public:
    engine::Routine Finish(WorkshopManager& stage, WorkshopTool& tool) override;

    static void Describe(engine::ClassBuilder<UseTool>& c) { c.PlaysSound("Tasl Complete"); }
};
