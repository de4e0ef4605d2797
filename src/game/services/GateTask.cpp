/*
 * Draws the tasks of the grown-ups' gate. Draw picks one of two makers at random, and each builds
 * the sentence and its digits in the same loop, so their order agrees. The wording comes from
 * GateWords, and a draw is repeated while its text equals the previous one.
 */
#include "game/services/GateTask.h"

#include "game/services/GateWords.h"
#include "platform/base/Random.h"

namespace {

GateTask NumbersInWords(const GateWords& words) {
    GateTask task;
    task.text = words.tap;
    for (int i = 0; i < GateTask::kNumbers; ++i) {
        // The upper bound is left out, so the number is 10 to 99 and adds exactly two digits to
        // the answer.
        const int number = engine::Random::Range(10, 100);
        task.text += words.Number(number) + (i + 1 < GateTask::kNumbers ? ", " : "");
        task.answer += std::to_string(number);
    }
    return task;
}

GateTask Products(const GateWords& words) {
    GateTask task;
    task.text = words.tap;
    for (int i = 0; i < GateTask::kNumbers; ++i) {
        // Both factors from 3 to 9 with a two-digit product (4 x 3 and up).
        int a = 0, b = 0;
        // Only 3 x 3 = 9 is drawn again; the largest product, 9 x 9 = 81, still has two digits.
        do {
            a = engine::Random::Range(3, 10);
            b = engine::Random::Range(3, 10);
        } while (a * b < 10);
        if (i > 0) task.text += words.then;
        task.text += words.Factor(a) + std::string(words.times) + words.Factor(b);
        task.answer += std::to_string(a * b);
    }
    return task;
}

}  // namespace

std::string GateTask::Words(int number, std::string_view language) { return GateWords::For(language).Number(number); }

GateTask GateTask::Draw(std::string_view previous, std::string_view language) {
    const GateWords& words = GateWords::For(language);
    GateTask task;
    do {
        task = engine::Random::Range(0, 2) == 0 ? NumbersInWords(words) : Products(words);
    } while (task.text == previous);
    return task;
}
