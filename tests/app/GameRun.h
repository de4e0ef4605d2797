// One headless run of the whole program on the game's own content, for the
// app tests: the script is written into DIR, the trace read back, line by line.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace test {

// Runs SCRIPT from the main menu, or from SCENE (an index or a name); the run must end with 0.
std::vector<nlohmann::json> RunGame(const std::filesystem::path& dir, const std::string& script,
                                    const std::string& scene = "");

}  // namespace test
