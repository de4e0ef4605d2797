/*
 * Shows a list of text pages on one card while the game behind it is held. Open, Close and the
 * arrow methods check open_ or the page range first, so a repeated or late tap does nothing.
 * ShowPage sets the text, number and arrows together from one page index.
 */
#include "game/services/PrivacyPage.h"

#include "game/audio/SoundRegistry.h"
#include "platform/device/Language.h"
#include "platform/objects/ClassInfo.h"

#include <algorithm>
#include <string>

using engine::SetActive;

namespace {

void Click() {
    if (SoundRegistry::instance != nullptr) SoundRegistry::instance->Play("Click");
}

}  // namespace

void PrivacyPage::Open() {
    if (open_) return;
    open_ = true;
    pause_.Hold();
    ShowPage(0);
    SetActive(panel, true);
    Click();
    backKey_ = engine::BackKey::Push([this] { return open_; }, [this] { Close(); });
}

void PrivacyPage::Close() {
    if (!open_) return;
    Click();
    PutBack();
}

// Shared by Close and OnDestroy. The held settings are global, so without the release on
// destruction the input block and stopped time would outlast the page.
void PrivacyPage::PutBack() {
    backKey_ = {};
    open_ = false;
    SetActive(panel, false);
    pause_.Release();
}

void PrivacyPage::NextPage() {
    if (!open_ || page_ + 1 >= static_cast<int>(pageKeys.size())) return;
    Click();
    ShowPage(page_ + 1);
}

void PrivacyPage::PreviousPage() {
    if (!open_ || page_ <= 0) return;
    Click();
    ShowPage(page_ - 1);
}

void PrivacyPage::ShowPage(int page) {
    const int count = static_cast<int>(pageKeys.size());
    // The inner max keeps the upper bound at 0 or more, as clamp needs. With no keys, page_ is 0,
    // the text is empty, the number reads "1 / 1" and both arrows are hidden.
    page_ = std::clamp(page, 0, std::max(0, count - 1));
    if (pageText) pageText->SetText(count == 0 ? std::string() : engine::Language::Text(pageKeys[static_cast<std::size_t>(page_)]));
    if (pageNumber) pageNumber->SetText(std::to_string(page_ + 1) + " / " + std::to_string(std::max(1, count)));
    SetActive(previousButton, page_ > 0);
    SetActive(nextButton, page_ + 1 < count);
}

void PrivacyPage::OnDestroy() {
    if (open_) PutBack();
}

void PrivacyPage::Describe(engine::ClassBuilder<PrivacyPage>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click");
    c.Field("panel", &PrivacyPage::panel)
        .Field("pageText", &PrivacyPage::pageText)
        .Field("pageNumber", &PrivacyPage::pageNumber)
        .Field("previousButton", &PrivacyPage::previousButton)
        .Field("nextButton", &PrivacyPage::nextButton)
        .Field("pageKeys", &PrivacyPage::pageKeys)
        .Method("Open", &PrivacyPage::Open)
        .Method("Close", &PrivacyPage::Close)
        .Method("NextPage", &PrivacyPage::NextPage)
        .Method("PreviousPage", &PrivacyPage::PreviousPage);
}
