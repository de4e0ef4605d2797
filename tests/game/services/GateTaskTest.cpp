// The gate's tasks: numbers in words as a reader says them, and a text
// that always asks for exactly the digits the gate checks.
#include "game/services/GateTask.h"
#include "platform/base/Random.h"
#include "support/GateReader.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GateTaskTest, NumbersAreWrittenAsTheyAreSaid) {
    const std::pair<int, const char*> cases[] = {
        {10, "ten"}, {12, "twelve"}, {19, "nineteen"}, {20, "twenty"}, {40, "forty"},
        {47, "forty-seven"}, {83, "eighty-three"}, {99, "ninety-nine"},
    };
    for (const auto& [number, words] : cases) EXPECT_EQ(GateTask::Words(number), words) << number;
}

TEST(GateTaskTest, TheWordsAskForTheAnswerTheGateChecks) {
    engine::Random::Seed(5);
    std::set<std::string> texts;
    std::string previous;
    for (int draw = 0; draw < 2000; ++draw) {
        const GateTask task = GateTask::Draw(previous);
        SCOPED_TRACE(task.text);
        ASSERT_EQ(task.answer.size(), static_cast<std::size_t>(GateTask::kAnswerDigits));
        EXPECT_EQ(test::AnswerGateTask(task.text), task.answer);
        EXPECT_TRUE(task.Matches(task.answer));
        EXPECT_NE(task.text, previous);
        texts.insert(task.text);
        previous = task.text;
    }
    EXPECT_GT(texts.size(), 1900u) << "the tasks repeat: a child could learn them";
}

}  // namespace
