// Fuzz target: the scene loader (text checks, JSON, the scene builder with
// every game component registered, templates from the game's content).
// Whatever the bytes, loading ends in a scene or one error line.
#include "FuzzMain.h"

#include "app/GameComponents.h"
#include "platform/base/Log.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineComponents.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Registered once; everything else is made fresh for each input, like a
// launch, so that no input leans on what an earlier one left behind.
const std::filesystem::path& DataDir() {
    // Removed when the fuzzer ends, so runs leave nothing in /tmp.
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder dir{[] {
        engine::Log::SetConsole(false);
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        return std::filesystem::temp_directory_path() / ("fuzz-scene-" + std::to_string(::getpid()));
    }()};
    return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::EngineConfig config;
    config.contentDir = CARMAKEOVER_CONTENT_DIR;
    config.dataDir = DataDir().string();
    engine::Engine game(config);
    game.LoadBuild();
    game.LoadSceneText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    return 0;
}
