// CharConv: <charconv>, with std::from_chars for float and double and
// std::to_chars for float also where the standard library converts
// integers only (the libc++ of the WebAssembly toolchain). There numbers
// are read with strtod in the "C" locale, the way from_chars reads them
// (no leading space or '+', no hex prefix, the value untouched when the
// text is no number or out of range), and a float is written with the
// fewest digits that read back as the same float.
#pragma once

#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r')) {
        return {first, errc::invalid_argument};
    }
    // "0x..." is a 0 followed by other text, as from_chars reads it.
    const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const string text(first, hex ? digits + 1 : last);
    char* end = nullptr;
    errno = 0;
    const double read = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = read;
    return {stop, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    double read = 0.0;
    const from_chars_result result = from_chars(first, last, read);
    if (result.ec != errc{}) return result;
    if (read > 3.4028234663852886e38 || read < -3.4028234663852886e38) return {result.ptr, errc::result_out_of_range};
    value = static_cast<float>(read);
    return result;
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (strtof(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = text[i];
    return {first + length, errc{}};
}

}  // namespace std
#endif
