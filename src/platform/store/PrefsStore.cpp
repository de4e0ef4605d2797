/*
 * Answers reads from a map held in memory and mirrors that map to one JSON file. Construction
 * fills the map from the file; after that Set and Delete edit the map first and then write all of
 * it out through writer_, so a failed write leaves memory ahead of the disk. Load has three
 * outcomes for a file it finds: take it as it is, take its good entries and keep a copy, or move
 * it away and start empty. No counter of the copies is held: their numbers are read back from the
 * file names.
 */
#include "platform/store/PrefsStore.h"

#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/drawing/ShownText.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/PrefsReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
PrefsStore::PrefsStore(std::filesystem::path folder, Writer writer, std::uintmax_t maxBytes)
    : file_(std::move(folder) / kFileName), writer_(std::move(writer)), maxBytes_(maxBytes) {
    // An empty std::function throws when called, and Load may already save through writer_, so the
    // default has to be in place first.
    if (!writer_) writer_ = &AtomicFile::Write;
    Load();
}

std::string PrefsStore::CapText() const {
    constexpr std::uintmax_t kMiB = 1024 * 1024;
    if (maxBytes_ % kMiB == 0) return std::to_string(maxBytes_ / kMiB) + " MiB";
    return std::to_string(maxBytes_) + " bytes";
}

