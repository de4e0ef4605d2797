/*
 * Keeps the stored consent answer and the ads manager in step. Change goes through Answer, which
 * stores the value and then tells the manager whether consent was withdrawn.
 */
#include "game/services/ConsentChoice.h"

#include "game/services/AdsManager.h"
#include "game/services/AnalyticsReporter.h"
#include "platform/store/Prefs.h"

bool ConsentChoice::Given() { return engine::Prefs::HasKey(kKey) && engine::Prefs::GetInt(kKey) == 1; }

void ConsentChoice::Answer(bool given) {
    // Read before the store is overwritten, because TellTheAds compares this old answer with the
    // new one.
    const bool wasGiven = Given();
    engine::Prefs::SetInt(kKey, given ? 1 : 0);
    TellTheAds(wasGiven);
}

void ConsentChoice::Change(bool given) {
    // The key is tested too, so a first "no" is still stored and reported although Given() is
    // already false.
    if (engine::Prefs::HasKey(kKey) && Given() == given) return;
    Answer(given);
    AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::ConsentChanged, given ? "1" : "0");
}

void ConsentChoice::TellTheAds(bool wasGiven) {
    // True only when yes turns into no; from no to yes, or with no change, the manager gets false.
    if (AdsManager::instance != nullptr) AdsManager::instance->ConsentChanged(wasGiven && !Given());
}
