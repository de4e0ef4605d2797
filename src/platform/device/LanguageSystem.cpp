/*
 * Loads a list of languages with one text catalog each, chooses which language to show and looks
 * up texts in it. languages() is the way in to the loaded list: Find, Shown and Text go through
 * it, so whichever is called first makes Read load the files, and later calls reuse the result.
 * Text asks Shown again on each call, so a changed forced code or stored choice takes effect at
 * the next lookup without a reload.
 */
#include "platform/device/LanguageSystem.h"

#include "platform/base/Log.h"
#include "platform/device/Language.h"
#include "platform/drawing/ShownText.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// OUT is untouched when the file cannot be opened. An empty file counts as read: inserting nothing
// sets the fail bit on text, not on in.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

// "de_DE.UTF-8" -> "de", "pt-BR" -> "pt", "EN" -> "en".
std::string LanguagePart(std::string_view code) {
    std::string part(code.substr(0, code.find_first_of("-_.@")));
    // Taking an unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return part;
}

}  // namespace

LanguageSystem::LanguageSystem(std::string contentDir, std::string forced, std::vector<std::string> system)
    : contentDir_(std::move(contentDir)), forced_(std::move(forced)), system_(std::move(system)) {}

LanguageSystem* LanguageSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<LanguageSystem>() : nullptr;
}

void LanguageSystem::Read() {
    // Set before the early returns, so a missing folder or list is tried and reported once, not at
    // each lookup.
    read_ = true;
    const std::string folder = contentDir_ + "/text/";
    std::string list;
    std::error_code ec;
    // Content without a text folder (a test's small content) has English's keys only.
    if (!std::filesystem::is_directory(folder, ec)) return;
    if (!ReadFile(folder + "languages.txt", list)) {
        Log::Error("the languages' list " + folder + "languages.txt cannot be read: texts show their keys");
        return;
    }
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        // "de # German" gives "de", and the "\r" of a Windows line end is cut too. A line that
        // starts with a space or "#" gives an empty code and is skipped.
        const std::string code = LanguagePart(line.substr(0, line.find_first_of(" \t\r#")));
        if (code.empty()) continue;
        std::string text;
        if (!ReadFile(folder + code + ".txt", text)) {
            Log::Error("the catalog " + folder + code + ".txt cannot be read: language " + ShownText(code) + " is left out");
            continue;
        }
        Entry entry{code, TextCatalog::Parse(text)};
        for (const std::string& fault : entry.catalog.faults()) Log::Error(folder + code + ".txt: " + fault);
        // Unreadable catalogs never get here, so index 0, the fallback language, is the first one
        // that loaded.
        languages_.push_back(std::move(entry));
    }
    if (languages_.empty()) return;
    // Every language has every key of the first one (English), or says which it borrows.
    for (std::size_t i = 1; i < languages_.size(); ++i) {
        for (const auto& [key, text] : languages_[0].catalog.entries()) {
            if (languages_[i].catalog.Find(key) == nullptr) {
                Log::Error(folder + languages_[i].code + ".txt lacks the key " + ShownText(key) + ": " +
                           languages_[0].code + "'s text is shown");
            }
        }
    }
}

const std::vector<LanguageSystem::Entry>& LanguageSystem::languages() {
    if (!read_) Read();
    return languages_;
}

int LanguageSystem::Find(std::string_view code) {
    const std::string part = LanguagePart(code);
    const auto& list = languages();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].code == part) return static_cast<int>(i);
    }
    return -1;
}

// Each source that yields nothing usable falls through to the next. With the languages en and de,
// nothing forced or stored and the locales fr_FR and de_AT, fr is not found and de gives 1.
int LanguageSystem::Shown() {
    const int count = static_cast<int>(languages().size());
    if (count == 0) return 0;
    if (!forced_.empty()) {
        if (const int forced = Find(forced_); forced >= 0) return forced;
    }
    if (PrefsSystem::Current() != nullptr && Prefs::HasKey(Language::kStoreKey)) {
        const int stored = Prefs::GetInt(Language::kStoreKey);
        if (stored >= 0 && stored < count) return stored;
    }
    for (const std::string& locale : system_) {
        if (const int found = Find(locale); found >= 0) return found;
    }
    return 0;
}

const std::string& LanguageSystem::Text(std::string_view key) {
    const auto& list = languages();
    if (!list.empty()) {
        if (const std::string* text = list[static_cast<std::size_t>(Shown())].catalog.Find(key)) return *text;
        if (const std::string* text = list[0].catalog.Find(key)) return *text;
    }
    // The set remembers which keys were reported and also owns the returned string, as KEY is only
    // a view. Its nodes do not move, so references returned earlier stay valid when more keys are
    // added.
    auto it = missingReported_.find(key);
    if (it == missingReported_.end()) {
        it = missingReported_.emplace(key).first;
        Log::Error("no language has the text " + ShownText(key) + " (add it to " + contentDir_ + "/text/" +
                   (list.empty() ? std::string("en") : list[0].code) + ".txt): the key is shown");
    }
    return *it;
}

}  // namespace engine
