// Analytics: what game code calls to report that something happened.
//   engine::Analytics::LogEvent("car_painted", "color", "red");
//   engine::Analytics::LogEvent("wash_done");
// Events go to the current Engine's AnalyticsSystem (analytics.jsonl in the
// data folder, and the trace); without one, to nowhere with one error line.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Analytics {
public:
    // An event without a parameter (key and value are null).
    static void LogEvent(std::string_view name);
    // An event with one parameter; the value keeps its type in the log.
    static void LogEvent(std::string_view name, std::string_view key, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view key, const char* value);
    static void LogEvent(std::string_view name, std::string_view key, std::int64_t value);
    static void LogEvent(std::string_view name, std::string_view key, int value);
    static void LogEvent(std::string_view name, std::string_view key, double value);

    // Delivers queued events now. This service writes every event as it
    // comes (flushed line by line), so nothing is ever left queued.
    static void Dispatch() {}

    // Whether the service starts itself with the application (a setting of
    // the service; on by default).
    static bool InitializeOnStartup() { return initializeOnStartup_; }
    static void SetInitializeOnStartup(bool on) { initializeOnStartup_ = on; }

private:
    static inline bool initializeOnStartup_ = true;
};

}  // namespace engine
