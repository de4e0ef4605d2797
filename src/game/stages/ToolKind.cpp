/*
 * Sends an offered tool in through the stage and counts it held while its probe touches its
 * target.
 */
#include "game/stages/ToolKind.h"

#include "game/stages/WorkshopManager.h"
#include "game/stages/WorkshopObjects.h"

void ToolKind::Offer(WorkshopManager& stage, WorkshopTool& tool) { stage.BringIn(tool); }

bool ToolKind::Held(WorkshopManager& /*stage*/, WorkshopTool& tool) {
    return workshop::Touching(tool.probe, tool.target);
}
