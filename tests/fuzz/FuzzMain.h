// The entry point every fuzz target defines (libFuzzer's): one input, any
// bytes. With clang and -fsanitize=fuzzer libFuzzer calls it; in the
// ordinary builds ReplayMain.cpp calls it for every file of the corpora, so
// the seeds and every input that once crashed are replayed by CTest.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
