#include "app/ContentCheck.h"

#include "flow/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <memory>

namespace app {

std::vector<std::string> CheckContent(const std::string& contentDir) {
    engine::EngineConfig config;
    config.contentDir = contentDir;
    // On the heap: the engine is large, and it is the current engine while it lives.
    const auto theEngine = std::make_unique<engine::Engine>(config);
    engine::Engine& engine = *theEngine;
    std::vector<std::string> faults;
    {
        // A build list that cannot be read says why in its own line; the
        // check takes it from the log, so every fault goes out one way.
        const engine::Log::SinkHandle sink = engine::Log::AddSink([&faults](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Error) faults.emplace_back(text);
        });
        const bool console = engine::Log::console();
        engine::Log::SetConsole(false);
        const bool built = engine.LoadBuild();
        engine::Log::SetConsole(console);
        if (!built) return faults;
    }
    if (std::string mismatch = scenes::CheckBuild(engine); !mismatch.empty()) faults.push_back(std::move(mismatch));
    // Build order first: the main menu declares the sound names the others play.
    std::vector<engine::SceneEntry> entries = engine.orderedScenes();
    entries.insert(entries.end(), engine.namedScenes().begin(), engine.namedScenes().end());
    for (const engine::SceneEntry& entry : entries) {
        for (std::string& fault : engine.CheckSceneFile(entry)) faults.push_back(std::move(fault));
    }
    return faults;
}

int RunContentCheck(const std::string& contentDir) {
    const std::vector<std::string> faults = CheckContent(contentDir);
    for (const std::string& fault : faults) engine::Log::Error(fault);
    if (faults.empty()) engine::Log::Info("content check: every scene of " + contentDir + "/build.json loads");
    return faults.empty() ? 0 : 1;
}

}  // namespace app
