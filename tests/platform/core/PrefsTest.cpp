// The key-value store: values survive a relaunch, a crash while saving
// cannot damage the store, an unreadable store is set aside, not lost.
#include "platform/base/Trace.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/time/Time.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <fstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::PrefsStore;

namespace {

// The process's peak resident memory so far, in KiB.
long PeakResidentKiB() {
    // The peak never goes down. A difference between two calls therefore shows growth beyond the
    // earlier peak, not the memory in use at that moment.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each test gets a fresh folder and a fresh log. Tests with several cases make a folder for each
// case and clear the log's errors between them.
class PrefsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::LogCapture log;
};

// A writer that dies halfway through the temporary file, like a crash
// before the rename.
bool CrashingWriter(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // The stream is a temporary and closes at the end of this statement, so the half-written file
    // is on disk before the failure is reported. The real file is never touched.
    std::ofstream(engine::AtomicFile::TempPathFor(file)) << text.substr(0, text.size() / 2);
    error = "simulated crash";
    return false;
}

}  // namespace

// The inner block ends the first store before the second one opens, so the values checked can come
// from the file alone.
TEST_F(PrefsTest, ValuesSurviveARelaunchAndDeletesToo) {
    {
        PrefsStore store(folder.path());
        EXPECT_FALSE(store.Has("car"));
        EXPECT_EQ(store.Get("car", 7), 7);
        store.Set("car", 2);
        store.Set("stars", -40);
        // Overwrites the -40 just saved: the last value set for a key is the one that lasts.
        store.Set("stars", 12);
        store.Set("gone", 1);
        store.Delete("gone");
    }
    const PrefsStore again(folder.path());
    // Comparing the whole map also shows that the deleted key left no entry behind, not even one
    // with a zero.
    EXPECT_EQ(again.values(), (std::map<std::string, int, std::less<>>{{"car", 2}, {"stars", 12}}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PrefsTest, DeletingAllLeavesAnEmptyStoreAfterARelaunch) {
    {
        PrefsStore store(folder.path());
        store.Set("car", 2);
        store.Set("ConsentSet", 0);
        store.DeleteAll();
        EXPECT_FALSE(store.Has("car"));
        store.DeleteAll();  // already empty: nothing to do, no error
    }
    // A new store on the same folder shows that the deletion reached the file and was not just a
    // change in memory.
    EXPECT_TRUE(PrefsStore(folder.path()).values().empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PrefsTest, TwoStoresOnOneFolderSeeEachOthersSavedValues) {
    PrefsStore first(folder.path());
    first.Set("sound", 1);
    // Opened after the first store saved, so it starts with "sound" and its own saves carry that
    // key along. The first store does not write again, and a third one reads the result.
    PrefsStore second(folder.path());
    EXPECT_EQ(second.Get("sound"), 1);
    second.Set("music", 0);
    second.Set("sound", 0);
    EXPECT_EQ(PrefsStore(folder.path()).values(), (std::map<std::string, int, std::less<>>{{"music", 0}, {"sound", 0}}));
}

TEST_F(PrefsTest, SavingReplacesTheFileInsteadOfRewritingIt) {
    PrefsStore store(folder.path());
    store.Set("car", 1);
    // A second name for the saved file: rewriting in place would change it too.
    std::filesystem::create_hard_link(store.file(), folder / "before.json");
    store.Set("car", 2);
    // Both names pointed to one file. Renaming a new file over prefs.json moves that name alone,
    // so the link still shows the old content.
    EXPECT_EQ(nlohmann::json::parse(folder.Read("before.json"))["car"], 1);
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["car"], 2);
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPathFor(store.file())));
}

