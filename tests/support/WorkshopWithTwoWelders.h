// WorkshopWithTwoWelders: the game's workshop scene with a second welding
// tool right after the welder, added as a scene would add it: one more
// object and one more row of the table of tools. The seam's weld spots and
// marks are shared out: the welder keeps the first half, the second welder
// ("Welder 2", the welder's picture, no hose) takes the rest.
#pragma once

#include <filesystem>
#include <string>

namespace test {

inline constexpr const char* kSecondWelder = "Welder 2";

// The scene's text, read from CONTENT_DIR/scenes/workshop.json.
std::string WorkshopWithTwoWelders(const std::filesystem::path& contentDir);

}  // namespace test
