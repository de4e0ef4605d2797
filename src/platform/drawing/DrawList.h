// DrawList: what one frame shows, as a flat list of drawing commands in
// screen pixels (top-left origin, y down), back to front. The core fills it
// at the render step from sprites, lines, particles, interface controls and
// the immediate-mode pass; a backend (SDL) only draws it. Tests read it to
// check what would be on screen without any window.
#pragma once

#include "platform/base/Math.h"
#include "platform/drawing/Picture.h"

#include <string>
#include <vector>

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct DrawPicture {
    Sprite sprite;            // may be a missing picture: draw the placeholder
    Vec2 center;              // screen pixels
    Vec2 size;                // screen pixels, before rotation
    float rotation = 0.0f;    // degrees, counter-clockwise as seen on screen
    Color color{};            // tint and alpha
    bool flipX = false;
    bool flipY = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1 of the picture shown
    int fillOrigin = 0;       // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
};

// A thick strip through points; widths and colours per point.
struct DrawStrip {
    std::vector<Vec2> points;   // screen pixels
    std::vector<float> widths;  // screen pixels, one per point
    std::vector<Color> colors;  // one per point
    std::string material;       // "hose", "trail", ... ; empty = plain
};

// A filled rectangle (backdrops, cards, placeholders).
struct DrawRect {
    Vec2 center;
    Vec2 size;
    Color color{};
};

enum class TextAlign { Left, Center, Right };

struct DrawText {
    std::string text;         // UTF-8
    std::string font;         // a file in content/fonts, e.g. "ComicNeue-Bold.otf"
    float pixelSize = 32.0f;  // line height in screen pixels
    Vec2 center;              // centre of the text's box
    Vec2 boxSize;             // the box it is laid out in (wraps at its width)
    Color color{};
    TextAlign align = TextAlign::Center;
};

struct DrawCommand {
    enum class Kind { Picture, Strip, Rect, Text } kind = Kind::Picture;
    DrawPicture picture;
    DrawStrip strip;
    DrawRect rect;
    DrawText text;
};

class DrawList;

// A component that draws into the world pass (sprites, lines, particles);
// it returns itself from Component::worldDrawer().
// The render step sorts every active, enabled one by sorting layer (index,
// back to front), then sorting order, then creation order.
class WorldDrawer {
public:
    virtual ~WorldDrawer() = default;
    virtual int drawLayer() const = 0;  // SortingLayer index
    virtual int drawOrder() const = 0;  // sorting order
    virtual void AppendDraws(DrawList& list) const = 0;
};

class DrawList {
public:
    void Clear() { size_ = 0; }
    // Drops the commands after the first count (their slots stay for reuse).
    void Truncate(std::size_t count) { size_ = count < size_ ? count : size_; }
    // A reused command slot at the end of the list (no allocation once warm).
    DrawCommand& Add(DrawCommand::Kind kind) {
        if (size_ == commands_.size()) commands_.emplace_back();
        DrawCommand& c = commands_[size_++];
        c.kind = kind;
        return c;
    }
    std::size_t size() const { return size_; }
    const DrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    DrawCommand& operator[](std::size_t i) { return commands_[i]; }
    const DrawCommand* begin() const { return commands_.data(); }
    const DrawCommand* end() const { return commands_.data() + size_; }
    Color clearColor{0.55f, 0.8f, 0.95f, 1.0f};  // behind everything

private:
    std::vector<DrawCommand> commands_;
    std::size_t size_ = 0;
};

}  // namespace engine
