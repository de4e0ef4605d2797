#include "app/App.h"

#include "app/AdOverlay.h"
#include "app/ContentCheck.h"
#include "app/GameComponents.h"
#include "app/LogFile.h"
#include "app/ServiceStandIns.h"
#include "app/players/AssistedPlay.h"
#include "app/players/Autoplay.h"
#include "app/players/ChildPlayer.h"
#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "game/flow/SceneTable.h"
#include "game/menus/GrownUpsCorner.h"
#include "game/menus/MiniGameMenu.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdsSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"
#include "platform/device/Device.h"
#include "platform/device/LanguageSystem.h"
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/ShownText.h"
#include "platform/input/Button.h"
#include "platform/input/Input.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineComponents.h"
#include "platform/sdl/DeviceLanguages.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/WindowDisplay.h"
#include "platform/time/Time.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace app {

namespace {

// Every log line also goes to the trace.
class LogToTrace {
public:
    LogToTrace()
        : sink_(engine::Log::AddSink([](engine::Log::Level level, std::string_view text) {
              engine::Trace::Emit("log", {{"level", level == engine::Log::Level::Error ? "error" : "info"},
                                          {"text", std::string(text)}});
          })) {}

private:
    engine::Log::SinkHandle sink_;
};

// A seed no two launches share: the system's entropy source, mixed with
// the clock in case that source repeats itself (some platforms' does).
std::uint64_t FreshSeed() {
    std::random_device entropy;
    const std::uint64_t drawn = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return drawn ^ (ticks * 0x9E3779B97F4A7C15ull);
}

// The seed of this run: the one given, a fresh one for a window or a
// browser page, else the fixed default (headless and offscreen runs repeat).
std::uint64_t SeedOfTheRun(const Options& options) {
    if (options.seedGiven || options.display != Display::Window) return options.seed;
    return FreshSeed();
}

// The scene --scene names: its index in the build, or nothing when the
// build has no such scene (an empty SCENE is the first one).
std::optional<int> ChosenScene(const engine::Engine& engine, const std::string& scene) {
    if (scene.empty()) return 0;
    int index = -1;
    const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (error == std::errc{} && end == scene.data() + scene.size()) {
        if (index >= 0 && index < static_cast<int>(engine.orderedScenes().size())) return index;
        return std::nullopt;
    }
    return engine.IndexOfScene(scene);
}

// Loads the first scene, then the one chosen (INDEX, from ChosenScene).
bool StartScene(engine::Engine& engine, int index) {
    if (!engine.LoadSceneNow(0)) return false;
    // The first scene's registries have been created and survive this load.
    if (index == 0) return true;
    const std::size_t ordered = engine.orderedScenes().size();
    const auto at = static_cast<std::size_t>(index);
    return at < ordered ? engine.LoadSceneNow(index) : engine.LoadSceneNow(engine.namedScenes()[at - ordered].name);
}

// Whether the running scene offers the drop-down option NAME: a mini-game
// menu and an option button of that name (shown or not yet dropped down).
bool OffersOption(const engine::Engine& engine, const std::string& name) {
    if (engine.FindComponent<MiniGameMenu>() == nullptr) return false;
    const engine::GameObject* option = engine.FindPath(name);
    return option != nullptr && option->GetComponent<engine::Button>() != nullptr;
}

// A command line that cannot be used: one line, the usage, exit 2.
int BadCommandLine(const std::string& message) {
    std::fprintf(stderr, "carmakeover: %s\n%s", message.c_str(), kUsage);
    engine::Trace::Close();
    return 2;
}

#if defined(__EMSCRIPTEN__)
// In a web page the browser calls each frame (its frame callback, at the
// display's rate): events, then one frame. The call does not return, and
// the stack under it is given back to the page: what the frames use must
// live on the heap (the engine, the backend, the autoplay), and it lives
// as long as the page.
void RunWindow(engine::Engine& engine, engine::Backend& backend, engine::InputSystem& input, int,
               Autoplay* autoplay) {
    static std::function<void()> step;
    step = [game = &engine, shown = &backend, in = &input, autoplay] {
        if (engine::Device::QuitRequested() || (autoplay != nullptr && autoplay->finished()) ||
            !shown->PumpEvents(*in)) {
            emscripten_cancel_main_loop();
            return;
        }
        if (autoplay != nullptr) autoplay->BeforeFrame();
        game->RunFrame();
    };
    emscripten_set_main_loop([] { step(); }, 0, 1);
}
#else
// The player's loop: events, one frame, then wait for the frame's time.
void RunWindow(engine::Engine& engine, engine::Backend& backend, engine::InputSystem& input, int fps,
               Autoplay* autoplay) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto next = Clock::now();
    while (!engine::Device::QuitRequested() && !(autoplay != nullptr && autoplay->finished())) {
        if (!backend.PumpEvents(input)) break;
        if (autoplay != nullptr) autoplay->BeforeFrame();
        engine.RunFrame();
        next += frame;
        const auto now = Clock::now();
        if (next > now) std::this_thread::sleep_for(next - now);
        else next = now;  // running late: do not try to catch up
    }
}
#endif

}  // namespace

