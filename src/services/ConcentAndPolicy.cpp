/*
 * Decides at Start whether the consent question is still open: a stored answer starts the ads at
 * once, otherwise the panel waits for Accept or Decline. Both store the answer, hide the panel and
 * then start the ads through MobAdsNetwork::instance, which must be set by then.
 */
#include "services/ConcentAndPolicy.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Prefs.h"
#include "services/ConsentChoice.h"
#include "services/MobAdsNetwork.h"

using engine::SetActive;

void ConcentAndPolicy::Start() {
    // Tests that an answer exists, not what it is: a stored 0 also skips the question.
    if (engine::Prefs::HasKey(ConsentChoice::kKey)) {
        MobAdsNetwork::instance->InitializeAds();
        SetActive(consentPanel, false);
    } else {
        SetActive(consentPanel, true);
    }
}

void ConcentAndPolicy::Accept() {
    ConsentChoice::Answer(true);
    SetActive(consentPanel, false);
    MobAdsNetwork::instance->InitializeAds();
}

void ConcentAndPolicy::Decline() {
    ConsentChoice::Answer(false);
    SetActive(consentPanel, false);
    // Declining starts the ads too; only the stored answer differs from Accept.
    MobAdsNetwork::instance->InitializeAds();
}

void ConcentAndPolicy::ShowPrivacy() { SetActive(privacyPanel, true); }

void ConcentAndPolicy::PrivacyOkay() { SetActive(privacyPanel, false); }

void ConcentAndPolicy::Describe(engine::ClassBuilder<ConcentAndPolicy>& c) {
    c.Field("consentPanel", &ConcentAndPolicy::consentPanel)
        .Field("privacyPanel", &ConcentAndPolicy::privacyPanel)
        .Method("Accept", &ConcentAndPolicy::Accept)
        .Method("Decline", &ConcentAndPolicy::Decline)
        .Method("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
        .Method("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}
