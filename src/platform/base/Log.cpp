/*
 * Sends each log line to standard error, subject to the two switches, and then to the registered
 * sinks, which get it whatever the switches say. AddSink stores a sink under a fresh id and
 * returns a handle; destroying that handle, or moving another into it, drops the entry.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
bool g_console = true;
bool g_verbose = false;
// Counts from 1, because a handle holding 0 owns no sink.
int g_nextId = 1;

}  // namespace

Log::SinkHandle& Log::SinkHandle::operator=(SinkHandle&& other) noexcept {
    if (this != &other) {
        // The sink held so far goes first; otherwise its id would be lost and it would stay
        // registered.
        if (id_ != 0) Log::RemoveSink(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Log::SinkHandle::~SinkHandle() {
    if (id_ != 0) Log::RemoveSink(id_);
}

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::Write(Level level, std::string_view text) {
    if (g_console && (level == Level::Error || g_verbose)) {
        std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(text.size()),
                     text.data());
        std::fflush(stderr);
    }
    // Copy: a sink may add or remove sinks while it runs.
    const auto sinks = Sinks();
    // A sink removed by an earlier one in this loop still gets this line; one added here starts
    // with the next.
    for (const auto& entry : sinks) entry.sink(level, text);
}

Log::SinkHandle Log::AddSink(Sink sink) {
    const int id = g_nextId++;
    Sinks().push_back({id, std::move(sink)});
    return SinkHandle(id);
}

void Log::SetConsole(bool on) { g_console = on; }
bool Log::console() { return g_console; }
void Log::SetVerbose(bool on) { g_verbose = on; }

void Log::RemoveSink(int id) {
    auto& sinks = Sinks();
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

}  // namespace engine