TEST_F(PrefsTest, ACrashWhileSavingLeavesTheLastSavedStore) {
    // Saved through the normal writer first, so there is a good file for the failed save to leave
    // alone.
    PrefsStore(folder.path()).Set("stars", 5);
    {
        // The second argument replaces the function that puts the text on disk. When it returns
        // false, the store logs the error text it filled in.
        PrefsStore crashing(folder.path(), &CrashingWriter);
        crashing.Set("stars", 6);
        EXPECT_EQ(crashing.Get("stars"), 6);  // kept in memory for the rest of the run
        EXPECT_TRUE(log.HasError("simulated crash"));
    }
    ASSERT_TRUE(std::filesystem::exists(engine::AtomicFile::TempPathFor(folder / "prefs.json")));
    // The simulated failure has left its line. Clearing it lets the last check speak for the next
    // launch alone.
    log.errors.clear();

    // The next launch removes the half-written leftover and can save.
    PrefsStore next(folder.path());
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPathFor(folder / "prefs.json")));
    EXPECT_EQ(next.Get("stars"), 5);
    next.Set("stars", 7);
    EXPECT_EQ(PrefsStore(folder.path()).Get("stars"), 7);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PrefsTest, AnUnreadableStoreIsSetAsideAndTheGameStartsEmpty) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"car\": 2,"},
        {"empty file", ""},
        {"not an object", "[1, 2]"},
        {"a string", "\"car\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder per case, so the numbers of the set-aside copies start afresh each time.
        test::TempFolder data;
        data.Write("prefs.json", c.text);
        // Number 1 is taken on purpose: the new copy has to become number 2 and must not overwrite
        // the older one.
        data.Write("prefs.json.broken-1", "older");
        log.errors.clear();

        PrefsStore store(data.path());
        EXPECT_TRUE(store.values().empty());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("prefs.json.broken-2"), std::string::npos) << log.errors[0];
        // The copy holds the bytes exactly as found, so whatever was in the damaged file can still
        // be looked at.
        EXPECT_EQ(data.Read("prefs.json.broken-2"), c.text);
        EXPECT_EQ(data.Read("prefs.json.broken-1"), "older");

        // The name prefs.json is free again after the file was set aside, so saving works in the
        // same run.
        store.Set("car", 3);
        EXPECT_EQ(PrefsStore(data.path()).Get("car"), 3);
    }
}

