/*
 * Makes a task whose text asks for numbers and whose answer is their digits in a row. Draw picks
 * one of two kinds at random: numbers written as words, or products of two small factors. Both
 * draw kNumbers numbers of two digits each, so the answer has twice that many digits.
 */
#include "services/GateTask.h"

#include "platform/core/Random.h"

#include <array>

namespace {

// The blank first entry lets a digit serve directly as the index.
constexpr std::array<const char*, 10> kOnes = {"",     "one", "two",   "three", "four",
                                               "five", "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 10> kTeens = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

GateTask NumbersInWords() {
    GateTask task;
    task.text = "Tap ";
    for (int i = 0; i < GateTask::kNumbers; ++i) {
        // The upper bound is exclusive, giving 10 to 99, the range Words can spell.
        const int number = engine::Random::Range(10, 100);
        task.text += GateTask::Words(number) + (i + 1 < GateTask::kNumbers ? ", " : "");
        task.answer += std::to_string(number);
    }
    return task;
}

GateTask Products() {
    GateTask task;
    task.text = "Tap ";
    for (int i = 0; i < GateTask::kNumbers; ++i) {
        // Both factors from 3 to 9 with a two-digit product (4 x 3 and up).
        int a = 0, b = 0;
        // Only 3 times 3 = 9 is drawn again.
        do {
            a = engine::Random::Range(3, 10);
            b = engine::Random::Range(3, 10);
        } while (a * b < 10);
        if (i > 0) task.text += ", then ";
        task.text += std::string(kOnes[static_cast<std::size_t>(a)]) + " times " + kOnes[static_cast<std::size_t>(b)];
        task.answer += std::to_string(a * b);
    }
    return task;
}

}  // namespace

std::string GateTask::Words(int number) {
    if (number < 10 || number > 99) return std::to_string(number);
    if (number < 20) return kTeens[static_cast<std::size_t>(number - 10)];
    // 47 gives "forty" from index 4, then "-seven"; 40 stays "forty".
    std::string words = kTens[static_cast<std::size_t>(number / 10)];
    if (number % 10 != 0) words += std::string("-") + kOnes[static_cast<std::size_t>(number % 10)];
    return words;
}

GateTask GateTask::Draw(std::string_view previous) {
    GateTask task;
    // Draws again while the wording matches the previous task; "three times four" and "four times
    // three" count as different though both give 12.
    do {
        task = engine::Random::Range(0, 2) == 0 ? NumbersInWords() : Products();
    } while (task.text == previous);
    return task;
}
