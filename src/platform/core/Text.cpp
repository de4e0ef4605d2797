/*
 * Registers the text component's fields and its SetText method by name, and translates its
 * alignment to and from JSON. Reading and writing share one table of names, so they cannot drift
 * apart.
 */
#include "platform/core/Text.h"

#include "platform/core/ClassInfo.h"

#include <array>

namespace engine {

namespace {
// The order must follow the TextAlign enumerators, because Write uses the value as an index.
constexpr NamedValues<TextAlign, 3> kAligns{"an alignment", {"Left", "Center", "Right"}};
}

void FieldCodec<TextAlign>::Read(const nlohmann::json& j, TextAlign& v, LoadContext& ctx,
                                 const std::string& where) {
    ReadNamedValue(j, v, ctx, where, kAligns);
}

nlohmann::json FieldCodec<TextAlign>::Write(TextAlign v) { return kAligns.names[static_cast<std::size_t>(v)]; }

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
