/*
 * Reads a scene as JSON, finds nodes in it for editing in place, and lays out a content folder
 * around the edited text. The two lookups return references into the caller's document, so a
 * change made through them shows up when that document is dumped.
 */
#include "support/SceneEdit.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;
using nlohmann::json;

namespace test {

json ReadScene(const fs::path& contentDir, const std::string& file) {
    const fs::path path = contentDir / "scenes" / file;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

json& Named(json& objects, const std::string& name) {
    for (json& object : objects) {
        if (object.value("name", "") == name) return object;
    }
    throw std::runtime_error("no object named " + name);
}

json& ToolTableOf(json& scene, const std::string& manager) {
    for (json& object : scene.at("objects")) {
        if (!object.contains("components")) continue;
        for (json& component : object.at("components")) {
            if (component.value("type", "") == manager) return component.at("toolTable");
        }
    }
    throw std::runtime_error("the scene has no " + manager);
}

void ContentWithScene(const fs::path& contentDir, const fs::path& dir, const std::string& file, const std::string& sceneText) {
    fs::create_directories(dir / "scenes");
    // The scenes folder stays a real directory, so one file in it can differ. Links get absolute
    // targets because a relative one would be resolved from the link's own folder. DIR must not
    // hold these names yet, or creating the link throws.
    for (const fs::directory_entry& entry : fs::directory_iterator(contentDir)) {
        if (entry.path().filename() == "scenes") continue;
        if (entry.is_directory()) {
            fs::create_directory_symlink(fs::absolute(entry.path()), dir / entry.path().filename());
        } else {
            fs::create_symlink(fs::absolute(entry.path()), dir / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(contentDir / "scenes")) {
        // Were FILE linked too, the write below would follow the link and overwrite the source
        // scene.
        if (entry.path().filename() != file) fs::create_symlink(fs::absolute(entry.path()), dir / "scenes" / entry.path().filename());
    }
    std::ofstream(dir / "scenes" / file) << sceneText;
}

}  // namespace test
