/*
 * Opens an address through the device and shows one of two cards for the result; Update counts the
 * card's time down and hides it.
 */
#include "game/services/LinkNotice.h"

#include "platform/device/Device.h"
#include "platform/objects/ClassInfo.h"
#include "platform/time/Time.h"

using engine::SetActive;

bool LinkNotice::Open(const std::string& url) {
    const bool opened = engine::Device::OpenURL(url);
    if (instance != nullptr) instance->Show(opened);
    return opened;
}

void LinkNotice::Awake() { instance = this; }

void LinkNotice::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LinkNotice::Start() {
    SetActive(opening, false);
    SetActive(failed, false);
}

void LinkNotice::Show(bool opened) {
    SetActive(opening, opened);
    SetActive(failed, !opened);
    // A further call restarts the full time, so the newer result gets its whole showing.
    left_ = showSeconds;
}

void LinkNotice::Update() {
    if (left_ <= 0.0f) return;
    // Unscaled time runs on at time scale 0, so the card still goes away in a paused game.
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ > 0.0f) return;
    SetActive(opening, false);
    SetActive(failed, false);
}

void LinkNotice::Describe(engine::ClassBuilder<LinkNotice>& c) {
    c.Field("opening", &LinkNotice::opening).Field("failed", &LinkNotice::failed).Field("showSeconds", &LinkNotice::showSeconds);
}
