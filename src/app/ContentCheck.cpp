#include "app/ContentCheck.h"

#include "app/ServiceStandIns.h"
#include "game/flow/SceneTable.h"
#include "platform/base/Log.h"
#include "platform/device/LanguageSystem.h"
#include "platform/objects/ContentFile.h"
#include "platform/objects/Engine.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace app {

namespace {

// The text keys a scene's objects name (a Text's `key`, a privacy page's
// `pageKeys`), each with the object's path and field.
void NamedTextKeys(const nlohmann::json& objects, const std::string& parent,
                   std::vector<std::pair<std::string, std::string>>& out) {
    if (!objects.is_array()) return;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        const std::string name = object.value("name", std::string("?"));
        const std::string path = parent.empty() ? name : parent + "/" + name;
        if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
            for (const nlohmann::json& component : *components) {
                if (!component.is_object()) continue;
                const std::string type = component.value("type", std::string());
                if (const auto key = component.find("key"); type == "Text" && key != component.end() && key->is_string() &&
                                                            !key->get_ref<const std::string&>().empty()) {
                    out.emplace_back(path + ".Text.key", key->get<std::string>());
                }
                if (const auto keys = component.find("pageKeys"); keys != component.end() && keys->is_array()) {
                    for (std::size_t i = 0; i < keys->size(); ++i) {
                        if ((*keys)[i].is_string()) {
                            out.emplace_back(path + "." + type + ".pageKeys[" + std::to_string(i) + "]", (*keys)[i].get<std::string>());
                        }
                    }
                }
            }
        }
        if (const auto children = object.find("children"); children != object.end()) NamedTextKeys(*children, path, out);
    }
}

// Every text key a scene file names that the first language's catalog
// (the fallback of every other) lacks.
void CheckTextKeys(const std::string& contentDir, const std::string& file, engine::LanguageSystem& languages,
                   std::vector<std::string>& faults) {
    if (languages.languages().empty()) return;  // content without texts shows keys: nothing to hold them to
    nlohmann::json json;
    std::string error;
    if (!engine::ContentFile::Read(contentDir + "/" + file, json, error) || !json.is_object()) return;  // reported by the load
    std::vector<std::pair<std::string, std::string>> named;
    NamedTextKeys(json.value("objects", nlohmann::json::array()), "", named);
    const engine::LanguageSystem::Entry& fallback = languages.languages().front();
    for (const auto& [where, key] : named) {
        if (fallback.catalog.Find(key) == nullptr) {
            faults.push_back(file + ": " + where + ": no text \"" + key + "\" in text/" + fallback.code + ".txt");
        }
    }
}

}  // namespace

std::vector<std::string> CheckContent(const std::string& contentDir) {
    engine::EngineConfig config;
    config.contentDir = contentDir;
    config.addServices = game::AddServiceStandIns;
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
    // The catalogs: a line that cannot be read, a key the first language has
    // and another lacks (their own error lines when read), then every key a
    // scene names.
    if (engine::LanguageSystem* languages = engine::LanguageSystem::Current()) {
        {
            const engine::Log::SinkHandle sink = engine::Log::AddSink([&faults](engine::Log::Level level, std::string_view text) {
                if (level == engine::Log::Level::Error) faults.emplace_back(text);
            });
            const bool console = engine::Log::console();
            engine::Log::SetConsole(false);
            languages->languages();
            engine::Log::SetConsole(console);
        }
        for (const engine::SceneEntry& entry : entries) CheckTextKeys(contentDir, entry.file, *languages, faults);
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
