/*
 * Turns JSON values into vectors and colours for the scene loader. Each Read collects its numbers
 * in a local array through ReadFloats, or through ParseHexColor for text, and assigns the target
 * only once the whole value has proved valid. On a mismatch it reports the place given in where to
 * the LoadContext and leaves the target as it was.
 */
#include "platform/core/FieldCodec.h"

#include <charconv>

namespace engine {
namespace {

// May have filled part of out when it returns false, so callers pass a scratch array. Entries
// beyond j.size() keep the caller's defaults, and out must hold maxCount floats.
bool ReadFloats(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

void FieldCodec<Vec3>::Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& where) {
    float f[3] = {0.0f, 0.0f, 0.0f};
    if (!ReadFloats(j, 2, 3, f)) return ctx.Error(where + ": expected [x, y] or [x, y, z]");
    // With [x, y] the z becomes 0, not the value v had before.
    v = {f[0], f[1], f[2]};
}

void FieldCodec<Vec2>::Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& where) {
    float f[2] = {0.0f, 0.0f};
    if (!ReadFloats(j, 2, 2, f)) return ctx.Error(where + ": expected [x, y]");
    v = {f[0], f[1]};
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give three rounds and nine give four, so "#ff8000" becomes 1, 128/255
    // (about 0.502), 0, and alpha keeps its default of 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        // The ptr check rejects a pair such as "1g", where from_chars succeeds after one digit.
        if (ec != std::errc{} || ptr != first + 2) return std::nullopt;
        parts[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext& ctx, const std::string& where) {
    if (j.is_string()) {
        if (auto c = ParseHexColor(j.get<std::string>())) {
            v = *c;
            return;
        }
        return ctx.Error(where + ": expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    float f[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (!ReadFloats(j, 3, 4, f)) return ctx.Error(where + ": expected a colour [r, g, b, a]");
    v = {f[0], f[1], f[2], f[3]};
}

}  // namespace engine
