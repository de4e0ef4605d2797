// GateTask: one task of the grown-ups' gate, a thing to read and answer on
// a keypad of digits. Either three numbers written out in words ("Tap
// forty-seven, twelve, eighty-three") or three products to work out ("Tap
// seven times eight, then nine times six, then four times three"); the
// answer is their six digits in order. The words are the shown
// language's (GateWords: "Tippen Sie siebenundvierzig, zwölf, dreiundachtzig"). A child who cannot read has nothing
// to copy, and six random digits match one time in a million.
//   const GateTask task = GateTask::Draw();   // from the game's random source
//   task.Matches("471283");
#pragma once

#include <string>
#include <string_view>

struct GateTask {
    // How many numbers a task names, and digits each of its answers has.
    static constexpr int kNumbers = 3;
    static constexpr int kDigitsEach = 2;
    static constexpr int kAnswerDigits = kNumbers * kDigitsEach;

    std::string text;    // what the gate shows and the trace carries
    std::string answer;  // the digits to tap, in order

    // A new task from engine::Random in LANGUAGE ("de"), never the same text as `previous`.
    static GateTask Draw(std::string_view previous = {}, std::string_view language = "en");
    // A number from 10 to 99 in words: "twelve", "forty", "eighty-three".
    static std::string Words(int number, std::string_view language = "en");

    bool Matches(std::string_view typed) const { return typed == answer; }
};
