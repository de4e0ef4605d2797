// PrefsStore: the persistent key-value store of integers behind Prefs, kept
// as a JSON object in "prefs.json" in a data folder.
//   PrefsStore store(dataDir);
//   store.Set("stars", 3);          // saved at once
//   store.Get("stars", 0);
// Every change is written at once by replacing the whole file (AtomicFile),
// so a crash leaves the previous or the new store, never half of one.
// The file is read when the store is made (like a launch): a second store on
// the same folder sees what the first one saved. Temporary files that a
// killed write left behind are removed then.
// The reader walks the text once without building it into a tree and never
// recurses on it: a value nested a million deep is one bad entry, not a
// crash. The writer refuses to save more than the reader takes back
// (kMaxBytes), so a saved store always opens again.
// - An entry whose value is not a whole number in the range of int (a
//   fraction, 1e400, 5,000 digits, text, a list), or whose key is not valid
//   text ("\ud800"), is skipped with one error line naming it
//   (PrefsReader); the file is copied aside once ("prefs.json.broken-N", N
//   one more than the newest copy; at 2^64 - 1 the copies are numbered
//   again from 1) and saved again with the good keys.
// - A save that fails (a read-only folder, a full disk) is one error line,
//   then at most one a minute (RepeatedError).
// - A file that cannot be read at all (not JSON, not an object, not a plain
//   file, larger than kMaxBytes) is renamed aside, unread, with one error
//   line, and the store starts empty.
// Only the newest kKeptAside copies are kept; older ones are removed.
#pragma once

#include "platform/base/RepeatedError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
public:
    // Replaces FILE with TEXT; false (reason in ERROR) when it could not.
    using Writer = std::function<bool(const std::filesystem::path& file, const std::string& text, std::string& error)>;

    static constexpr const char* kFileName = "prefs.json";
    // The largest store file read or written; a phone's store is a few
    // hundred bytes.
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
    // Set-aside copies ("prefs.json.broken-N") kept, the newest.
    static constexpr int kKeptAside = 3;

    // Reads FOLDER/prefs.json. WRITER replaces the file (default: AtomicFile).
    // MAX_BYTES replaces kMaxBytes (tests and the fuzz target use small ones).
    explicit PrefsStore(std::filesystem::path folder, Writer writer = {}, std::uintmax_t maxBytes = kMaxBytes);

    bool Has(std::string_view key) const;
    int Get(std::string_view key, int fallback = 0) const;
    // Stores and saves at once; traced as kind "prefs".
    void Set(std::string_view key, int value);
    // Removes and saves at once (traced with a null value); nothing when absent.
    void Delete(std::string_view key);
    // Removes every value and saves at once, in one write (each key traced
    // with a null value); nothing when the store is empty.
    void DeleteAll();
    // Forgets everything: every value (in one write, as DeleteAll), then the
    // store's files: the set-aside copies, the leftovers of killed writes
    // and the store itself. A crash midway leaves an empty store or none,
    // never an old value. The next Set writes a new file.
    void Forget();
    // Writes every value; false, with one error line, when it could not or
    // when the file would be larger than the cap (the values stay in memory
    // and the file keeps its last good state).
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int, std::less<>>& values() const { return values_; }

private:
    void Load();
    void SetAside(const std::string& reason);
    // "prefs.json.broken-N" with N one more than the newest copy there.
    std::filesystem::path AsidePath() const;
    // Removes all but the newest kKeptAside copies.
    void RemoveOldCopies() const;
    std::string CapText() const;

    std::filesystem::path file_;
    Writer writer_;
    std::uintmax_t maxBytes_;
    std::map<std::string, int, std::less<>> values_;
    RepeatedError saveErrors_;  // a save that keeps failing: a line now and then, not one per save
};

}  // namespace engine
