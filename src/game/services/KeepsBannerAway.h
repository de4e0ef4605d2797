// KeepsBannerAway: marks a screen meant for a grown-up (the privacy panel,
// the consent question, the grown-ups' gate and corner, the settings, the
// exit question, the rate-us card). While any object that carries it is
// active, the ads manager keeps the banner off the screen; when the last
// one closes, the banner comes back if the game had it shown. It has no
// fields: put it on the panel's own object in the scene content, the one
// that is activated to open the panel and deactivated to close it.
//   obj("PolicyPanel", [..., comp("KeepsBannerAway")], active=False, ...)
#pragma once

#include "platform/objects/Component.h"

#include <vector>

class KeepsBannerAway : public engine::Component {
public:
    KeepsBannerAway();
    ~KeepsBannerAway() override;
    KeepsBannerAway(const KeepsBannerAway&) = delete;
    KeepsBannerAway& operator=(const KeepsBannerAway&) = delete;

    void OnEnable() override;
    void OnDisable() override;

    // Whether a screen for a grown-up is open now: a marker active and
    // enabled, in a scene that is not kept aside.
    static bool AnyOpen();

    static void Describe(engine::ClassBuilder<KeepsBannerAway>&) {}

private:
    // Tells the ads manager at once, so the banner goes before the frame is drawn.
    static void TellTheAds();
    // Every marker alive, open or not; a handful at a time.
    static std::vector<const KeepsBannerAway*>& All();

    bool open_ = false;  // between OnEnable and OnDisable
};
