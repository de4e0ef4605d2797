#include "support/WorkshopWithAHammer.h"

#include "support/SceneEdit.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace fs = std::filesystem;
using nlohmann::json;

namespace test {

namespace {

// The hammer: picked up by its box, working with its head. It waits out of
// sight on the right, as the other tools do. Any picture of the game's
// content stands in for a drawing of its own.
json Hammer() {
    // If both shapes are centred on their objects, the head spans -0.9 to -0.3 across and 0 to 0.6
    // up, which just fits a corner of the 1.8 by 1.2 box. The child's name must keep matching the
    // end of kHammerHead.
    return {{"name", kHammer},
            {"position", {15.5, 1.2}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "jack_handle"}, {"sortingLayer", "Tools"}, {"sortingOrder", 5},
               {"size", {1.8, 1.2}}},
              {{"type", "BoxCollider2D"}, {"size", {1.8, 1.2}}}}},
            {"children", {{{"name", "Head"}, {"position", {-0.6, 0.3}},
                           {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.3}}}}}}}};
}

// The dent it knocks out, on the car's roof.
json DentPlace() {
    // The extra braces around the collider make "components" an array of one object; without them
    // it would be a plain object.
    return {{"name", kDentPlace},
            {"position", {-1.6, 0.6}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {1.0, 0.8}}}}}};
}

// The names must match those set in Hammer() and DentPlace(). The "to" point keeps the hammer's
// height of 1.2 and lies 12.1 to the left of its waiting place at 15.5.
json HammerRow() {
    return {{"object", kHammer},
            {"probe", kHammerHead},
            {"target", kDentPlace},
            {"play", "use"},
            {"what", "the hammer onto the dent"},
            {"comesIn", {{"to", {3.4, 1.2}}, {"seconds", 1.0}}}};
}

}  // namespace

std::string WorkshopWithAHammer(const fs::path& contentDir) {
    json scene = ReadScene(contentDir, "workshop.json");
    json& objects = scene.at("objects");
    objects.push_back(Hammer());
    objects.push_back(DentPlace());
    json& table = ToolTableOf(scene, "WorkshopManager");
    for (auto row = table.begin(); row != table.end(); ++row) {
        if (row->value("object", "") == "Welder") {
            table.insert(row, HammerRow());
            return scene.dump(1);
        }
    }
    throw std::runtime_error("the workshop scene has no welder in its table of tools");
}

void ContentWithAHammer(const fs::path& contentDir, const fs::path& dir) {
    ContentWithScene(contentDir, dir, "workshop.json", WorkshopWithAHammer(contentDir));
}

}  // namespace test
