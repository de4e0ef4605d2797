/*
 * Brings every LogEvent overload down to one JSON key and value for Send, which appends them to
 * the current system's log or drops the event with an error.
 */
#include "platform/analytics/Analytics.h"

#include "platform/analytics/AnalyticsSystem.h"
#include "platform/base/Log.h"

#include <string>

namespace engine {
namespace {

void Send(std::string_view name, const nlohmann::json& key, const nlohmann::json& value) {
    if (AnalyticsSystem* system = AnalyticsSystem::Current()) {
        system->log().Append(name, key, value);
        return;
    }
    Log::Error("Analytics: event \"" + std::string(name) +
               "\" dropped: there is no analytics service (make the Engine with its own systems)");
}

}  // namespace

// Both nullptrs become JSON null.
void Analytics::LogEvent(std::string_view name) { Send(name, nullptr, nullptr); }

void Analytics::LogEvent(std::string_view name, std::string_view key, std::string_view value) { Send(name, key, value); }

// The value must not be null, since string_view measures its length by reading it.
void Analytics::LogEvent(std::string_view name, std::string_view key, const char* value) {
    LogEvent(name, key, std::string_view(value));
}

void Analytics::LogEvent(std::string_view name, std::string_view key, std::int64_t value) { Send(name, key, value); }

// Without this overload an int would be ambiguous, converting equally well to int64_t and double.
void Analytics::LogEvent(std::string_view name, std::string_view key, int value) {
    LogEvent(name, key, static_cast<std::int64_t>(value));
}

void Analytics::LogEvent(std::string_view name, std::string_view key, double value) { Send(name, key, value); }

}  // namespace engine
