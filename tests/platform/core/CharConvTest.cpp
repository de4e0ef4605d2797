// The number readers that stand in for std::from_chars and std::to_chars on
// the WebAssembly toolchain, held against the standard ones of this one.
#include "platform/base/CharConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Gives the same bytes to the standard reader and to ours, once as double and once as float, and
// asks for the same error code, the same stopping place and the same value.
TEST(CharConv, ReadsNumbersAsFromCharsDoes) {
    // Some texts part the two passes: 3.4028236e38 and 1e-50 fit a double, but the first lies
    // above the largest float and the second below the smallest, so the expected result differs by
    // type.
    const char* const cases[] = {"0",    "1.5",   "-2.25", "3e2",   "1e-3", ".5",   "7.",    "12abc", "0x1A",
                                 "-0x1", " 1",    "+1",    "",      "-",    "abc",  "1e400", "-1e400", "1e-400",
                                 "inf",  "-inf",  "nan",   "1e",    "1e+",  "1.5.2", "\t3",  "00012", "3.4028236e38", "1e-50"};
    for (const char* text : cases) {
        const std::string s(text);
        for (const bool asFloat : {false, true}) {
            SCOPED_TRACE(s + (asFloat ? " as float" : " as double"));
            // No case spells -7, so a value still at -7 after a failed read shows that the reader
            // did not write to it.
            double standard = -7.0;
            double ours = -7.0;
            std::from_chars_result a{};
            std::from_chars_result b{};
            if (asFloat) {
                float fs = -7.0f;
                float fo = -7.0f;
                a = std::from_chars(s.data(), s.data() + s.size(), fs);
                b = engine::charconv::ReadFloat(s.data(), s.data() + s.size(), fo);
                // Widening a float to double is exact, so the comparisons below serve both passes
                // without hiding a difference.
                standard = fs;
                ours = fo;
            } else {
                a = std::from_chars(s.data(), s.data() + s.size(), standard);
                b = engine::charconv::ReadDouble(s.data(), s.data() + s.size(), ours);
            }
            EXPECT_EQ(a.ec, b.ec);
            // Compared as offsets from the start; for "12abc" both must stop at 2, and for "1e+"
            // at 1, before the incomplete exponent.
            EXPECT_EQ(a.ptr - s.data(), b.ptr - s.data());
            // NaN is unequal even to itself, so the equality check below would fail on a correct
            // answer.
            if (std::isnan(standard)) {
                EXPECT_TRUE(std::isnan(ours));
            } else if (a.ec == std::errc{}) {
                EXPECT_EQ(standard, ours);
            } else {
                EXPECT_EQ(ours, -7.0);  // untouched
            }
        }
    }
}

TEST(CharConv, WritesTheShortestFloatThatReadsBack) {
    const float cases[] = {0.0f, 1.0f, 0.1f, -2.5f, 1.0f / 3.0f, 123456.789f, 1e-20f, 3.4e38f,
                           std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()};
    for (const float value : cases) {
        char standard[32];
        char ours[32];
        const auto a = std::to_chars(standard, standard + sizeof standard, value);
        const auto b = engine::charconv::WriteFloat(ours, ours + sizeof ours, value);
        ASSERT_EQ(b.ec, std::errc{}) << value;
        // The written range ends at b.ptr; the copy supplies the closing zero that strtof needs.
        const std::string written(ours, b.ptr);
        SCOPED_TRACE(written);
        EXPECT_EQ(std::strtof(written.c_str(), nullptr), value);
        // No more digits than the standard's shortest form (the spelling may differ).
        const auto digitCount = [](const char* first, const char* last) {
            int n = 0;
            // Counting stops at the exponent, and zeros count too: "0.1" has two digits, "1e-20"
            // one.
            for (const char* p = first; p != last && *p != 'e'; ++p) n += *p >= '0' && *p <= '9';
            return n;
        };
        EXPECT_LE(digitCount(ours, b.ptr), std::max(1, digitCount(standard, a.ptr)));
    }
    // 0.123 needs four characters even when spelled ".123", so three must be refused.
    char small[3];
    EXPECT_EQ(engine::charconv::WriteFloat(small, small + sizeof small, 0.123f).ec, std::errc::value_too_large);
}

}  // namespace
