/*
 * Turns JSON values into checked numbers, vectors and colours. Array forms pass through
 * ReadFloats, which holds each element to ContentNumber's limits. The Read methods collect into a
 * local array and assign the field only on success, so a rejected value leaves the field as it was
 * and reports one error naming the place.
 */
#include "platform/objects/FieldCodec.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// OUT needs room for maxCount floats. Elements the array leaves out keep the caller's prefilled
// defaults, and a failure midway may already have written the earlier ones.
bool ReadFloats(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!ContentNumber(j[i], out[i])) return false;
    }
    return true;
}

}  // namespace

bool ContentNumber(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    // Read as double first: a double beyond float's range must not be converted.
    const double d = j.get<double>();
    // NaN compares false with everything and would slip past the magnitude test alone.
    if (!std::isfinite(d) || std::abs(d) > kMaxContentNumber) return false;
    out = static_cast<float>(d);
    return true;
}

bool ContentInteger(const nlohmann::json& j, int& out) {
    // Large unsigned values are refused before the signed read below, where 18446744073709551615
    // would wrap to -1 and pass the range check.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxContentNumber)) return false;
    } else if (!j.is_number_integer()) {
        // A number written as 3.0 is stored as floating point, so it is refused here too.
        return false;
    }
    const std::int64_t n = j.get<std::int64_t>();
    if (n < -static_cast<std::int64_t>(kMaxContentNumber) || n > static_cast<std::int64_t>(kMaxContentNumber)) return false;
    out = static_cast<int>(n);
    return true;
}

// The bounds are spelled out by hand, so they must be kept in step with kMaxContentNumber.
const char* ContentNumberRange() { return " from -1000000 to 1000000"; }

std::string NumberText(double value) {
    // Whole values print without a fraction, 3.0 as "3"; the 1e15 bound keeps the cast within long
    // long and sends infinity to the line below.
    if (value == std::floor(value) && std::abs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    return nlohmann::json(value).dump();
}

void FieldCodec<Vec3>::Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& where) {
    // Two numbers are enough: [3, 4] gives (3, 4, 0).
    float f[3] = {0.0f, 0.0f, 0.0f};
    if (!ReadFloats(j, 2, 3, f)) return ctx.Error(where + ": expected [x, y] or [x, y, z], numbers" + std::string(ContentNumberRange()));
    v = {f[0], f[1], f[2]};
}

void FieldCodec<Vec2>::Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& where) {
    float f[2] = {0.0f, 0.0f};
    if (!ReadFloats(j, 2, 2, f)) return ctx.Error(where + ": expected [x, y], numbers" + std::string(ContentNumberRange()));
    v = {f[0], f[1]};
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha starts at 1, so "#ff8000" runs three rounds and gives about (1, 0.502, 0, 1).
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars succeeds on "4g" after reading just the 4, so the end pointer must be checked
        // as well.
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
