/*
 * Turns the wording of a gate task into the digits to tap. AnswerGateTask() strips the leading
 * "Tap ", cuts the rest at its commas, has Number() work out each piece, or both sides of a
 * "times", and strings the results together. One piece that cannot be read makes the whole answer
 * empty.
 */
#include "GateReader.h"

#include <map>
#include <sstream>
#include <vector>

namespace test {
namespace {

// Matched exactly and in lowercase; zero and hundred have no entry, so a piece using them is
// rejected.
const std::map<std::string, int, std::less<>>& NumberWords() {
    static const std::map<std::string, int, std::less<>> words = {
        {"one", 1},        {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
        {"six", 6},        {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},
        {"eleven", 11},    {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
        {"sixteen", 16},   {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},
        {"thirty", 30},    {"forty", 40},     {"fifty", 50},    {"sixty", 60},    {"seventy", 70},
        {"eighty", 80},    {"ninety", 90}};
    return words;
}

// "forty-seven" -> 47, "twelve" -> 12; -1 when it is no number.
int Number(const std::string& words) {
    int total = 0;
    std::stringstream parts(words);
    std::string part;
    bool any = false;
    // The parts are summed, so "forty-seven" is 40 + 7. An empty string yields no part, which
    // leaves any false and gives -1.
    while (std::getline(parts, part, '-')) {
        const auto it = NumberWords().find(part);
        if (it == NumberWords().end()) return -1;
        total += it->second;
        any = true;
    }
    return any ? total : -1;
}

}  // namespace

std::string AnswerGateTask(std::string_view task) {
    constexpr std::string_view kTap = "Tap ";
    if (task.substr(0, kTap.size()) != kTap) return {};
    std::string rest(task.substr(kTap.size()));
    // The pieces are separated by ", then " or ", ".
    for (std::size_t at; (at = rest.find(", then ")) != std::string::npos;) rest.replace(at, 7, ", ");
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t comma = rest.find(", ", start);
        pieces.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    std::string digits;
    for (const std::string& piece : pieces) {
        int value = -1;
        if (const std::size_t times = piece.find(" times "); times != std::string::npos) {
            const int a = Number(piece.substr(0, times)), b = Number(piece.substr(times + 7));
            // Number() gives -1 on failure, and two failures would multiply to 1, so both factors
            // are checked before the product.
            if (a > 0 && b > 0) value = a * b;
        } else {
            value = Number(piece);
        }
        if (value < 0) return {};
        digits += std::to_string(value);
    }
    return digits;
}

}  // namespace test
