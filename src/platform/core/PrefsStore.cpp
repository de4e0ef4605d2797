/*
 * Loads, changes and saves a small store of integers kept as one JSON object. The constructor
 * reads the file through TopLevelReader; a file that is unusable as a whole is renamed aside,
 * while one with some bad values is copied aside and saved again without them. After that the map
 * in memory answers the reads, and each change to it goes through Save. Copies put aside carry
 * rising numbers, and the older ones are removed as new ones arrive.
 */
#include "platform/core/PrefsStore.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/ShownText.h"
#include "platform/core/Trace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// A number as it stood in the file, cut for an error line.
std::string ShownNumber(std::string text) {
    // 37 characters plus the three dots make exactly 40, so a cut text is no longer than the
    // longest uncut one.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Reads the top level of the store in one pass over the text, keeping each
// key whose value is a whole number in the range of int and naming the
// others. A value inside a value is never kept, only stepped over by its
// depth, so nothing here recurses on the file and nothing deep is built.
// A later entry with the same key replaces an earlier one.
class TopLevelReader {
public:
    using json = nlohmann::json;

    // A key is in values or in bad but not in both: Good and Bad each erase it from the other map,
    // so the last entry decides.
    std::map<std::string, int, std::less<>> values;
    std::map<std::string, std::string> bad;  // key -> what its value is, for the error line
    bool notAnObject = false;

    bool null() { return Bad("null"); }
    bool boolean(bool b) { return Bad(b ? "true" : "false"); }
    // The parser reports negative whole numbers here and the others through number_unsigned, so
    // each needs its own range check.
    bool number_integer(json::number_integer_t n) {
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return Good(static_cast<int>(n));
        return Bad(std::to_string(n));
    }
    bool number_unsigned(json::number_unsigned_t n) {
        if (n <= static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) return Good(static_cast<int>(n));
        return Bad(std::to_string(n));
    }
    // Also gets whole values written as 3.0 and integers too large for 64 bits, so these count as
    // bad. The raw text shows the number as it was written.
    bool number_float(json::number_float_t, const json::string_t& raw) { return Bad(ShownNumber(raw)); }
    bool string(json::string_t& text) { return Bad(ShownText(text)); }
    bool binary(json::binary_t&) { return Bad("binary"); }
    bool start_object(std::size_t) {
        if (depth_++ == 0) return true;  // the store itself
        return Bad("an object", true);
    }
    bool start_array(std::size_t) {
        // Numbers inside a top-level list arrive at depth 1 and still reach values, so Load must
        // test notAnObject before it takes the map.
        if (depth_++ == 0) notAnObject = true;
        return Bad("a list", true);
    }
    bool end_object() { return --depth_, true; }
    bool end_array() { return --depth_, true; }
    bool key(json::string_t& key) {
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    // Returning false makes sax_parse return false instead of throwing, which Load reports as not
    // JSON.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Good(int value) {
        // A bare number is valid JSON, but it is not a store.
        if (depth_ == 0) notAnObject = true;
        if (depth_ != 1) return true;
        bad.erase(key_);
        values[key_] = value;
        return true;
    }
    // OPENED: the value is a list or an object, its depth already counted.
    bool Bad(std::string shown, bool opened = false) {
        // In {"a": [1, 2]} the list raises depth_ from 1 to 2, and taking one off gives the depth
        // of "a", which is noted as bad. The 1 and the 2 then arrive at depth 2 and are ignored.
        const int depth = opened ? depth_ - 1 : depth_;
        if (depth == 0) notAnObject = true;
        if (depth != 1) return true;
        values.erase(key_);
        bad[key_] = std::move(shown);
        return true;
    }

    int depth_ = 0;
    std::string key_;
};

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path folder, Writer writer, std::uintmax_t maxBytes)
    : file_(std::move(folder) / kFileName), writer_(std::move(writer)), maxBytes_(maxBytes) {
    // Has to be set before Load, which calls Save when it has dropped bad values.
    if (!writer_) writer_ = &AtomicFile::Write;
    Load();
}

