// PrefsReader: reads the text of the store's file, a JSON object of whole
// numbers, into the entries it can keep and the entries it cannot.
//   const PrefsReading r = ReadPrefsText(text);
//   if (!r.error.empty()) ...   // the file as a whole is not a store
// One pass over the text that never recurses and builds nothing deep, so a
// value nested a million deep is one bad entry, not a crash. Any entry that
// is valid JSON but no int is a bad entry of its own, the rest of the file
// still read: a fraction, a number beyond int (5,000 digits, 1e400, which
// JSON allows but no double holds), text, a list, and a key that is not
// valid text (a lone "\ud800", bytes that are not UTF-8, control
// characters). A later entry with the same key replaces an earlier one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PrefsReading {
    std::map<std::string, int, std::less<>> values;
    // Each bad entry as words for an error line ("the value of \"k\" is not a
    // whole number (1.5)"): those with a key, by key, then those whose key is
    // not valid text, in file order.
    std::map<std::string, std::string> badByKey;
    std::vector<std::string> badKeys;
    // Set when the file cannot be read as a store at all: "it is not JSON",
    // "it is not a JSON object".
    std::string error;

    bool anyBad() const { return !badByKey.empty() || !badKeys.empty(); }
};

PrefsReading ReadPrefsText(std::string_view text);

}  // namespace engine