void PrefsStore::Load() {
    AtomicFile::RemoveLeftovers(file_);
    std::error_code ec;
    const auto status = std::filesystem::status(file_, ec);
    if (!std::filesystem::exists(status)) return;  // a first launch
    if (!std::filesystem::is_regular_file(status)) {
        SetAside("it is not a plain file");
        return;
    }
    // Checked before reading: a huge file is set aside without being read.
    const auto size = std::filesystem::file_size(file_, ec);
    // A file of exactly maxBytes_ is still taken, the same limit Save keeps to: with a cap of 100,
    // 100 bytes load and 101 are set aside.
    if (ec || size > maxBytes_) {
        SetAside(ec ? "its size cannot be read" : "it is larger than " + CapText());
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        SetAside("it cannot be opened");
        return;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Cut to what was really read: if the file shrank after its size was taken, the rest of the
    // buffer would be zero bytes after the JSON.
    text.resize(static_cast<std::size_t>(in.gcount()));
    in.close();
    PrefsReading reading = ReadPrefsText(text);
    if (!reading.error.empty()) {
        SetAside(reading.error);
        return;
    }
    values_ = std::move(reading.values);
    if (!reading.anyBad()) return;

    // Every good key stays; the file as it was is kept for a look, once:
    // the save below leaves only good keys in it.
    std::filesystem::path aside = AsidePath();
    if (!aside.empty()) std::filesystem::copy_file(file_, aside, ec);
    // An empty path from here on means that no copy was made. Old copies are removed only once the
    // new one is there.
    if (ec || aside.empty()) aside.clear();
    else RemoveOldCopies();
    const std::string kept = aside.empty() ? "no copy could be kept" : "the file is kept as " + aside.string();
    const auto skipped = [&](const std::string& what) {
        Log::Error("Prefs: " + file_.string() + ": " + what + "; skipped, " + kept);
    };
    for (const auto& entry : reading.badByKey) skipped(entry.second);
    for (const std::string& what : reading.badKeys) skipped(what);
    // Without this the bad entries would still be there at the next launch, which would report and
    // copy them again.
    Save();
}

namespace {

// The N of each "NAME.broken-N" next to FILE.
std::vector<std::uint64_t> AsideNumbers(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".broken-";
    std::vector<std::uint64_t> numbers;
    std::error_code ec;
    std::filesystem::directory_iterator it(file.parent_path(), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::uint64_t n = 0;
        const char* last = name.data() + name.size();
        const auto [end, bad] = std::from_chars(name.data() + prefix.size(), last, n);
        // Only names this store writes ("broken-7", not "broken-007", which it would not find again).
        if (bad == std::errc{} && end == last && name.compare(prefix.size(), std::string::npos, std::to_string(n)) == 0) {
            numbers.push_back(n);
        }
    }
    // Newest first, which the callers rely on: AsidePath reads the front as the newest and
    // RemoveOldCopies skips the first kKeptAside.
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    return numbers;
}

std::filesystem::path AsideFile(const std::filesystem::path& file, std::uint64_t n) {
    std::filesystem::path aside = file;
    aside += ".broken-" + std::to_string(n);
    return aside;
}

}  // namespace

std::filesystem::path PrefsStore::AsidePath() const {
    std::vector<std::uint64_t> numbers = AsideNumbers(file_);
    if (!numbers.empty() && numbers.front() == std::numeric_limits<std::uint64_t>::max()) {
        // No number above the newest: the copies there are numbered again
        // from 1, oldest first, so the new one still comes last and is never
        // taken for the oldest. Moving down in that order never meets a copy
        // not yet moved (the i-th oldest has a number of at least i).
        std::uint64_t next = 1;
        // Copies 4, 9 and 2^64 - 1 become 1, 2 and 3, and the new path ends in 4.
        for (auto it = numbers.rbegin(); it != numbers.rend(); ++it, ++next) {
            std::error_code ec;
            if (*it != next) std::filesystem::rename(AsideFile(file_, *it), AsideFile(file_, next), ec);
            if (ec) return {};  // no copy is kept rather than one that would be lost at once
        }
        numbers = AsideNumbers(file_);
    }
    // Gaps are not filled: with 2 and 5 there, the next is 6, so a higher number still means a
    // newer copy.
    return AsideFile(file_, numbers.empty() ? 1 : numbers.front() + 1);
}

void PrefsStore::RemoveOldCopies() const {
    const std::vector<std::uint64_t> numbers = AsideNumbers(file_);
    // With 7, 6, 5 and 4 there, only index 3, the copy numbered 4, goes. A failed removal is
    // ignored; the copy is listed again next time.
    for (std::size_t i = kKeptAside; i < numbers.size(); ++i) {
        std::error_code ec;
        std::filesystem::remove(AsideFile(file_, numbers[i]), ec);
    }
}

void PrefsStore::SetAside(const std::string& reason) {
    std::error_code ec;
    const std::filesystem::path aside = AsidePath();
    if (!aside.empty()) std::filesystem::rename(file_, aside, ec);
    if (!aside.empty() && !ec) {
        // Done after the rename, so that the new copy counts as one of those kept.
        RemoveOldCopies();
        Log::Error("Prefs: " + file_.string() + " cannot be read (" + reason + "); kept as " + aside.string() +
                   ", starting with an empty store");
        return;
    }
    Log::Error("Prefs: " + file_.string() + " cannot be read (" + reason +
               ") and cannot be set aside; starting with an empty store");
}

bool PrefsStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefsStore::Get(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void PrefsStore::Set(std::string_view key, int value) {
    // Looked up first so that a std::string is built only for a new key; std::less<> lets the map
    // search by string_view.
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (Trace::Enabled()) Trace::Emit("prefs", {{"key", key}, {"value", value}});
    // If this fails, the new value still counts in memory, and the next save that works writes it
    // too, since a save writes the whole map.
    Save();
}

void PrefsStore::Delete(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (Trace::Enabled()) Trace::Emit("prefs", {{"key", key}, {"value", nullptr}});
    Save();
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    if (Trace::Enabled()) {
        for (const auto& entry : values_) Trace::Emit("prefs", {{"key", entry.first}, {"value", nullptr}});
    }
    values_.clear();
    Save();
}

void PrefsStore::Forget() {
    DeleteAll();
    for (const std::uint64_t n : AsideNumbers(file_)) {
        std::error_code ec;
        std::filesystem::remove(AsideFile(file_, n), ec);
    }
    AtomicFile::RemoveLeftovers(file_);
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    if (ec) Log::Error("Prefs: " + file_.string() + " cannot be removed (" + ec.message() + "); it holds no value");
}

bool PrefsStore::Save() {
    // An explicit object, because a default json is null: an empty store has to be written as {}
    // for the reader to accept it.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    // The default handler throws on a key that is not UTF-8; replace writes U+FFFD for the bad
    // bytes instead.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (text.size() > maxBytes_) {
        error = "it would be larger than " + CapText() + ", which the next launch would not read";
    } else if (writer_(file_, text, error)) {
        return true;
    }
    saveErrors_.Report("Prefs: cannot save " + file_.string() + " (" + error + "); the last saved values are kept");
    return false;
}

}  // namespace engine
