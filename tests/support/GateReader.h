// A grown-up reading the grown-ups' gate: the digits its task asks for,
// worked out from the task's words alone ("Tap forty-seven, twelve, eighty-
// three" -> "471283"; "Tap seven times eight, then ..." -> "56..."), as a
// script reads them from the trace. Empty when the words make no sense.
#pragma once

#include <string>
#include <string_view>

namespace test {

std::string AnswerGateTask(std::string_view task);

}  // namespace test
