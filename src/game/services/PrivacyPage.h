// PrivacyPage: the game's whole privacy text for a grown-up, a few short
// pages on one card with page arrows: what the game keeps on the device,
// what leaves it, and how to erase it. The texts are content (one catalog
// key a page, in the shown language). It is reached behind the grown-ups' gate (the menu's privacy
// button) or from the grown-ups' corner, which is already behind it.
//
// While it is open the menu's controls are blocked (`SettingsPanel.inputBlocked`),
// game time stands still and the back key closes it instead of opening
// the exit pop-up; closing puts those back as they were when it opened.
//   privacyPage->Open();
#pragma once

#include "game/services/GrownUpsPause.h"
#include "platform/drawing/Text.h"
#include "platform/input/BackKey.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <string>
#include <vector>

class PrivacyPage : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;           // the card, inactive while closed
    engine::Ref<engine::Text> pageText;              // the page shown
    engine::Ref<engine::Text> pageNumber;            // "2 / 5"
    engine::Ref<engine::GameObject> previousButton;  // hidden on the first page
    engine::Ref<engine::GameObject> nextButton;      // hidden on the last page
    std::vector<std::string> pageKeys;  // one a page: "privacy.page1", ...

    // Shows the first page.
    void Open();
    // The card's close button (and the back key).
    void Close();
    void NextPage();
    void PreviousPage();
    bool isOpen() const { return open_; }
    int page() const { return page_; }

    void OnDestroy() override;

    static void Describe(engine::ClassBuilder<PrivacyPage>& c);

private:
    void ShowPage(int page);
    void PutBack();

    bool open_ = false;
    int page_ = 0;
    GrownUpsPause pause_;
    engine::BackKey::Closer backKey_;
};
