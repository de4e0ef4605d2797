/*
 * Builds one JSON object per event and hands it to the open file, the listener or both. The flag
 * behind Enabled() is recomputed whenever either of them changes, so Emit returns at once when
 * neither is set.
 */
#include "platform/base/Trace.h"

#include "platform/base/CharConv.h"
#include "platform/time/Time.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f != nullptr && f != stdout) std::fclose(f);
    }
};

std::unique_ptr<std::FILE, FileCloser>& File() {
    static std::unique_ptr<std::FILE, FileCloser> file;
    return file;
}

Trace::Listener& TheListener() {
    static Trace::Listener listener;
    return listener;
}

}  // namespace

bool Trace::OpenFile(const std::string& path) {
    std::FILE* f = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    // A failed open leaves the earlier file and the flag as they were.
    if (f == nullptr) return false;
    File().reset(f);
    UpdateEnabled();
    return true;
}

void Trace::SetListener(Listener listener) {
    TheListener() = std::move(listener);
    UpdateEnabled();
}

void Trace::Close() {
    File().reset();
    UpdateEnabled();
}

void Trace::UpdateEnabled() { enabled_ = File() != nullptr || static_cast<bool>(TheListener()); }

double Trace::Number(float value) {
    char text[32];
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // the double nearest 0.1.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

void Trace::Emit(const char* kind, nlohmann::json fields) {
    if (!enabled_) return;
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = Time::frameCount();
    line["t"] = Time::time();
    line["rt"] = Time::realtime();
    line["kind"] = kind;
    if (fields.is_object()) {
        // A caller's field named like one of the four above replaces it.
        for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    }
    if (auto& f = File()) {
        // Invalid UTF-8 in a string becomes the replacement character; the default handler would
        // throw instead.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fprintf(f.get(), "%s\n", text.c_str());
        std::fflush(f.get());
    }
    if (auto& listener = TheListener()) listener(line);
}

}  // namespace engine
