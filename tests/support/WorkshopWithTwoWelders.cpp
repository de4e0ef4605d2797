/*
 * Builds the scene in memory: it copies the welder object, strips the copy, then finds the first
 * row whose play is "weld", splits its lists with a copy of that row and returns the dumped text.
 * The new object joins the scene only once such a row is found; otherwise the function throws.
 */
#include "support/WorkshopWithTwoWelders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;
using nlohmann::json;

namespace test {

namespace {

json& Named(json& objects, const std::string& name) {
    for (json& o : objects) {
        if (o.value("name", "") == name) return o;
    }
    throw std::runtime_error("the workshop scene has no object " + name);
}

// The list's first half stays in FROM; the rest is returned.
json SecondHalf(json& from) {
    // Rounds down, so with an odd count the returned part is the longer: of 5 entries, 2 stay and
    // 3 are returned.
    const std::size_t half = from.size() / 2;
    json rest = json::array();
    for (std::size_t i = half; i < from.size(); ++i) rest.push_back(from[i]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(half), from.end());
    return rest;
}

}  // namespace

std::string WorkshopWithTwoWelders(const fs::path& contentDir) {
    std::ifstream in(contentDir / "scenes" / "workshop.json");
    if (!in) throw std::runtime_error("cannot read the workshop scene");
    json scene = json::parse(in);
    json& objects = scene.at("objects");

    // A copy, not a reference: the edits below leave the first welder as it is.
    json second = Named(objects, "Welder");
    second["name"] = kSecondWelder;
    json& parts = second.at("components");
    for (auto c = parts.begin(); c != parts.end();) {
        const std::string type = c->value("type", "");
        // erase returns the iterator after the removed component, so the loop steps on only when
        // it keeps one.
        c = type == "HoseAttacher" || type == "HoseLifter" ? parts.erase(c) : c + 1;
    }

    for (json& component : Named(objects, "Manager").at("components")) {
        if (component.value("type", "") != "WorkshopManager") continue;
        json& table = component.at("toolTable");
        for (auto row = table.begin(); row != table.end(); ++row) {
            if (row->value("play", "") != "weld") continue;
            json secondRow = *row;
            secondRow["object"] = kSecondWelder;
            secondRow["probe"] = std::string(kSecondWelder) + "/Tip";
            secondRow["fire"] = std::string(kSecondWelder) + "/Flame";
            // SecondHalf also shortens the list in the original row, so no entry ends up in both
            // rows.
            secondRow["weldingPoints"] = SecondHalf((*row)["weldingPoints"]);
            secondRow["weldingImages"] = SecondHalf((*row)["weldingImages"]);
            table.insert(row + 1, secondRow);
            // Comes after the last use of table and row, since growing objects may move its
            // elements and leave references into them dangling.
            objects.push_back(second);
            return scene.dump(1);
        }
    }
    throw std::runtime_error("the workshop scene has no welding tool in its table of tools");
}

}  // namespace test
