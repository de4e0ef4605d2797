// ConsentAndPrivacy: asks once whether advertisements may be personalised,
// stores the answer ("ConsentSet": 1 yes, 0 no) and then starts the ads;
// also opens and closes the privacy-policy panel.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class ConsentAndPrivacy : public engine::Component {
public:
    engine::Ref<engine::GameObject> consentPanel;
    engine::Ref<engine::GameObject> privacyPanel;

    void Start() override;
    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

    static void Describe(engine::ClassBuilder<ConsentAndPrivacy>& c);
};
