/*
 * Cuts the file into lines and makes of each an entry, a fault or nothing. The first '=' parts key
 * from text, both are trimmed, and escapes are resolved last, so a line break written as an escape
 * at the edge of a text survives the trimming.
 */
#include "platform/drawing/TextCatalog.h"

#include "platform/drawing/ShownText.h"

namespace engine {
namespace {

// Stripping '\r' lets files with Windows line endings read the same.
std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// "\n" becomes a line break and "\\" a backslash; any other backslash stays.
std::string Unescaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Takes both characters at once: two backslashes and an n give one backslash and the
        // letter n, not a line break.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

TextCatalog TextCatalog::Parse(std::string_view fileText) {
    TextCatalog catalog;
    int number = 0;
    // A last line without '\n' ends at size(), which sets start to size() + 1 and stops the loop.
    for (std::size_t start = 0; start <= fileText.size();) {
        const std::size_t end = std::min(fileText.find('\n', start), fileText.size());
        const std::string_view line = Trimmed(fileText.substr(start, end - start));
        start = end + 1;
        // Counts skipped lines too, so that faults name the line an editor shows.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        const std::string_view key = equals == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(0, equals));
        if (key.empty() || key.find_first_of(" \t") != std::string_view::npos) {
            catalog.faults_.push_back("line " + std::to_string(number) + ": expected key = text, not " + ShownText(line));
            continue;
        }
        // The first text of a repeated key stays. Later '=' signs belong to the text, which may be
        // empty.
        if (!catalog.entries_.emplace(std::string(key), Unescaped(Trimmed(line.substr(equals + 1)))).second) {
            catalog.faults_.push_back("line " + std::to_string(number) + ": the key " + ShownText(key) + " is given twice");
        }
    }
    return catalog;
}

// The pointer leads into this catalog and must not outlive it.
const std::string* TextCatalog::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
