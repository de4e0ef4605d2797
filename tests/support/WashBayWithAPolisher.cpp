#include "support/WashBayWithAPolisher.h"

#include "support/SceneEdit.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace test {

namespace {

// Where the entry of that name ("name" of an object, "object" of a row) stands in the list.
std::ptrdiff_t IndexOf(const json& list, const char* key, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].value(key, "") == name) return static_cast<std::ptrdiff_t>(i);
    }
    throw std::runtime_error("the wash bay has no " + name);
}

}  // namespace

std::string WashBayWithAPolisher(const fs::path& contentDir) {
    json scene = ReadScene(contentDir, "washing.json");
    json& objects = scene.at("objects");

    // The tool: the brush's object under another name, waiting out of sight as the brush does.
    json polisher = Named(objects, "Roller");
    polisher["name"] = kPolisher;
    objects.push_back(polisher);

    // Its bar, where the other bars are, next to the shower's.
    json& bars = Named(objects, "Canvas").at("children");
    const std::ptrdiff_t showerBar = IndexOf(bars, "name", "ShowerBar");
    json bar = bars[static_cast<std::size_t>(showerBar)];
    bar["name"] = "PolishBar";
    bars.insert(bars.begin() + showerBar + 1, bar);

    // Its row, after the shower's: it runs along the car as the brush does,
    // down to no foam at all, and leaves the dirt as the shower left it.
    json& table = ToolTableOf(scene, "WashingManager");
    json row = table[static_cast<std::size_t>(IndexOf(table, "object", "Roller"))];
    row.erase("hint");  // the bay's arrow points at it
    row["object"] = kPolisher;
    row["probe"] = kPolisherFace;
    row["what"] = "polish the car";
    row["bar"] = kPolishBar;
    row["fill"] = kPolishFill;
    row["done"] = 0.0;
    row["dirtAlpha"] = 0.0;
    row["dirtSeconds"] = 1.0;
    table.insert(table.begin() + IndexOf(table, "object", "Shower") + 1, row);
    return scene.dump(1);
}

void ContentWithAPolisher(const fs::path& contentDir, const fs::path& dir) {
    ContentWithScene(contentDir, dir, "washing.json", WashBayWithAPolisher(contentDir));
}

}  // namespace test