TEST_F(PrefsTest, BadEntriesAreSkippedAndEveryGoodKeyIsKept) {
    const struct {
        const char* what;
        std::string text;
        // Listed in the order in which the error lines come, since the loop below pairs them by
        // index. Keys that cannot be printed as they are stand here in their escaped form.
        std::vector<std::string> badKeys;  // as the error lines show them
    } cases[] = {
        {"a float", R"({"AdsPopUp": 1, "ConsentSet": 1.0, "IsWeRated": 0})", {"ConsentSet"}},
        {"out of range", R"({"AdsPopUp": 1, "ConsentSet": 99999999999, "IsWeRated": 0})", {"ConsentSet"}},
        {"below int", R"({"AdsPopUp": 1, "ConsentSet": -2147483649, "IsWeRated": 0})", {"ConsentSet"}},
        {"text, null, list, object",
         R"({"AdsPopUp": 1, "a": "1", "b": null, "ConsentSet": 1, "c": [1], "d": {"e": 1}, "IsWeRated": 0})",
         {"a", "b", "c", "d"}},
        {"true", R"({"AdsPopUp": 1, "ConsentSet": 1, "IsWeRated": 0, "x": true})", {"x"}},
        // Valid JSON that no double holds, or keys that are not text: bad
        // entries of their own, not a file that is not JSON.
        {"a fraction", R"({"AdsPopUp": 1, "f": 2.5, "ConsentSet": 1, "IsWeRated": 0})", {"f"}},
        {"1e400 and -1e400", R"({"AdsPopUp": 1, "big": 1e400, "ConsentSet": 1, "small": -1e400, "IsWeRated": 0})",
         {"big", "small"}},
        {"5,000 digits", R"({"AdsPopUp": 1, "ConsentSet": 1, "IsWeRated": 0, "n": )" + std::string(5000, '9') + "}",
         {"n"}},
        {"a lone high surrogate key", R"({"AdsPopUp": 1, "\ud800": 1, "ConsentSet": 1, "IsWeRated": 0})",
         {R"(\\ud800)"}},
        {"a lone low surrogate key", R"({"AdsPopUp": 1, "ConsentSet": 1, "a\udc00": 5, "IsWeRated": 0})",
         {R"(a\\udc00)"}},
        {"a key of bytes that are not UTF-8", "{\"AdsPopUp\": 1, \"k\xff\": 1, \"ConsentSet\": 1, \"IsWeRated\": 0}",
         {"k\\xff"}},
        {"a lone surrogate value", R"({"AdsPopUp": 1, "ConsentSet": 1, "s": "\ud800x", "IsWeRated": 0})", {"s"}},
        {"a surrogate pair is text", R"({"AdsPopUp": 1, "\ud83d\ude97": "car", "ConsentSet": 1, "IsWeRated": 0})",
         {"\xF0\x9F\x9A\x97"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder data;
        data.Write("prefs.json", c.text);
        log.errors.clear();
        {
            const PrefsStore store(data.path());
            // The fallback of -1 is not among the stored values, so a missing key cannot pass for
            // a stored 0 or 1.
            EXPECT_EQ(store.Get("AdsPopUp", -1), 1);
            EXPECT_EQ(store.Get("IsWeRated", -1), 0);
            // In the first three cases ConsentSet is itself the bad entry and may be missing. In
            // the others it is good and has to keep its value.
            if (c.badKeys[0] != "ConsentSet") {
                EXPECT_EQ(store.Get("ConsentSet", -1), 1);  // not a first run again
            }
            // One line per bad entry, naming its key and the copy.
            ASSERT_EQ(log.errors.size(), c.badKeys.size());
            // The count was asserted first, so indexing the lines is within range here.
            for (std::size_t i = 0; i < c.badKeys.size(); ++i) {
                EXPECT_FALSE(store.Has(c.badKeys[i]));
                EXPECT_NE(log.errors[i].find("\"" + c.badKeys[i] + "\""), std::string::npos) << log.errors[i];
                EXPECT_NE(log.errors[i].find("prefs.json.broken-1"), std::string::npos) << log.errors[i];
            }
        }
        // The copy is the whole original file, good entries included, not just the entries that
        // were refused.
        EXPECT_EQ(data.Read("prefs.json.broken-1"), c.text);
        // The file now holds the good keys only, so the next launch is quiet and copies nothing.
        log.errors.clear();
        // Opening the first store already rewrote the file. Nothing was set in between, so this
        // launch reads what the repair left.
        const PrefsStore next(data.path());
        EXPECT_EQ(next.Get("AdsPopUp", -1), 1);
        EXPECT_EQ(next.Get("IsWeRated", -1), 0);
        EXPECT_TRUE(log.errors.empty());
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json.broken-2"));
    }
}

TEST_F(PrefsTest, StoresThatCannotBeReadAtAllAreSetAsideUnread) {
    // A folder where the file should be.
    std::filesystem::create_directory(folder / "prefs.json");
    {
        // Opening a folder as if it were the store must neither throw nor stop the launch: the
        // store starts empty and the folder is moved out of the way.
        const PrefsStore store(folder.path());
        EXPECT_TRUE(store.values().empty());
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json.broken-1"));

    // 300 MB (sparse: nothing is written), far above the cap: set aside at
    // once, never read into memory.
    {
        // Starts as valid JSON and is then stretched, so the size is the reason for setting it
        // aside that the error line has to name.
        std::ofstream(folder / "prefs.json") << "{}";
        std::filesystem::resize_file(folder / "prefs.json", 300u * 1024u * 1024u);
    }
    log.errors.clear();
    // Taken just before the store opens. Reading the file whole would push the peak up by about
    // 300 MiB, well past the 64 MiB allowed below.
    const long peakBefore = PeakResidentKiB();
    PrefsStore store(folder.path());
    EXPECT_LT(PeakResidentKiB() - peakBefore, 64 * 1024);  // far less than the file's 300 MiB
    EXPECT_TRUE(store.values().empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("larger than 1 MiB"), std::string::npos) << log.errors[0];
    // The folder from the first part took number 1. The unchanged size shows that the file was
    // moved aside whole, not cut down to the cap.
    EXPECT_EQ(std::filesystem::file_size(folder / "prefs.json.broken-2"), 300u * 1024u * 1024u);
    store.Set("car", 1);
    EXPECT_EQ(PrefsStore(folder.path()).Get("car"), 1);
}

TEST_F(PrefsTest, LeftoversOfKilledWritesAreRemovedOnOpen) {
    // A launch still writing holds the lock of its temporary file.
    int ready[2];
    // Made before the fork so that both processes share it: the child reports through it that its
    // lock is in place.
    ASSERT_EQ(::pipe(ready), 0);
    const std::filesystem::path writing = folder / "prefs.json.tmp-writing";
    const pid_t writer = ::fork();
    if (writer == 0) {
        // From here to _exit this is the child. It leaves by _exit, so it never runs the rest of
        // the test or the parent's cleanup.
        const int fd = ::open(writing.c_str(), O_WRONLY | O_CREAT, 0644);
        // The kernel drops this lock when the process dies, even by SIGKILL. That makes it a
        // better sign of a live writer than a process id in a name.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        // Sent after the lock is taken. Sent earlier, the parent could open the store while the
        // file was still unlocked and see it removed.
        if (::write(ready[1], "x", 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(writer, 0);
    char byte = 0;
    // Blocks until the child holds its lock, so the test does not depend on how fast the child
    // starts.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);

    // Nobody holds these, whatever process ids their names carry: the
    // parent of these tests runs, and its id may come back to a new process.
    const std::string running = std::to_string(::getppid());
    folder.Write("prefs.json", R"({"car": 2})");
    folder.Write("prefs.json.tmp-" + running, R"({"car": 3)");
    // Even this process's own id in the name does not protect a file: nobody holds a lock on it.
    folder.Write("prefs.json.tmp-" + std::to_string(::getpid()), "{");
    folder.Write("prefs.json.tmp-garbage", "");
    // A temporary file of another store. Its name does not begin with prefs.json, so the clean-up
    // has to leave it alone.
    folder.Write("other.json.tmp-1", "");

    // The clean-up is part of opening the store, so all the checks on files below follow from this
    // one line.
    const PrefsStore store(folder.path());
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    // The value comes from prefs.json itself. The 3 in the leftover was never renamed into place
    // and does not count.
    EXPECT_EQ(store.Get("car"), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / ("prefs.json.tmp-" + running)));
    EXPECT_FALSE(std::filesystem::exists(folder / ("prefs.json.tmp-" + std::to_string(::getpid()))));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp-garbage"));
    EXPECT_TRUE(std::filesystem::exists(writing));  // a launch still writing
    EXPECT_TRUE(std::filesystem::exists(folder / "other.json.tmp-1"));
    EXPECT_TRUE(log.errors.empty());

    // Once that launch is gone, its file is a leftover like the others.
    EXPECT_EQ(engine::AtomicFile::RemoveLeftovers(store.file()), 1);
    // The killed child was waited for, so its lock is gone. The count of 1 is this file; the other
    // store's temporary file is again not included.
    EXPECT_FALSE(std::filesystem::exists(writing));
}

TEST_F(PrefsTest, ValuesNestedDeepAreBadEntriesNotACrash) {
    const int deep = 100000;
    // A reader that calls itself for each level would need 100,000 nested calls here and could run
    // out of stack.
    const std::string list = std::string(deep, '[') + std::string(deep, ']');
    std::string object;
    for (int i = 0; i < deep; ++i) object += "{\"a\":";
    // The innermost value is 1, with one closing brace for each opened object, so the text is
    // valid JSON however deep it is.
    object += "1" + std::string(deep, '}');
    const struct {
        const char* what;
        std::string text;
        bool setAside;  // the whole file is unreadable
    } cases[] = {
        {"a list 100,000 deep", R"({"ConsentSet": 1, "deep": )" + list + "}", false},
        {"objects 100,000 deep", R"({"ConsentSet": 1, "deep": )" + object + "}", false},
        {"deep, then a good key", R"({"deep": )" + list + R"(, "ConsentSet": 1})", false},
        {"the whole file a deep list", list, true},
        {"deep and never closed", R"({"ConsentSet": 1, "deep": )" + std::string(deep, '['), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder data;
        data.Write("prefs.json", c.text);
        log.errors.clear();
        {
            const PrefsStore store(data.path());
            // A deep value that is properly closed costs its own key alone, whether the good key
            // stands before or after it. If the whole file is unreadable, the fallback comes back.
            EXPECT_EQ(store.Get("ConsentSet", -1), c.setAside ? -1 : 1);
            EXPECT_FALSE(store.Has("deep"));
            ASSERT_EQ(log.errors.size(), 1u);
            // The value is at least 100,000 characters long, so a short line shows that it was cut
            // and not printed whole.
            EXPECT_LT(log.errors[0].size(), 300u) << log.errors[0];
            if (!c.setAside) {
                // The text ends in "(a" because the line goes on to describe the nested value in
                // words.
                EXPECT_NE(log.errors[0].find("\"deep\" is not a whole number (a"), std::string::npos) << log.errors[0];
            }
        }
        EXPECT_EQ(data.Read("prefs.json.broken-1"), c.text);
        log.errors.clear();
        // For the cases that are set aside there is no key to find, so the fallback comes back
        // again, this time without an error.
        EXPECT_EQ(PrefsStore(data.path()).Get("ConsentSet", -1), c.setAside ? -1 : 1);
        EXPECT_TRUE(log.errors.empty());  // the next launch is quiet
    }
}

TEST_F(PrefsTest, TheStoreIsNeverSavedLargerThanItsReaderTakes) {
    // A store, written compactly by some other hand, just under the cap:
    // saved as this store writes it, it would be over.
    std::string text = R"({"ConsentSet":1)";
    // Counts ConsentSet, and each key added below raises it. The 40 bytes kept free in the loop
    // leave room for one more entry and the closing brace.
    int keys = 1;
    while (text.size() + 40 < PrefsStore::kMaxBytes) text += ",\"key" + std::to_string(keys++) + "\":1";
    text += "}";
    folder.Write("prefs.json", text);
    {
        PrefsStore store(folder.path());
        // All keys load, so the file itself is within the cap; the refusal below comes from the
        // size of the text to be saved.
        ASSERT_EQ(store.values().size(), static_cast<std::size_t>(keys));
        // One changed value makes the store write all its keys again in its own, longer layout.
        // That would pass the cap, so the save is refused and the old file stays.
        store.Set("ConsentSet", 0);
        EXPECT_TRUE(log.HasError("larger than 1 MiB")) << (log.errors.empty() ? "" : log.errors[0]);
        EXPECT_EQ(store.Get("ConsentSet"), 0);  // kept for the rest of the run
    }
    // The next launch reads every key of the last file it could take.
    log.errors.clear();
    const PrefsStore next(folder.path());
    EXPECT_EQ(next.values().size(), static_cast<std::size_t>(keys));
    // The file still holds the 1 from before the refused save. The 0 was in the memory of the last
    // run alone.
    EXPECT_EQ(next.Get("ConsentSet", -1), 1);
    EXPECT_TRUE(log.errors.empty());

    // Whatever is saved opens again, right up to the cap (a small one here).
    constexpr std::uintmax_t kCap = 300;
    test::TempFolder small;
    std::uintmax_t largest = 0;
    // Notes the size of each text the store hands over and then saves it as usual. It writes to
    // `largest` by reference, so that variable has to outlive the store.
    const auto measuring = [&](const std::filesystem::path& file, const std::string& saved, std::string& error) {
        largest = std::max<std::uintmax_t>(largest, saved.size());
        return engine::AtomicFile::Write(file, saved, error);
    };
    PrefsStore store(small.path(), measuring, kCap);
    // Even without spaces, ten entries like "k0":0 with a comma take 70 bytes and thirty like
    // "k10":10 take 270. That is 340 in all, so the 300 are passed along the way.
    for (int i = 0; i < 40; ++i) store.Set("k" + std::to_string(i), i);
    EXPECT_LE(largest, kCap);
    // The largest text came within 30 bytes of the cap, so the limit is really used and saving did
    // not stop much too early.
    EXPECT_GT(largest, kCap - 30);
    // Needs the same cap as the store that wrote the file. The empty writer argument leaves the
    // normal way of saving in place.
    const PrefsStore reopened(small.path(), {}, kCap);
    EXPECT_FALSE(reopened.values().empty());
    EXPECT_FALSE(log.HasError("cannot be read"));
}

TEST_F(PrefsTest, OnlyTheNewestSetAsideCopiesAreKept) {
    // The highest number in the folder is 7, so the copies of the six launches get 8 to 13: the
    // numbering goes on from what is there.
    folder.Write("prefs.json.broken-7", "from an older version");
    folder.Write("prefs.json.broken-x", "not one of ours");
    for (int launch = 1; launch <= 6; ++launch) {
        // Every other launch finds a bad entry, the others a file that is not JSON.
        const std::string text = launch % 2 == 0 ? R"({"car": 1, "bad": 1.5, "n": )" + std::to_string(launch) + "}" : "{";
        folder.Write("prefs.json", text);
        const PrefsStore store(folder.path());
        // Read at once, while the copy is still among the newest: launch 1 makes number 8, which
        // later launches remove again.
        EXPECT_EQ(folder.Read("prefs.json.broken-" + std::to_string(7 + launch)), text);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // A folder is listed in no particular order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // Three numbered copies remain, 11 to 13. The name ending in x has no number, so it is neither
    // counted nor removed. The sixth launch had one good key, so prefs.json is there too.
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.json", "prefs.json.broken-11", "prefs.json.broken-12",
                                               "prefs.json.broken-13", "prefs.json.broken-x"}));
}

TEST_F(PrefsTest, ErrorLinesShowKeysAndValuesEscapedAndShort) {
    // Half a megabyte stays under the 1 MiB cap, so the file is read and the long key reaches the
    // error line.
    const std::string longKey(500 * 1024, 'k');
    const struct {
        const char* what;
        std::string text;
        // The fragments are raw strings: the escapes in them are real backslashes, which is how
        // the line has to spell a NUL or a line break.
        std::string shown;  // in the line
    } cases[] = {
        {"a key with a NUL and a line break", R"({"a\u0000b\nc": "x"})", R"(the value of "a\x00b\nc" is)"},
        {"a 500 KB key", "{\"" + longKey + "\": true}", "the value of \"kkkk"},
        {"a 500 KB string value", R"({"s": ")" + longKey + "\"}", "(\"kkkk"},
        {"a 100-digit float", R"({"f": 1.)" + std::string(100, '5') + "}", "(1.555"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder data;
        data.Write("prefs.json", c.text);
        log.errors.clear();
        const PrefsStore store(data.path());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(c.shown), std::string::npos) << log.errors[0];
        EXPECT_LT(log.errors[0].size(), 300u);
        // A raw NUL could cut the line short for whoever reads it as C text, and a raw line break
        // would split it in two.
        EXPECT_EQ(log.errors[0].find('\0'), std::string::npos);
        EXPECT_EQ(log.errors[0].find('\n'), std::string::npos);
    }
}

TEST_F(PrefsTest, FacadeUsesTheEnginesStoreAndTracesWrites) {
    std::vector<nlohmann::json> trace;
    // The listener keeps a reference to the local vector. It is taken off again below, before that
    // vector goes away.
    engine::Trace::SetListener([&](const nlohmann::json& line) {
        if (line["kind"] == "prefs") trace.push_back(line);
    });
    {
        auto config = test::TestConfig();
        config.dataDir = (folder / "new" / "data").string();  // made when missing
        // The engine lives in this block alone. It is gone before the folder is read back, so the
        // last value has to come from disk.
        engine::Engine engine(config);
        engine::Prefs::SetInt("car", 4);
        engine::Prefs::DeleteKey("car");
        engine::Prefs::SetInt("stars", 9);
        EXPECT_FALSE(engine::Prefs::HasKey("car"));
    }
    engine::Trace::SetListener({});
    // One line for each of the two sets and one for the delete. HasKey changes nothing and leaves
    // no trace.
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0]["key"], "car");
    EXPECT_EQ(trace[0]["value"], 4);
    // A delete is traced with null as its value, which tells it apart from setting a key to 0.
    EXPECT_TRUE(trace[1]["value"].is_null());
    EXPECT_EQ(PrefsStore(folder / "new" / "data").Get("stars"), 9);

    // An engine without its own systems has no store: defaults, one error line each.
    engine::EngineConfig bare = test::TestConfig();
    // The facade can be called without a store behind it: it returns the caller's fallback and
    // logs, so a call this early must not crash.
    bare.installSystems = false;
    engine::Engine engine(bare);
    EXPECT_EQ(engine::Prefs::GetInt("stars", -1), -1);
    // GetInt is the one call made here. The count also shows that the first engine ran without an
    // error.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PrefsTest, TheCopyNumberNeverWrapsAndTheNewCopyIsKept) {
    // The largest 64-bit value, 18446744073709551615. Adding 1 to it would wrap to 0, and the new
    // copy would then look like the oldest one.
    const std::string top = std::to_string(std::numeric_limits<std::uint64_t>::max());
    const std::string belowTop = std::to_string(std::numeric_limits<std::uint64_t>::max() - 1);
    folder.Write("prefs.json.broken-" + belowTop, "older");
    folder.Write("prefs.json.broken-" + top, "newest");
    folder.Write("prefs.json.broken-007", "not a name the store writes");
    // One bad entry is enough to make the store set a copy aside, which is what calls for a new
    // number.
    const std::string text = R"({"ConsentSet": 1, "bad": 1.5})";
    folder.Write("prefs.json", text);
    {
        const PrefsStore store(folder.path());
        EXPECT_EQ(store.Get("ConsentSet", -1), 1);
    }
    // Numbered again from 1, oldest first; the new copy comes last, nothing is lost.
    EXPECT_EQ(folder.Read("prefs.json.broken-1"), "older");
    // The two old copies keep their order, 1 and 2, and the new one becomes 3. If the order were
    // lost, a later clean-up by number could remove the wrong copy.
    EXPECT_EQ(folder.Read("prefs.json.broken-2"), "newest");
    EXPECT_EQ(folder.Read("prefs.json.broken-3"), text);
    // Leading zeros do not count as a number of the store, so this file is neither renamed nor
    // removed.
    EXPECT_EQ(folder.Read("prefs.json.broken-007"), "not a name the store writes");
    EXPECT_FALSE(std::filesystem::exists(folder / ("prefs.json.broken-" + top)));
    ASSERT_EQ(log.errors.size(), 1u);
    // The line names the number after renumbering, so whoever follows it finds the file.
    EXPECT_NE(log.errors[0].find("prefs.json.broken-3"), std::string::npos) << log.errors[0];
}

TEST_F(PrefsTest, ASaveThatKeepsFailingIsOneLineAMinuteWithHowManyFailed) {
    // Fails without touching the disk and gives the same reason each time, so the lines differ
    // just in their count.
    const auto failing = [](const std::filesystem::path&, const std::string&, std::string& error) {
        error = "Read-only file system";
        return false;
    };
    // The pause between lines is measured on the game's clock, which is static, so it has to start
    // at zero for the times below to hold.
    engine::Time::Reset();
    PrefsStore store(folder.path(), failing);
    // 600 saves over 300 s of the game's clock.
    for (int i = 0; i < 600; ++i) {
        // The save comes before the clock moves, so save i happens at i * 0.5 s: save 120 at 60 s,
        // and the last one at 299.5 s, just too early for a sixth line.
        store.Set("n", i);
        engine::Time::BeginFrame(0.5);
    }
    ASSERT_EQ(log.errors.size(), 5u);  // at 0, 60, 120, 180 and 240 s
    for (const std::string& line : log.errors) {
        EXPECT_NE(line.find("Prefs: cannot save " + (folder / "prefs.json").string() + " (Read-only file system)"),
                  std::string::npos)
            << line;
    }
    EXPECT_EQ(log.errors[0].find("times since"), std::string::npos) << log.errors[0];
    // Counts the failures after the first line up to and including this one: saves 1 to 120 make
    // 120.
    EXPECT_NE(log.errors[1].find("(120 times since the last such line)"), std::string::npos) << log.errors[1];
    EXPECT_EQ(store.Get("n"), 599);  // the values stay in memory
    // Puts the shared clock back, so that a later test does not start 300 seconds in.
    engine::Time::Reset();
}
