#include "game/services/KeepsBannerAway.h"

#include "game/services/AdsManager.h"

#include <algorithm>

std::vector<const KeepsBannerAway*>& KeepsBannerAway::All() {
    static std::vector<const KeepsBannerAway*> all;
    return all;
}

// Kept by construction and destruction rather than by the activation
// steps alone: an engine that goes away runs no destruction steps, and a
// marker must never be counted after it is gone.
KeepsBannerAway::KeepsBannerAway() { All().push_back(this); }

KeepsBannerAway::~KeepsBannerAway() {
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void KeepsBannerAway::OnEnable() {
    open_ = true;
    TellTheAds();
}

void KeepsBannerAway::OnDisable() {
    open_ = false;
    TellTheAds();
}

bool KeepsBannerAway::AnyOpen() {
    return std::any_of(All().begin(), All().end(),
                       [](const KeepsBannerAway* marker) { return marker->open_ && !marker->setAside(); });
}

void KeepsBannerAway::TellTheAds() {
    if (AdsManager::instance != nullptr) AdsManager::instance->FollowGrownUpScreens();
}
