// Language: the language of the game's words for grown-ups. Texts name a
// key of the catalogs in content/text/ (a Text's "key" field), and the
// game's code asks for its words by key too; both get the shown language's
// text, English's when that language lacks the key. The shown language is
// the one forced for the run (--language), else the one chosen in the
// grown-ups' corner (stored under "Language" as its place in
// content/text/languages.txt: the store keeps integers only), else the
// device's, else English.
//   const std::string& title = engine::Language::Text("corner.title");
//   engine::Language::ShowNext();   // the corner's language button
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Language {
public:
    // The store's key for the language chosen in the grown-ups' corner.
    static constexpr const char* kStoreKey = "Language";

    static const std::string& Text(std::string_view key);
    // How many languages there are, and the one shown now (0 to Count()-1).
    static int Count();
    static int Shown();
    // The shown language's code ("en", "de", ...).
    static std::string Code();
    // A language's own name ("Deutsch"), from its catalog's "language.name".
    static std::string Name(int index);
    // Shows language INDEX from now on and stores the choice (it ends a
    // forced language); every keyed Text of the running scenes changes at once.
    static void Show(int index);
    // The next language of the list, after the last the first.
    static void ShowNext();
};

}  // namespace engine
