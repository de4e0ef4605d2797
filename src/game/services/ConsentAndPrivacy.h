// ConsentAndPrivacy: the first run's questions, and the one place that
// starts the ads.
//
// On a first launch the privacy note comes first. Its OK stores that it was
// seen ("AdsPopUp") and opens the grown-ups' gate; behind the gate the
// consent question waits on a card whose two answers look alike (words,
// same size and colour): personalised ads or non-personalised ads. The
// answer is stored as "ConsentSet" (ConsentChoice: 1 or 0). Cancelling the
// gate sets the question aside for this launch: the game plays on with
// non-personalised ads and stores nothing, so the next launch asks again
// (after the gate), and so does the grown-ups' corner.
//
// The ads wait until these questions are settled, answered or set aside:
// then this component starts them and shows the banner, once a launch.
// Later visits of the menu only show the banner again.
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <functional>

class ConsentAndPrivacy : public engine::Component {
public:
    // The stored mark that the first run's privacy note was seen (OK pressed).
    static constexpr const char* kPrivacySeenKey = "AdsPopUp";

    engine::Ref<engine::GameObject> consentPanel;  // the question's card
    engine::Ref<engine::GameObject> privacyPanel;  // the first run's privacy note
    // Seconds of game time a later launch waits before its gate asks (the
    // opening picture fades first; the gate pauses game time).
    float askDelay = 0.0f;

    void Start() override;
    // The card's two answers.
    void Accept();
    void Decline();
    // The privacy note's OK.
    void PrivacyOkay();
    // The note shown again (a control that shows the first run's note).
    void ShowPrivacy();
    // Shows the question's card straight away, for a caller already behind
    // the gate (the grown-ups' corner); `answered` runs once it is answered.
    void AskQuestion(std::function<void()> answered);
    // Hides the card unanswered (the back key over the corner).
    void SetQuestionAside();
    bool questionShown() const;

    // Whether this launch's questions are settled and the ads started.
    static bool Settled() { return settled_; }
    // As on a first launch ("start again"; a new launch in a test).
    static void Unsettle() { settled_ = false; }

    static void Describe(engine::ClassBuilder<ConsentAndPrivacy>& c);

private:
    void AskAGrownUp();
    void Answer(bool given);
    // The ads start (once a launch) and the banner shows.
    void Settle();

    std::function<void()> answered_;
    static inline bool settled_ = false;
};
