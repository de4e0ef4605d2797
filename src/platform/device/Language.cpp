/*
 * Forwards language queries to the current LanguageSystem and falls back to neutral answers when
 * there is none. Show is the one call that changes the choice; ShowNext builds on it.
 */
#include "platform/device/Language.h"

#include "platform/base/Log.h"
#include "platform/device/LanguageSystem.h"
#include "platform/drawing/Text.h"
#include "platform/objects/Engine.h"
#include "platform/store/Prefs.h"

namespace engine {
namespace {

LanguageSystem* System() {
    LanguageSystem* system = LanguageSystem::Current();
    if (system == nullptr) Log::Error("Language: there are no languages (make the Engine with its own systems)");
    return system;
}

}  // namespace

const std::string& Language::Text(std::string_view key) {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    LanguageSystem* system = System();
    return system != nullptr ? system->Text(key) : none;
}

int Language::Count() {
    LanguageSystem* system = System();
    return system != nullptr ? static_cast<int>(system->languages().size()) : 0;
}

int Language::Shown() {
    LanguageSystem* system = System();
    return system != nullptr ? system->Shown() : 0;
}

std::string Language::Code() {
    LanguageSystem* system = System();
    if (system == nullptr || system->languages().empty()) return "en";
    return system->languages()[static_cast<std::size_t>(system->Shown())].code;
}

std::string Language::Name(int index) {
    LanguageSystem* system = System();
    if (system == nullptr || index < 0 || index >= static_cast<int>(system->languages().size())) return {};
    const auto& entry = system->languages()[static_cast<std::size_t>(index)];
    const std::string* name = entry.catalog.Find("language.name");
    // A catalog without "language.name" shows the language's code instead.
    return name != nullptr ? *name : entry.code;
}

void Language::Show(int index) {
    LanguageSystem* system = System();
    if (system == nullptr || index < 0 || index >= static_cast<int>(system->languages().size())) return;
    // The forced language is cleared and the choice stored before the texts refresh, since a
    // forced language takes precedence over the stored one.
    system->SetForced({});
    Prefs::SetInt(kStoreKey, index);
    // The engine:: prefix is needed because plain Text names the method of this class here.
    for (engine::Text* text : Engine::Current().FindComponents<engine::Text>()) text->ShowKeyedText();
}

void Language::ShowNext() {
    const int count = Count();
    // Guards the modulo against zero. With three languages, index 2 leads to (2 + 1) % 3 = 0.
    if (count > 0) Show((Shown() + 1) % count);
}

}  // namespace engine
