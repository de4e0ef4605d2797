// Pictures drawn at sizes no screen can hold (a scale of 1e39 reaches the
// draw list as infinity; NaN from a division by zero) are drawn or skipped
// without an overflowing conversion; the rest of the frame is drawn.
#include "platform/sdl/ShotReader.h"

#include <gtest/gtest.h>

#include <limits>

TEST(HugePicture, SizesBeyondAnyScreenDoNotStopTheFrame) {
    engine::SdlBackend backend(test::OffscreenOptions());
    ASSERT_TRUE(backend.ok());
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const engine::Vec2 sizes[] = {{3e38f, 3e38f}, {inf, inf}, {-inf, 100.0f}, {nan, nan}, {1e9f, 1e-30f}};
    for (const engine::Vec2 size : sizes) {
        engine::DrawList list;
        list.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
        engine::DrawPicture& huge = list.Add(engine::DrawCommand::Kind::Picture).picture;
        huge = {};
        huge.sprite = engine::Sprite(test::TestPicture("white.svg"));
        huge.center = {320.0f, 180.0f};
        huge.size = size;
        huge.rotation = 30.0f;  // the turned path as well
        engine::DrawRect& mark = list.Add(engine::DrawCommand::Kind::Rect).rect;
        mark.center = {20.0f, 20.0f};
        mark.size = {20.0f, 20.0f};
        mark.color = {1.0f, 0.0f, 0.0f, 1.0f};
        const test::ShotReader shot(backend, list, "huge");
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot.At(20, 20).r, 255) << size.x;  // drawn after the huge picture
    }
}
