// Outside input in an error line: quoted, escaped where it is not
// printable or not UTF-8, and cut short.
#include "platform/drawing/ShownText.h"

#include <gtest/gtest.h>

#include <string>

using engine::ShownText;

TEST(ShownTextTest, QuotesEscapesAndCuts) {
    const struct {
        std::string text;
        std::size_t max;
        std::string shown;
    } cases[] = {
        {"Car", 60, "\"Car\""},
        {"", 60, "\"\""},
        {std::string("a\0b", 3), 60, "\"a\\x00b\""},
        {"say \"hi\"\\ \n\t\r", 60, "\"say \\\"hi\\\"\\\\ \\n\\t\\r\""},
        {"\x7f\x01\x1b[2J", 60, "\"\\x7f\\x01\\x1b[2J\""},
        {"caf\xc3\xa9 \xf0\x9f\x9a\x97", 60, "\"caf\xc3\xa9 \xf0\x9f\x9a\x97\""},  // whole UTF-8 kept
        {"\xc3(\xe0\x80\xaf\xed\xa0\x80\xff", 60, "\"\\xc3(\\xe0\\x80\\xaf\\xed\\xa0\\x80\\xff\""},  // broken, overlong, halves
        {"\xe2\x82", 60, "\"\\xe2\\x82\""},  // cut inside a character
        {std::string(500 * 1024, 'k'), 5, "\"kkkkk\"..."},
        {"abcdef", 6, "\"abcdef\""},
        {std::string(10, '\0'), 3, "\"\\x00\\x00\\x00\"..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownText(c.text, c.max), c.shown);
    }
    EXPECT_EQ(ShownText(std::string(1000, 'x')).size(), engine::kMaxShownChars + 5);
}
