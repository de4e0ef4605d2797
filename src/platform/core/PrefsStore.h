// PrefsStore: the persistent key-value store of integers behind Prefs, kept
// as a JSON object in "prefs.json" in a data folder.
//   PrefsStore store(dataDir);
//   store.Set("stars", 3);          // saved at once
//   store.Get("stars", 0);
// Every change is written at once by replacing the whole file (AtomicFile),
// so a crash leaves the previous or the new store, never half of one.
// The file is read when the store is made (like a launch): a second store on
// the same folder sees what the first one saved. A file that cannot be read
// is renamed aside ("prefs.json.broken-1", ...) with one error line and the
// store starts empty; nothing on disk is deleted.
#pragma once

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

    // Reads FOLDER/prefs.json. WRITER replaces the file (default: AtomicFile).
    explicit PrefsStore(std::filesystem::path folder, Writer writer = {});

    bool Has(std::string_view key) const;
    int Get(std::string_view key, int fallback = 0) const;
    // Stores and saves at once; traced as kind "prefs".
    void Set(std::string_view key, int value);
    // Removes and saves at once (traced with a null value); nothing when absent.
    void Delete(std::string_view key);
    // Writes every value; false, with one error line, when it could not
    // (the values stay in memory and the file keeps its last good state).
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int, std::less<>>& values() const { return values_; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path file_;
    Writer writer_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
