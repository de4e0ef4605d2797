// AnalyticsReporter: the one way the game reports to the analytics
// service. Every event is named by a scene category and carries exactly one
// parameter: an event kind as key and a short text as value. Each report is
// delivered at once.
#pragma once

#include "game/services/AnalyticsEnums.h"

#include <string>

class AnalyticsReporter {
public:
    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType, const std::string& eventValue);
    // The same with the value "None", and without the start-up log line.
    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType);
    // An advertising event; its value is always "None" (`ignoredValue` is not sent).
    static void EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType, const std::string& ignoredValue);
};
