/*
 * Starts the ads through AdsManager once a consent answer exists: at Start when one is already
 * stored, otherwise after Accept or Decline. The manager's instance must be set before any of the
 * three runs. The privacy panel opens and closes independently of the answer.
 */
#include "services/ConsentAndPrivacy.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Prefs.h"
#include "services/ConsentChoice.h"
#include "services/AdsManager.h"

using engine::SetActive;

void ConsentAndPrivacy::Start() {
    // A stored refusal counts as answered, so the question does not come back.
    if (engine::Prefs::HasKey(ConsentChoice::kKey)) {
        AdsManager::instance->InitializeAds();
        SetActive(consentPanel, false);
    } else {
        SetActive(consentPanel, true);
    }
}

void ConsentAndPrivacy::Accept() {
    // Stored before InitializeAds, because the manager reads the answer there.
    ConsentChoice::Answer(true);
    SetActive(consentPanel, false);
    AdsManager::instance->InitializeAds();
}

void ConsentAndPrivacy::Decline() {
    ConsentChoice::Answer(false);
    SetActive(consentPanel, false);
    AdsManager::instance->InitializeAds();
}

void ConsentAndPrivacy::ShowPrivacy() { SetActive(privacyPanel, true); }

void ConsentAndPrivacy::PrivacyOkay() { SetActive(privacyPanel, false); }

void ConsentAndPrivacy::Describe(engine::ClassBuilder<ConsentAndPrivacy>& c) {
    c.Field("consentPanel", &ConsentAndPrivacy::consentPanel)
        .Field("privacyPanel", &ConsentAndPrivacy::privacyPanel)
        .Method("Accept", &ConsentAndPrivacy::Accept)
        .Method("Decline", &ConsentAndPrivacy::Decline)
        .Method("ShowPrivacy", &ConsentAndPrivacy::ShowPrivacy)
        .Method("PrivacyOkay", &ConsentAndPrivacy::PrivacyOkay);
}
