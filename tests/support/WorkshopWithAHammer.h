// WorkshopWithAHammer: a test scene made from the game's own workshop with
// one tool added the way a designer adds one: its picture, its object (a
// collider to pick it up by and a small one at its head), the place it goes
// and one row of the manager's table of tools, between the new tyre and the
// welder. Nothing of the stage or the autoplay knows of it.
#pragma once

#include <filesystem>
#include <string>

namespace test {

// The names the added tool and its target bear in the scene.
inline constexpr const char* kHammer = "Hammer";
inline constexpr const char* kHammerHead = "Hammer/Head";
inline constexpr const char* kDentPlace = "DentPlace";

// The workshop scene's text (read from CONTENT_DIR/scenes/workshop.json)
// with the hammer added.
std::string WorkshopWithAHammer(const std::filesystem::path& contentDir);

// A content folder at DIR that is the game's own (everything linked) but
// for the workshop, which has the hammer.
void ContentWithAHammer(const std::filesystem::path& contentDir, const std::filesystem::path& dir);

}  // namespace test
