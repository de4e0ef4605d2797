// GrownUpsCorner: the main menu's corner for grown-ups, behind the
// grown-ups' gate (the menu's lock button). It shows and changes the
// advertising consent answer (ConsentChoice: stored at once, the next ad
// request carries it; while it is unanswered the corner asks the consent
// question as it opens), offers the music and sound switches (the settings
// panel's own logic, through a SettingsPanel with the corner's pictures),
// switches assisted play on and off (stored under "AssistedPlay": while it
// is on, a tap anywhere makes the next step of the game happen), opens the
// privacy page, shows the grown-ups' texts in another language (Language:
// the next of the list at each tap, stored), and can start the game again: after a second confirmation
// it forgets everything the game keeps in its data folder (the store,
// consent included, the analytics log, the log file) and loads the main
// menu as on a first launch.
//
// While it is open the menu's controls are blocked (`SettingsPanel.inputBlocked`),
// game time stands still and the back key closes the frontmost of its
// cards instead of opening the exit pop-up; closing puts those back as they
// were when it opened.
#pragma once

#include "game/audio/SettingsPanel.h"
#include "game/services/ConsentAndPrivacy.h"
#include "game/services/PrivacyPage.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Text.h"
#include "platform/input/BackKey.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

class GrownUpsCorner : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;         // the corner, inactive while closed
    engine::Ref<engine::Image> consentOn;          // the consent switch's picture for "ads may be picked"
    engine::Ref<engine::Image> consentOff;         // and for "plain ads only"
    engine::Ref<engine::Text> consentText;         // the answer in words
    engine::Ref<engine::Image> assistOn;           // the assisted-play switch's picture for on
    engine::Ref<engine::Image> assistOff;          // and for off
    engine::Ref<SettingsPanel> switches;          // the music and sound switches with the corner's pictures
    engine::Ref<PrivacyPage> privacyPage;          // the whole privacy page
    engine::Ref<ConsentAndPrivacy> question;       // the consent question, asked while unanswered
    engine::Ref<engine::GameObject> confirmPanel;  // "start again?": the second confirmation
    engine::Ref<engine::Text> languageText;        // "Language: English": the label, then the language's own name

    // The lock button: the gate, then the corner.
    void Open();
    // The close button (and the back key).
    void Close();
    bool isOpen() const { return open_; }
    // The consent switch: the answer becomes the opposite of the stored one
    // (unanswered: the question is asked).
    void ConsentSwitch();
    // The assisted-play switch: on becomes off and off on, stored at once.
    void AssistSwitch();
    // Whether assisted play is on (stored; off until a grown-up turns it on).
    static bool AssistedPlayOn();
    void ShowPrivacy();
    // The language button: the grown-ups' texts in the next language, stored at once.
    void LanguageSwitch();
    // "Start again": asks once more before anything is cleared.
    void StartAgain();
    void ConfirmStartAgain();
    void KeepEverything();

    void OnDestroy() override;

    static void Describe(engine::ClassBuilder<GrownUpsCorner>& c);

private:
    void Show();
    void ShowConsent();
    void AskConsent();
    void ShowAssist();
    void ShowLanguage();
    void PutBack();
    // The back key: the card in front (the consent question, the second
    // question) first, then the corner itself.
    void ListenForTheBackKey();
    void CloseFrontCard();

    bool open_ = false;
    GrownUpsPause pause_;
    engine::BackKey::Closer backKey_;
};
