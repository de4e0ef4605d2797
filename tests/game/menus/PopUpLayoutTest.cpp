// Where the main menu's pop-ups and controls lie: the exit and rate-us cards
// never put a button of one over a button of the other, and nothing a child
// taps, nor the title, sits under the banner's strip along the top edge.
#include "game/flow/GameFixture.h"
#include "game/menus/RateUsPopUp.h"
#include "platform/ads/AdLayout.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Button.h"

#include <functional>

using test::GameTest;

namespace {

bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    return std::abs(a.center.x - b.center.x) * 2.0f < a.size.x + b.size.x &&
           std::abs(a.center.y - b.center.y) * 2.0f < a.size.y + b.size.y;
}

// Every button below an object, active or not, with its name.
void ButtonsBelow(engine::GameObject& root, std::vector<std::pair<std::string, engine::CanvasRect>>& out) {
    if (auto* b = root.GetComponent<engine::Button>()) out.emplace_back(root.name(), b->touchRect());
    for (const engine::Transform* child : root.transform().children()) ButtonsBelow(child->gameObject(), out);
}

class PopUpLayoutTest : public GameTest {
protected:
    void LaterRun() {
        Launch();
        Seconds(3.0);
        AnswerTheFirstRunQuestions();
        Launch();
        Seconds(3.0);
    }
};

TEST_F(PopUpLayoutTest, ExitAndRateUsButtonsNeverLieOverEachOther) {
    LaterRun();
    std::vector<std::pair<std::string, engine::CanvasRect>> exitButtons, rateButtons;
    ButtonsBelow(*Object("ExitPopBg"), exitButtons);
    ButtonsBelow(*Object("RateUsPopUp"), rateButtons);
    ASSERT_EQ(exitButtons.size(), 2u);
    ASSERT_EQ(rateButtons.size(), 2u);
    for (const auto& [e, er] : exitButtons) {
        for (const auto& [r, rr] : rateButtons) EXPECT_FALSE(Overlap(er, rr)) << e << " lies under " << r;
    }

    // Both up at once: a tap on the exit card's No answers the exit question
    // and leaves the rate-us card as it was.
    Back();
    ASSERT_TRUE(Active("ExitPopBg"));
    engine::Engine::CallMethod(*Object("Manager")->GetComponent<RateUsPopUp>(), "ShowRateUsPopUp");
    Seconds(0.6);  // the rate-us card's dimming layer fades in first
    ASSERT_TRUE(Active("RateUsPopUp"));
    Click("NoButton");
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_TRUE(Active("RateUsPopUp"));
}

TEST_F(PopUpLayoutTest, TheTitleAndEveryMenuButtonSitBelowTheBannerStrip) {
    LaterRun();
    const float top = engine::Screen::height() * 0.5f / engine::Camera::CanvasScale();  // canvas units
    const float stripBottom = top - engine::kBannerStripHeight;
    std::vector<std::pair<std::string, engine::CanvasRect>> buttons;
    ButtonsBelow(*Object("Canvas"), buttons);
    for (const auto& [name, r] : buttons) {
        if (!Active(name)) continue;
        EXPECT_LE(r.center.y + r.size.y * 0.5f, stripBottom) << name << " reaches into the banner's strip";
    }
    // The title, bobbing for a few seconds: its picture never reaches the strip.
    const engine::GameObject* title = Object("Title");
    const auto* sprite = title->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        const float y = title->transform().position().y + sprite->size.y * title->transform().lossyScale().y * 0.5f;
        ASSERT_LE(engine::Camera::WorldToCanvas({0.0f, y}).y, stripBottom) << "frame " << i;
    }
}

}  // namespace
