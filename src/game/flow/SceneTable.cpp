/*
 * Loads scenes by their build index and compares the engine's build list with the table.
 * CheckBuild returns the first mismatch it meets, stages before mini-games, and an empty string
 * when there is none.
 */
#include "game/flow/SceneTable.h"

#include "game/flow/LoadingScene.h"
#include "platform/objects/Engine.h"

namespace scenes {

void HandOffTo(Stage to) {
    // Written before the load, in a static field, because the loading screen's own object does not
    // exist yet.
    LoadingScene::targetScene = IndexOf(to);
    engine::SceneManager::LoadScene(IndexOf(Stage::Loading));
}

void LoadDirectly(Stage stage) { engine::SceneManager::LoadScene(IndexOf(stage)); }

std::string CheckBuild(const engine::Engine& engine) {
    const auto& ordered = engine.orderedScenes();
    // A build of other scenes (a playground for the headless runner) is not the game's.
    if (ordered.empty() || ordered.front().name != kStages[0].name) return {};
    for (const StageScene& s : kStages) {
        const auto at = static_cast<std::size_t>(IndexOf(s.stage));
        const std::string wanted = "\"" + std::string(s.name) + "\"";
        // Must come before ordered[at] is read: Decoration has index 6, so a list of six scenes is
        // reported here.
        if (at >= ordered.size()) {
            return "content/build.json: the game plays " + wanted + " as scene " + std::to_string(at) +
                   "; the build lists " + std::to_string(ordered.size()) + " scenes";
        }
        if (ordered[at].name != s.name) {
            return "content/build.json: the game plays " + wanted + " as scene " + std::to_string(at) +
                   "; the build's scene " + std::to_string(at) + " is \"" + ordered[at].name + "\"";
        }
    }
    // Mini-games are loaded by name, so their position in the named list does not matter.
    for (std::string_view name : kMiniGames) {
        bool listed = false;
        for (const engine::SceneEntry& e : engine.namedScenes()) listed = listed || e.name == name;
        if (!listed) {
            return "content/build.json: the game opens the mini-game \"" + std::string(name) +
                   "\" by name; the build's \"named\" list has no such scene";
        }
    }
    return {};
}

}  // namespace scenes
