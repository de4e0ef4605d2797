/*
 * Gives a text component its words and reports a font file that is not there. Awake first puts the
 * key's words into text, then looks for the font on disk; a missing one is logged and changes
 * nothing in the component.
 */
#include "platform/drawing/Text.h"

#include "platform/base/Log.h"
#include "platform/device/Language.h"
#include "platform/drawing/ShownText.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"

#include <array>
#include <filesystem>
#include <set>

namespace engine {

namespace {
// The names must stay in the order of the TextAlign values, because Write uses the value as an
// index here.
constexpr NamedValues<TextAlign, 3> kAligns{"an alignment", {"Left", "Center", "Right"}};
}

void FieldCodec<TextAlign>::Read(const nlohmann::json& j, TextAlign& v, LoadContext& ctx,
                                 const std::string& where) {
    ReadNamedValue(j, v, ctx, where, kAligns);
}

nlohmann::json FieldCodec<TextAlign>::Write(TextAlign v) { return kAligns.names[static_cast<std::size_t>(v)]; }

void Text::ShowKeyedText() {
    // Overwrites whatever SetText put there before, as long as a key is set.
    if (!key.empty()) text = Language::Text(key);
}

void Text::Awake() {
    ShowKeyedText();
    // Each missing font once a run, not once per text.
    static std::set<std::string> reported;
    const std::filesystem::path file = std::filesystem::path(Engine::Current().config().contentDir) / "fonts" / font;
    // With an error code the check returns false on a file system failure instead of throwing, so
    // that counts as missing too.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) || !reported.insert(file.string()).second) return;
    // The path gets 200 characters instead of the default 60, so that the file name at its end is
    // more likely to show.
    Log::Error("font " + ShownText(font) + " is missing (" + ShownText(file.string(), 200) +
               " is not a file): its texts are not shown, " + gameObject()->name() + " first");
}

void Text::Describe(ClassBuilder<Text>& c) {
    c.Field("text", &Text::text)
        .Field("key", &Text::key)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment)
        .Field("size", &Text::size)
        .Field("raycastTarget", &Text::raycastTarget)
        .Method("SetText", &Text::SetText);
}

}  // namespace engine
