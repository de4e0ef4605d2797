#include "platform/core/Text.h"

#include "platform/core/ClassInfo.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<const char*, 3> kAlignNames = {"Left", "Center", "Right"};
}

void FieldCodec<TextAlign>::Read(const nlohmann::json& j, TextAlign& v, LoadContext& ctx,
                                 const std::string& where) {
    if (j.is_string()) {
        for (std::size_t i = 0; i < kAlignNames.size(); ++i) {
            if (j.get<std::string>() == kAlignNames[i]) {
                v = static_cast<TextAlign>(i);
                return;
            }
        }
    }
    ctx.Error(where + ": expected an alignment (Left, Center, Right)");
}

nlohmann::json FieldCodec<TextAlign>::Write(TextAlign v) { return kAlignNames[static_cast<std::size_t>(v)]; }

void Text::Describe(ClassBuilder<Text>& c) {
    c.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment)
        .Field("size", &Text::size)
        .Field("raycastTarget", &Text::raycastTarget)
        .Method("SetText", &Text::SetText);
}

}  // namespace engine
