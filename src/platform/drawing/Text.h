// Text: a line or a few lines of text on a canvas, in a font from
// content/fonts, laid out in a box (canvas units) with an alignment: it
// wraps at the box's width and, where it would still not fit, is drawn
// smaller (never cut). A text with a `key` shows that key's words in the
// shown language (Language), from when it wakes and whenever the
// language changes.
// A font missing from content/fonts is one error line when the first text
// in it wakes (drawn or not: headless runs say so too); its texts are not
// shown.
//   {"type": "Text", "text": "0", "fontSize": 64, "color": "#ffffff"}
//   {"type": "Text", "key": "corner.title", "fontSize": 56}
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/objects/Component.h"
#include "platform/time/Tween.h"

#include <string>

namespace engine {

template <>
struct FieldCodec<TextAlign> {
    static void Read(const nlohmann::json& j, TextAlign& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(TextAlign v);
};

class Text : public Component, public ColorTarget {
public:
    std::string text;
    std::string key;  // a catalog key (content/text/): the text is its words; empty: `text` as given
    std::string font = "ComicNeue-Bold.otf";
    float fontSize = 48.0f;  // canvas units
    Color color{0.2f, 0.2f, 0.3f, 1.0f};
    TextAlign alignment = TextAlign::Center;
    Vec2 size{400.0f, 100.0f};  // the box, canvas units
    bool raycastTarget = false;

    void SetText(std::string value) { text = std::move(value); }
    // The key's words in the shown language (nothing without a key).
    void ShowKeyedText();

    void Awake() override;

    ColorTarget* colorTarget() override { return this; }
    Color tweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }

    static void Describe(ClassBuilder<Text>& c);
};

}  // namespace engine
