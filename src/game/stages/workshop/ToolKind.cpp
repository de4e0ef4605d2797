/*
 * Gives a kind that overrides neither method a plain tool: brought in when offered, done once its
 * probe touches the target.
 */
#include "game/stages/workshop/ToolKind.h"

#include "game/stages/workshop/WorkshopManager.h"
#include "game/stages/workshop/WorkshopObjects.h"

void ToolKind::Offer(WorkshopManager& stage, WorkshopTool& tool) { stage.BringIn(tool); }

bool ToolKind::Held(WorkshopManager& /*stage*/, WorkshopTool& tool) {
    return workshop::Touching(tool.probe, tool.target);
}
