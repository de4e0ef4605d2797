// LanguageSystem: the engine-owned home of the languages of a run: the list
// in contentDir/text/languages.txt, each language's TextCatalog (CODE.txt
// beside it), and which one is shown. Read the first time a text is asked
// for; content with no text folder has no languages (texts show their
// keys, the gate is in English). Faults
// (an unreadable catalog, a bad line, a key the first language has and
// another lacks) are one error line each, when the catalogs are read.
// Language, the game's face of it, reaches it through the current Engine.
#pragma once

#include "platform/drawing/TextCatalog.h"
#include "platform/objects/Engine.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

class LanguageSystem : public EngineSystem {
public:
    // FORCED: a language code chosen for the run (empty: the stored choice,
    // else the first of SYSTEM, the device's preferred locales, that the
    // game has, else the first of the list).
    LanguageSystem(std::string contentDir, std::string forced, std::vector<std::string> system);

    // The current engine's system, or nullptr.
    static LanguageSystem* Current();

    struct Entry {
        std::string code;  // "de"
        TextCatalog catalog;
    };
    const std::vector<Entry>& languages();
    // The place of CODE ("de", "de-AT", "de_DE.UTF-8": its first part) in
    // the list, or -1.
    int Find(std::string_view code);
    // The language shown now (0 when there is none).
    int Shown();
    const std::string& forced() const { return forced_; }
    void SetForced(std::string code) { forced_ = std::move(code); }

    // KEY in the shown language, else in the first language of the list
    // (English), else KEY itself, with one error line the first time.
    const std::string& Text(std::string_view key);

private:
    void Read();

    std::string contentDir_;
    std::string forced_;
    std::vector<std::string> system_;
    bool read_ = false;
    std::vector<Entry> languages_;
    std::set<std::string, std::less<>> missingReported_;
};

}  // namespace engine
