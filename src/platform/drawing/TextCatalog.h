// TextCatalog: one language's shown words, read from a plain UTF-8 file of
// "key = text" lines (content/text/CODE.txt). "#" starts a comment line,
// blank lines are skipped, "\n" in a text starts a new line and "\\" is a
// backslash. A line that is not "key = text", or a key given twice, is a
// fault named by its line number; the good lines are kept.
//   TextCatalog catalog = TextCatalog::Parse(file_text);
//   if (const std::string* words = catalog.Find("corner.title")) ...
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextCatalog {
public:
    static TextCatalog Parse(std::string_view fileText);

    // The text under KEY, or nullptr.
    const std::string* Find(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }
    // "line 4: ..." for each line that could not be read.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::vector<std::string> faults_;
};

}  // namespace engine
