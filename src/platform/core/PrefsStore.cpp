#include "platform/core/PrefsStore.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>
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
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;  // a first launch
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        SetAside("it cannot be opened");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside(doc.is_discarded() ? "it is not JSON" : "it is not a JSON object");
        return;
    }
    std::map<std::string, int, std::less<>> read;
    for (const auto& [key, value] : doc.items()) {
        if (!FitsInt(value)) {
            SetAside("the value of \"" + key + "\" is not a whole number");
            return;
        }
        read[key] = value.get<int>();
    }
    values_ = std::move(read);
}

void PrefsStore::SetAside(const std::string& reason) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file_;
        aside += ".broken-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file_, aside, ec);
        if (!ec) {
            Log::Error("Prefs: " + file_.string() + " cannot be read (" + reason + "); kept as " + aside.string() +
                       ", starting with an empty store");
            return;
        }
        break;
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

bool PrefsStore::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    std::string error;
    if (writer_(file_, doc.dump(2) + "\n", error)) return true;
    Log::Error("Prefs: cannot save " + file_.string() + " (" + error + "); the last saved values are kept");
    return false;
}

}  // namespace engine
