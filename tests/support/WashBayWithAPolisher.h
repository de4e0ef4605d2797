// WashBayWithAPolisher: a test scene made from the game's own wash bay with
// one tool added the way a designer adds one, of a kind the bay knows
// (wipe): its object (the brush's picture and colliders standing in), its
// bar in the canvas and one row of the manager's table of tools, after the
// shower. Nothing of the stage or the autoplay knows of it.
#pragma once

#include <filesystem>
#include <string>

namespace test {

// The names the added tool, its working face and its bar bear in the scene.
inline constexpr const char* kPolisher = "Polisher";
inline constexpr const char* kPolisherFace = "Polisher/Face";
inline constexpr const char* kPolishBar = "Canvas/PolishBar";
inline constexpr const char* kPolishFill = "Canvas/PolishBar/Fill";

// The wash bay scene's text (read from CONTENT_DIR/scenes/washing.json)
// with the polisher added.
std::string WashBayWithAPolisher(const std::filesystem::path& contentDir);

// A content folder at DIR that is the game's own (everything linked) but
// for the wash bay, which has the polisher.
void ContentWithAPolisher(const std::filesystem::path& contentDir, const std::filesystem::path& dir);

}  // namespace test