int RunApp(const Options& options, const AppHooks& appHooks) {
    engine::Log::SetConsole(appHooks.logToConsole);
    static const bool registered = [] {
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        return true;
    }();
    (void)registered;
    // No window, no sound, no data folder: the content's faults and the exit code.
    if (options.checkContent) {
        engine::Log::SetVerbose(options.verbose);
        return RunContentCheck(options.contentDir);
    }

    ParsedScript script;
    if (!options.script.empty()) {
        if (options.script == "-") {
            script = ParseScript(std::cin);
        } else {
            std::error_code folderError;
            if (std::filesystem::is_directory(options.script, folderError)) {
                std::fprintf(stderr, "carmakeover: the script %s is a folder, not a file\n", options.script.c_str());
                return 2;
            }
            std::ifstream in(options.script);
            if (!in) {
                std::fprintf(stderr, "carmakeover: cannot read the script %s\n", options.script.c_str());
                return 2;
            }
            script = ParseScript(in);
            if (in.bad()) {
                std::fprintf(stderr, "carmakeover: cannot read the script %s\n", options.script.c_str());
                return 2;
            }
        }
        if (!script.error.empty()) {
            std::fprintf(stderr, "carmakeover: %s\n", script.error.c_str());
            return 2;
        }
    }

    const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::Log::SetVerbose(options.verbose);
    // The log file and the engine live on the heap: in a web page the frames
    // run after this call's stack has been given back (RunWindow).
    const auto logFile = std::make_unique<LogFile>(dataDir);
    // A trace on standard output gets it to itself: log lines reach it as trace events.
    if (options.trace == "-") engine::Log::SetConsole(false);
    if (!options.trace.empty() && !engine::Trace::OpenFile(options.trace)) {
        return BadCommandLine("--trace: cannot write the trace " + engine::ShownText(options.trace, 200));
    }
    LogToTrace logToTrace;
    const std::uint64_t seed = SeedOfTheRun(options);
    engine::Random::Seed(seed);
    // Written down, so that a run can be replayed with --seed.
    engine::Trace::Emit("seed", {{"seed", seed}});
    engine::Log::Info("Random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) + " replays it)");

    engine::EngineConfig config;
    config.contentDir = options.contentDir;
    config.dataDir = dataDir;
    config.frameSeconds = 1.0 / options.fps;
    config.language = options.language;
    config.deviceLanguages = engine::DeviceLanguages();
    config.addServices = game::AddServiceStandIns;
    const auto theEngine = std::make_unique<engine::Engine>(config);
    engine::Engine& engine = *theEngine;
    auto* input = engine.FindSystem<engine::InputSystem>();

    auto* render = engine.FindSystem<engine::RenderSystem>();
    render->AddOverlay(DrawAds);
    engine.AdoptSystem(std::make_unique<AdCardInput>(*input));
    std::unique_ptr<engine::Backend> backend;
    if (options.display == Display::Headless && options.width > 0) {
        // No window, but the same screen shape: layouts and touches as on that screen.
        const engine::Letterbox area(options.width, options.height);
        engine::Screen::SetSize(area.width(), area.height());
    }
    if (options.display != Display::Headless) {
        engine::SdlOptions sdl;
        sdl.offscreen = options.display == Display::Offscreen;
        sdl.contentDir = options.contentDir;
        sdl.audio = !sdl.offscreen;
        sdl.renderer = options.renderer;
        // Offscreen the renderer is made while the first frame's pictures are rasterised.
        sdl.rendererWithFirstFrame = sdl.offscreen;
        if (options.width > 0) {
            sdl.width = options.width;
            sdl.height = options.height;
        }
        bool noDisplay = false;
        backend = engine::CreateSdlBackend(sdl, &noDisplay);
        if (noDisplay) {
            // Where to run it instead, once; like a bad command line, exit 2.
            std::fprintf(stderr, "carmakeover: %s\n", engine::kNoDisplayLine);
            engine::Trace::Close();
            return 2;
        }
        if (!backend) {
            engine::Trace::Close();
            return 1;
        }
        engine::Backend* shown = backend.get();
        engine::Device::SetUrlHandler([shown](const std::string& url) { return shown->OpenUrl(url); });
        // Offscreen frames are drawn only when a screenshot asks for one.
        if (options.display == Display::Window) render->SetBackend(shown);
        else render->KeepDrawList();
    }

    if (!engine.LoadBuild()) {
        engine::Trace::Close();
        return 1;
    }
    if (const std::string mismatch = scenes::CheckBuild(engine); !mismatch.empty()) {
        engine::Log::Error(mismatch);
        engine::Trace::Close();
        return 1;
    }
    if (auto* languages = engine.FindSystem<engine::LanguageSystem>(); !options.language.empty() && languages->Find(options.language) < 0) {
        std::string known;
        for (const auto& entry : languages->languages()) known += (known.empty() ? "" : ", ") + entry.code;
        engine::Trace::Close();
        return BadCommandLine("--language: the game has no language " + engine::ShownText(options.language) +
                              (known.empty() ? std::string() : " (it has " + known + ")"));
    }
    const std::optional<int> scene = ChosenScene(engine, options.scene);
    if (!scene) {
        const std::size_t count = engine.orderedScenes().size();
        return BadCommandLine("--scene: no scene " + engine::ShownText(options.scene) + " in the build (" +
                              (count > 0 ? "an index from 0 to " + std::to_string(count - 1) + " or " : "") +
                              "a scene's name)");
    }
    if (!StartScene(engine, *scene)) {
        engine::Trace::Close();
        return 1;
    }
    // Known only now that the scene is there: a child cannot open what it does not offer.
    if (!options.childOpens.empty() && !OffersOption(engine, options.childOpens)) {
        return BadCommandLine("--child-opens: the scene \"" + engine.activeSceneName() + "\" has no " +
                              options.childOpens + " to open (start in a stage, e.g. --scene 3)");
    }

    // The built-in player: with a script it plays along while the script
    // runs (the script decides when the run ends); without one it ends the
    // run after its rounds.
    // A child's play first: the autoplay then takes over from wherever it left the game.
    const bool childFirst = options.childSeconds > 0.0 && options.display == Display::Headless && options.script.empty();
    std::unique_ptr<Autoplay> autoplay;
    if (options.autoplay && !childFirst) {
        AutoplaySettings settings;
        settings.rounds = options.autoplayRounds;
        settings.roundDone = appHooks.autoplayRoundDone;
        autoplay = std::make_unique<Autoplay>(*input, std::move(settings));
        if (options.display != Display::Headless) {
            const Autoplay* shown = autoplay.get();
            render->AddOverlay([shown](engine::DrawList& frame) { shown->DrawFinger(frame); });
        }
    }

    // Assisted play stands between the finger (the player's, a script's or
    // a seeded child's) and the game whenever the built-in player does not play.
    std::unique_ptr<AssistedPlay> assist;
    if (!options.autoplay) {
        const bool forced = options.assisted;
        assist = std::make_unique<AssistedPlay>([forced] { return forced || GrownUpsCorner::AssistedPlayOn(); });
        input->SetPointerFilter(assist.get());
        if (options.display != Display::Headless) {
            const AssistedPlay* shown = assist.get();
            render->AddOverlay([shown](engine::DrawList& frame) { shown->DrawFinger(frame); });
        }
    }

    RunnerHooks hooks;
    hooks.setOnline = [](bool online) { engine::Device::SetOnline(online); };
    hooks.setAdsFill = [](bool fill) { engine::AdNetwork::SetFill(fill); };
    Autoplay* player = autoplay.get();
    hooks.quitRequested = [player] { return engine::Device::QuitRequested() || (player != nullptr && player->stuck()); };
    if (player != nullptr) hooks.beforeFrame = [player] { player->BeforeFrame(); };
    if (backend) {
        engine::Backend* shown = backend.get();
        const bool offscreen = options.display == Display::Offscreen;
        hooks.screenshot = [shown, render, offscreen](const std::string& file) {
            if (offscreen) render->PresentTo(*shown);
            return shown->Screenshot(file);
        };
    }
    int code = 0;
    if (!options.script.empty()) {
        ScriptRunner runner(engine, *input, hooks);
        code = runner.Run(script.commands);
        if (code != 0) std::fprintf(stderr, "carmakeover: %s\n", runner.error().c_str());
    } else if (backend && options.display == Display::Window) {
        RunWindow(engine, *backend, *input, options.fps, player);
    } else {
        if (childFirst) {
            ChildPlayer child(*input, seed, options.childOpens);
            while (!engine::Device::QuitRequested() && engine::Time::realtime() < options.childSeconds) {
                child.BeforeFrame();
                engine.RunFrame();
            }
            child.Finish();
            engine.RunFrame();
            if (options.autoplay) {
                AutoplaySettings settings;
                settings.rounds = options.autoplayRounds;
                settings.roundDone = appHooks.autoplayRoundDone;
                autoplay = std::make_unique<Autoplay>(*input, std::move(settings));
                player = autoplay.get();
            }
        }
        while (!engine::Device::QuitRequested() && !(player != nullptr && player->finished())) {
            if (player != nullptr) player->BeforeFrame();
            engine.RunFrame();
        }
    }
    input->SetPointerFilter(nullptr);
    if (player != nullptr && player->stuck()) {
        std::fprintf(stderr, "carmakeover: %s\n", player->stuckLine().c_str());
        code = 3;
    }
    engine::Trace::Close();
    return code;
}

}  // namespace app
