// LinkNotice: what the child (and the grown-up beside them) sees when a link
// leaves the game, after the grown-ups' gate: a small card saying, by
// picture, that the store is opening, or that it could not be opened (the
// system's reason goes to the log in one line). The card stays a few
// seconds of real time (the game may be paused behind it) and takes no
// touch. Controls that open an address call LinkNotice::Open instead of the
// device directly; in a scene without a notice the address still opens.
//   LinkNotice::Open(storePageUrl);
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <string>

class LinkNotice : public engine::Component {
public:
    static inline LinkNotice* instance = nullptr;  // the running scene's notice

    engine::Ref<engine::GameObject> opening;  // the card: the store is opening
    engine::Ref<engine::GameObject> failed;   // the card: it could not be opened
    float showSeconds = 2.5f;                 // real seconds each card stays

    // Opens the address and shows the card that says how it went; false
    // when it could not be opened.
    static bool Open(const std::string& url);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::ClassBuilder<LinkNotice>& c);

private:
    void Show(bool opened);
    float left_ = 0.0f;  // real seconds the shown card has left
};
