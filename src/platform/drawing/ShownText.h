// ShownText: a piece of outside input (a stored key, a script word, a
// value) made safe for one error line: in double quotes, with quotes,
// backslashes, control characters and bytes that are not UTF-8 escaped
// (\n, \t, \x00 ...), and cut to a short length ("..." after the quote
// says it goes on).
//   Log::Error("unknown command " + ShownText(word));   // "fo\x00o"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// At most kMaxShownChars characters of TEXT are shown.
inline constexpr std::size_t kMaxShownChars = 60;

std::string ShownText(std::string_view text, std::size_t maxChars = kMaxShownChars);

}  // namespace engine
