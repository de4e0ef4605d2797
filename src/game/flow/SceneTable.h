// SceneTable: the game's scenes, named once. The stages follow the build
// order and hand off to one another through the loading screen by the index
// written here; the mini-games are loaded by name. At start the build list
// is held to this table, so that a renamed or reordered scene stops the
// game with one line instead of sending a child to the wrong place.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace scenes {

// The build order (content/build.json "scenes").
enum class Stage : int { MainMenu = 0, Loading = 1, Accident = 2, Workshop = 3, Wash = 4, Paint = 5, Decoration = 6 };

struct StageScene {
    Stage stage;
    std::string_view name;
};

inline constexpr StageScene kStages[] = {
    {Stage::MainMenu, "Main Menu"},       {Stage::Loading, "Loading Scene"}, {Stage::Accident, "Accident Scene"},
    {Stage::Workshop, "Workshop Scene"},  {Stage::Wash, "Wash Scene"},       {Stage::Paint, "Paint Scene"},
    {Stage::Decoration, "Decoration Scene"},
};

// The mini-games (content/build.json "named").
inline constexpr std::string_view kFruitCutting = "9. Fruit Cutting Scene";
inline constexpr std::string_view kPuzzle = "10. Puzzle Scene";
inline constexpr std::string_view kMiniGames[] = {kFruitCutting, kPuzzle};

constexpr int IndexOf(Stage stage) { return static_cast<int>(stage); }

// The loading hand-off: the loading screen is loaded and, its bar full,
// loads `to`.
void HandOffTo(Stage to);
// Loads the stage straight away, with no loading screen.
void LoadDirectly(Stage stage);

// Empty when the engine's build holds every scene of the table where the
// table puts it; otherwise one line naming the table's scene and the build's.
// A build whose first scene is not the main menu is not the game's (the
// runner's playground) and is not checked.
std::string CheckBuild(const engine::Engine& engine);

}  // namespace scenes
