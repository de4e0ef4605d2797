// SceneEdit: what the test scenes with an added tool share: the game's own
// scene files read as JSON, their objects and a manager's table of tools
// found by name, and a content folder that is the game's own (everything
// linked) but for one scene file written afresh.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace test {

// CONTENT_DIR/scenes/FILE, parsed; throws when it cannot be read.
nlohmann::json ReadScene(const std::filesystem::path& contentDir, const std::string& file);

// The object of that name in a list of objects; throws when there is none.
nlohmann::json& Named(nlohmann::json& objects, const std::string& name);

// The toolTable of the first component of class MANAGER in the scene; throws when there is none.
nlohmann::json& ToolTableOf(nlohmann::json& scene, const std::string& manager);

// A content folder at DIR that links everything of CONTENT_DIR but
// scenes/FILE, which holds SCENE_TEXT.
void ContentWithScene(const std::filesystem::path& contentDir, const std::filesystem::path& dir, const std::string& file,
                      const std::string& sceneText);

}  // namespace test
