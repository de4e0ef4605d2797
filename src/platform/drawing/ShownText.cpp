/*
 * Walks the input once, copying printable ASCII and whole UTF-8 sequences and turning everything
 * else into backslash escapes, until the text or the character budget runs out. Utf8Length decides
 * whether a non-ASCII byte starts a sequence to copy or is escaped alone. An escape counts as one
 * character, so the result can be longer than maxChars.
 */
#include "platform/drawing/ShownText.h"

#include <cstdio>

namespace engine {
namespace {

// Bytes in the UTF-8 sequence that starts TEXT (valid, shortest form), or 0.
std::size_t Utf8Length(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and the range
    // tests would fail.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    // Must come before the reads below, which would otherwise run past a sequence cut off by the
    // end of the text.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, UTF-16 halves and code points past U+10FFFF.
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;
    if (lead == 0xED && byte(1) >= 0xA0) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;
    return length;
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t maxChars) {
    std::string out = "\"";
    std::size_t shown = 0;
    std::size_t i = 0;
    for (; i < text.size() && shown < maxChars; ++shown) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (const std::size_t n = c >= 0x80 ? Utf8Length(text.substr(i)) : 0; n > 0) {
            out.append(text.substr(i, n));
            // The continue still runs ++shown, so a two-byte letter moves i by 2 and counts once.
            i += n;
            continue;
        } else {
            // Holds the backslash, the x, two hex digits and the closing zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
        ++i;
    }
    out += '"';
    // A text of exactly maxChars characters gets no dots.
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace engine