std::string PrefsStore::CapText() const {
    constexpr std::uintmax_t kMiB = 1024 * 1024;
    // A cap of 2097152 reads "2 MiB"; one of 1500 reads "1500 bytes".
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
    // ec is tested first because size holds no real length when the call fails.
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
    // Cuts the text to what was really read, in case the file became shorter after its size was
    // taken.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Closed before the file may be renamed or replaced, which some systems refuse while it is
    // open.
    in.close();
    TopLevelReader reader;
    // Text after the closing brace also makes the parse fail.
    const bool parsed = nlohmann::json::sax_parse(text, &reader);
    if (!parsed || reader.notAnObject) {
        SetAside(!parsed ? "it is not JSON" : "it is not a JSON object");
        return;
    }
    values_ = std::move(reader.values);
    if (reader.bad.empty()) return;

    // Every good key stays; the file as it was is kept for a look, once:
    // the save below leaves only good keys in it.
    std::filesystem::path aside = AsidePath();
    // A copy, not a rename as in SetAside, because the good values are still in use and the file
    // stays in place.
    std::filesystem::copy_file(file_, aside, ec);
    // An empty path marks the failed copy for the message below. Older copies go only once the new
    // one exists.
    if (ec) aside.clear();
    else RemoveOldCopies();
    const std::string kept = aside.empty() ? "no copy could be kept" : "the file is kept as " + aside.string();
    for (const auto& [key, shown] : reader.bad) {
        Log::Error("Prefs: " + file_.string() + ": the value of " + ShownText(key) + " is not a whole number (" +
                   shown + "); skipped, " + kept);
    }
    // Drops the bad keys from the file, so the next launch does not report them and copy the file
    // again.
    Save();
}

namespace {

// The N of each "NAME.broken-N" next to FILE.
std::vector<std::uint64_t> AsideNumbers(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".broken-";
    std::vector<std::uint64_t> numbers;
    std::error_code ec;
    std::filesystem::directory_iterator it(file.parent_path(), ec);
    // An error ends the walk, and the numbers found so far are still returned.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::uint64_t n = 0;
        const char* last = name.data() + name.size();
        const auto [end, bad] = std::from_chars(name.data() + prefix.size(), last, n);
        // The whole rest of the name must be a number: "prefs.json.broken-12" gives 12, while
        // "prefs.json.broken-12x" is skipped.
        if (bad == std::errc{} && end == last) numbers.push_back(n);
    }
    // Highest first, which AsidePath and RemoveOldCopies both rely on.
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
    const std::vector<std::uint64_t> numbers = AsideNumbers(file_);
    // One above the highest, without filling gaps: after 2 and 5 comes 6. A higher number
    // therefore means a newer copy.
    return AsideFile(file_, numbers.empty() ? 1 : numbers.front() + 1);
}

void PrefsStore::RemoveOldCopies() const {
    const std::vector<std::uint64_t> numbers = AsideNumbers(file_);
    // The list starts with the newest, so skipping kKeptAside entries leaves the oldest for
    // removal. A failed removal is ignored and tried again the next time.
    for (std::size_t i = kKeptAside; i < numbers.size(); ++i) {
        std::error_code ec;
        std::filesystem::remove(AsideFile(file_, numbers[i]), ec);
    }
}

void PrefsStore::SetAside(const std::string& reason) {
    std::error_code ec;
    const std::filesystem::path aside = AsidePath();
    // Renaming also works for a folder that bears the store's name, and it frees the name for the
    // next save. values_ is still empty at this point, as Load fills it only after its checks.
    std::filesystem::rename(file_, aside, ec);
    if (!ec) {
        RemoveOldCopies();
        Log::Error("Prefs: " + file_.string() + " cannot be read (" + reason + "); kept as " + aside.string() +
                   ", starting with an empty store");
        return;
    }
    Log::Error("Prefs: " + file_.string() + " cannot be read (" + reason +
               ") and cannot be set aside; starting with an empty store");
}

// The map's std::less<> lets find take the string_view without building a string.
bool PrefsStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefsStore::Get(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void PrefsStore::Set(std::string_view key, int value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (Trace::Enabled()) Trace::Emit("prefs", {{"key", key}, {"value", value}});
    // Writes the file even when the value is the same as before.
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
        // Traced before the clear, while the keys are still there.
        for (const auto& entry : values_) Trace::Emit("prefs", {{"key", entry.first}, {"value", nullptr}});
    }
    values_.clear();
    Save();
}

void PrefsStore::Forget() {
    // Goes first so that existing values are cleared through a save before the file itself is
    // removed.
    DeleteAll();
    for (const std::uint64_t n : AsideNumbers(file_)) {
        std::error_code ec;
        std::filesystem::remove(AsideFile(file_, n), ec);
    }
    AtomicFile::RemoveLeftovers(file_);
    std::error_code ec;
    // A file that is already absent is not an error, so ec stays clear.
    std::filesystem::remove(file_, ec);
    if (ec) Log::Error("Prefs: " + file_.string() + " cannot be removed (" + ec.message() + "); it holds no value");
}

bool PrefsStore::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    // With the default handler a key that is not valid UTF-8 would throw; replace writes a
    // substitute character instead.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    // The same limit as in Load. The writer is not called for an oversized text, so the file on
    // disk stays as it was.
    if (text.size() > maxBytes_) {
        error = "it would be larger than " + CapText() + ", which the next launch would not read";
    } else if (writer_(file_, text, error)) {
        return true;
    }
    Log::Error("Prefs: cannot save " + file_.string() + " (" + error + "); the last saved values are kept");
    return false;
}

}  // namespace engine
