#include "platform/core/PrefsStore.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <string>
#include <vector>
#include <system_error>

namespace engine {
namespace {

// A value fits when it is a whole number in the range of int.
bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path folder, Writer writer)
    : file_(std::move(folder) / kFileName), writer_(std::move(writer)) {
    if (!writer_) writer_ = &AtomicFile::Write;
    Load();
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
    if (ec || size > kMaxBytes) {
        SetAside(ec ? "its size cannot be read" : "it is larger than 1 MiB");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        SetAside("it cannot be opened");
        return;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
    in.close();
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside(doc.is_discarded() ? "it is not JSON" : "it is not a JSON object");
        return;
    }
    std::vector<std::string> badKeys;
    for (const auto& [key, value] : doc.items()) {
        if (FitsInt(value)) values_[key] = value.get<int>();
        else badKeys.push_back(key);
    }
    if (badKeys.empty()) return;

    // Every good key stays; the file as it was is kept for a look, once:
    // the save below leaves only good keys in it.
    std::filesystem::path aside = AsidePath();
    if (!aside.empty()) {
        std::filesystem::copy_file(file_, aside, ec);
        if (ec) aside.clear();
    }
    const std::string kept = aside.empty() ? "no copy could be kept" : "the file is kept as " + aside.string();
    for (const std::string& key : badKeys) {
        std::string shown = doc[key].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
        Log::Error("Prefs: " + file_.string() + ": the value of \"" + key + "\" is not a whole number (" + shown +
                   "); skipped, " + kept);
    }
    Save();
}

std::filesystem::path PrefsStore::AsidePath() const {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file_;
        aside += ".broken-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec) && !ec) return aside;
    }
    return {};
}

void PrefsStore::SetAside(const std::string& reason) {
    std::error_code ec;
    const std::filesystem::path aside = AsidePath();
    if (!aside.empty()) {
        std::filesystem::rename(file_, aside, ec);
        if (!ec) {
            Log::Error("Prefs: " + file_.string() + " cannot be read (" + reason + "); kept as " + aside.string() +
                       ", starting with an empty store");
            return;
        }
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
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (Trace::Enabled()) Trace::Emit("prefs", {{"key", key}, {"value", value}});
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

bool PrefsStore::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    std::string error;
    if (writer_(file_, doc.dump(2) + "\n", error)) return true;
    Log::Error("Prefs: cannot save " + file_.string() + " (" + error + "); the last saved values are kept");
    return false;
}

}  // namespace engine
