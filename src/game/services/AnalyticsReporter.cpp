/*
 * Sends game and advertising events to the analytics service. The public methods turn their
 * enumerators into names and pass them to one helper, which logs the event and dispatches it
 * straight away.
 */
#include "game/services/AnalyticsReporter.h"

#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"

namespace {

void LogStartupSetting() {
    engine::Log::Info(engine::Analytics::InitializeOnStartup() ? "Initialize on Startup" : "Not Initialize on Startup");
}

// Dispatch follows directly on LogEvent, so a report does not wait for a later one to be
// delivered.
void Send(std::string_view name, std::string_view key, std::string_view value) {
    engine::Analytics::LogEvent(name, key, value);
    engine::Analytics::Dispatch();
}

}  // namespace

void AnalyticsReporter::EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                                    const std::string& eventValue) {
    LogStartupSetting();
    Send(NameOf(scene), NameOf(eventType), eventValue);
}

void AnalyticsReporter::EventReport(analyticsScenes scene, analyticsGameEvents eventType) {
    Send(NameOf(scene), NameOf(eventType), "None");
}

void AnalyticsReporter::EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType, const std::string& /*ignoredValue*/) {
    LogStartupSetting();
    Send(NameOf(scene), NameOf(eventType), "None");
}
