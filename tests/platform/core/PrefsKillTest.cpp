// A process writing the store is killed (SIGKILL) at random moments, again
// and again, on one data folder. Every next launch must read the old or the
// new value of every key, never a broken file, and leave no temporary file.
//
// Short by default (the test command); the long run (docs/reliability.md):
//   PREFS_KILLS=1000 ./build/asan/tests/engine_tests --gtest_filter='PrefsKillTest.*'
#include "platform/store/PrefsStore.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKeys = 5;

std::string Key(int i) { return "key" + std::to_string(i); }

// The writer: each round sets every key, in order, to the round's number,
// going on from the last round the last launch finished. It never stops
// by itself. After its first round it says so on `ready`, so the kill
// that follows lands in the middle of writing however slowly the machine
// started the process.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int ready) {
    engine::PrefsStore store(folder);
    for (int round = store.Get(Key(kKeys - 1), 0) + 1;; ++round) {
        for (int i = 0; i < kKeys; ++i) store.Set(Key(i), round);
        if (ready >= 0) {
            const char done = 1;
            [[maybe_unused]] const auto written = ::write(ready, &done, 1);
            ::close(ready);
            ready = -1;
        }
    }
}

}  // namespace

TEST(PrefsKillTest, EveryLaunchAfterAKillReadsTheOldOrTheNewValueOfEveryKey) {
    const char* env = std::getenv("PREFS_KILLS");
    const int kills = env != nullptr && *env != '\0' ? std::atoi(env) : 100;
    test::TempFolder folder;
    test::LogCapture log;
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pause(0, 20000);  // microseconds before the kill
    int last = 0;
    int writesSeen = 0;
    for (int n = 0; n < kills; ++n) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(ready[0]);
            WriteForever(folder.path(), ready[1]);
        }
        ::close(ready[1]);
        char done = 0;
        const auto got = ::read(ready[0], &done, 1);  // the first round is written
        ::close(ready[0]);
        ASSERT_EQ(got, 1) << "kill " << n << ": the writer ended before its first round";
        std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

        // The next launch.
        const engine::PrefsStore store(folder.path());
        ASSERT_TRUE(log.errors.empty()) << "kill " << n << ": " << log.errors.front();
        const int first = store.Get(Key(0), 0);
        // Keys are written in order: a prefix holds the new round, the rest the old one.
        for (int i = 1; i < kKeys; ++i) {
            const int value = store.Get(Key(i), 0);
            ASSERT_TRUE(value == first || value == first - 1) << "kill " << n << ": " << Key(i) << " = " << value;
            ASSERT_LE(value, store.Get(Key(i - 1), 0)) << "kill " << n;
        }
        ASSERT_GE(first, last) << "kill " << n << ": a saved value went back";
        if (first > last) ++writesSeen;
        last = first;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            ASSERT_EQ(entry.path().filename(), engine::PrefsStore::kFileName)
                << "kill " << n << " left " << entry.path().filename();
        }
    }
    std::printf("store kill test: %d kills, the store moved on after %d of them, last round %d\n", kills, writesSeen,
                last);
    EXPECT_GT(writesSeen, 0);  // the kills did land in the middle of writing
}
