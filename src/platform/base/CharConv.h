// CharConv: <charconv>, with std::from_chars for float and double and
// std::to_chars for float also where the standard library converts
// integers only (the libc++ of the WebAssembly toolchain). There they are
// the readers below: numbers read with strtod in the "C" locale, the way
// from_chars reads them (no leading space or '+', no hex prefix, the value
// untouched when the text is no number or out of range), and a float
// written with the fewest digits that read back as the same float.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <version>

namespace engine::charconv {

inline std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r')) {
        return {first, std::errc::invalid_argument};
    }
    // "0x..." is a 0 followed by other text, as from_chars reads it.
    const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const std::string text(first, hex ? digits + 1 : last);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
}

inline std::from_chars_result ReadFloat(const char* first, const char* last, float& value) {
    double read = 0.0;
    const std::from_chars_result result = ReadDouble(first, last, read);
    if (result.ec != std::errc{}) return result;
    // Beyond half a step above the largest float, or a number too small
    // for a float: out of range, as from_chars says.
    const float narrowed = static_cast<float>(read);
    if ((std::isfinite(read) && std::fabs(read) >= 3.4028235677973366e38) || (read != 0.0 && narrowed == 0.0f)) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    value = narrowed;
    return result;
}

inline std::to_chars_result WriteFloat(char* first, char* last, float value) {
    char text[32];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = text[i];
    return {first + length, std::errc{}};
}

}  // namespace engine::charconv

#if !defined(__cpp_lib_to_chars)
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return engine::charconv::ReadDouble(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return engine::charconv::ReadFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return engine::charconv::WriteFloat(first, last, value);
}
}  // namespace std
#endif
