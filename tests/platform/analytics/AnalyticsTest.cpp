// The analytics stand-in: events become lines of analytics.jsonl that later
// launches add to, and trace lines; an unwritable log costs one error line.
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/base/Trace.h"
#include "platform/time/Time.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

// A missing file gives an empty list. A line that is not whole JSON makes parse throw and fails
// the test, so reading a log this way also checks that no line was cut.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

engine::EngineConfig ConfigIn(const std::filesystem::path& folder) {
    engine::EngineConfig config = test::TestConfig();
    config.dataDir = folder.string();
    return config;
}

}  // namespace

TEST(AnalyticsTest, EventsAreAppendedAcrossLaunchesAndTraced) {
    test::TempFolder folder;
    std::vector<nlohmann::json> trace;
    // The listener refers to this test's local vector, so it is cleared again once both launches
    // are over, before the vector goes out of scope.
    engine::Trace::SetListener([&](const nlohmann::json& line) {
        if (line["kind"] == "analytics") trace.push_back(line);
    });
    {
        // The braces end the first engine before the second is built on the same folder, as one
        // launch follows another. Four lines at the end mean that the second launch added to the
        // file and did not start it over.
        engine::Engine first(ConfigIn(folder.path()));
        engine::Analytics::LogEvent("car_painted", "color", "red");
        engine::Analytics::LogEvent("stars", "count", 3);
    }
    {
        engine::Engine second(ConfigIn(folder.path()));
        engine::Analytics::LogEvent("wash_done");
        engine::Analytics::LogEvent("race", "seconds", 12.5);
    }
    engine::Trace::SetListener({});

    // Values keep their JSON type: text, whole number or fraction. An event logged by name alone
    // still has its key and value fields, both null.
    const std::vector<nlohmann::json> expected = {
        {{"name", "car_painted"}, {"key", "color"}, {"value", "red"}},
        {{"name", "stars"}, {"key", "count"}, {"value", 3}},
        {{"name", "wash_done"}, {"key", nullptr}, {"value", nullptr}},
        {{"name", "race"}, {"key", "seconds"}, {"value", 12.5}},
    };
    EXPECT_EQ(Lines(folder / "analytics.jsonl"), expected);
    ASSERT_EQ(trace.size(), expected.size());
    for (std::size_t i = 0; i < trace.size(); ++i) {
        // Compares these three fields and not the whole line, because a trace line also carries
        // others, such as its kind.
        for (const char* field : {"name", "key", "value"}) EXPECT_EQ(trace[i][field], expected[i][field]);
    }
}

TEST(AnalyticsTest, AnUnwritableLogCostsOneErrorLineAndTheEventsStillTrace) {
    test::TempFolder folder;
    // A directory can't be opened as a file for writing, so both events below fail to reach the
    // log.
    std::filesystem::create_directory(folder / "analytics.jsonl");  // a folder where the file should be
    test::LogCapture log;
    int traced = 0;
    engine::Trace::SetListener([&](const nlohmann::json& line) { traced += line["kind"] == "analytics"; });
    engine::AnalyticsLog analytics(folder.path());
    analytics.Append("a", nullptr, nullptr);
    analytics.Append("b", "k", "v");
    engine::Trace::SetListener({});
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasError((folder / "analytics.jsonl").string() + " ("));
    // Both events are traced although neither could be written, so tracing must not depend on the
    // write.
    EXPECT_EQ(traced, 2);
}

TEST(AnalyticsTest, TheLogRotatesAtItsCapAndKeepsTheNewestEvents) {
    test::TempFolder folder;
    const std::filesystem::path file = folder / engine::AnalyticsLog::kFileName;
    const std::filesystem::path older = folder / engine::AnalyticsLog::kOlderFileName;
    // A launch before this one left a nearly full file.
    std::string earlier;
    while (earlier.size() + 100 < engine::AnalyticsLog::kMaxBytes) earlier += "{\"name\":\"old\"}\n";
    // The loop stops once 100 bytes or less are left below the cap. That is room for about two
    // events, so the rotation has to have happened by the time n is 10.
    folder.Write(engine::AnalyticsLog::kFileName, earlier);
    engine::AnalyticsLog log(folder.path());
    // Its first rotation comes after a few events; 15,000 events (about
    // 40 bytes each) fill the file twice more.
    int n = 0;
    for (; n < 15000; ++n) {
        log.Append("loop", "n", n);
        if (n == 10) {
            EXPECT_TRUE(std::filesystem::exists(older));
        }
    }
    // The cap holds for each part by itself, so the two files together may take up to twice
    // kMaxBytes.
    EXPECT_LE(std::filesystem::file_size(file), engine::AnalyticsLog::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(older), engine::AnalyticsLog::kMaxBytes);
    // The newest event is the last line, and the two parts hold a run of
    // the newest events without a gap.
    const auto newest = Lines(file);
    ASSERT_FALSE(newest.empty());
    // After the loop n is 15000, so the last event logged carries 14999.
    EXPECT_EQ(newest.back()["value"], n - 1);
    const auto before = Lines(older);
    ASSERT_FALSE(before.empty());
    // The older part's last number must be one below the first number in the current file; an
    // event lost or written twice at the rotation would break this.
    EXPECT_EQ(before.back()["value"].get<int>() + 1, newest.front()["value"].get<int>());
    EXPECT_GT(before.size() + newest.size(), 2000u);
}

TEST(AnalyticsTest, ALogFoundTooLargeKeepsOnlyItsNewestLinesWithinTheCap) {
    test::TempFolder folder;
    const std::filesystem::path older = folder / engine::AnalyticsLog::kOlderFileName;
    // 20 MB left by some other hand, its lines numbered.
    std::string huge;
    int lines = 0;
    while (huge.size() < 20u * 1024u * 1024u) huge += "{\"name\":\"old\",\"key\":\"n\",\"value\":" + std::to_string(lines++) + "}\n";
    folder.Write(engine::AnalyticsLog::kFileName, huge);
    engine::AnalyticsLog log(folder.path());
    // This single event must end up alone in a fresh file, while the tail of the huge one moves to
    // the older part.
    log.Append("new", nullptr, nullptr);

    EXPECT_LE(std::filesystem::file_size(older), engine::AnalyticsLog::kMaxBytes);
    const auto kept = Lines(older);  // every line whole (parses)
    ASSERT_FALSE(kept.empty());
    // The loop numbers its lines from 0, so lines - 1 is the last one written. Finding it here
    // shows that the cut took the oldest lines.
    EXPECT_EQ(kept.back()["value"], lines - 1);
    // The lines are about 40 bytes long, so dropping the one that the cut runs through costs less
    // than 100 bytes. A smaller file would mean that lines which still fitted were thrown away.
    EXPECT_GT(std::filesystem::file_size(older), engine::AnalyticsLog::kMaxBytes - 100);
    const auto now = Lines(log.file());
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]["name"], "new");
}

TEST(AnalyticsTest, ANewEventAlwaysStartsItsOwnLine) {
    const struct {
        const char* what;
        std::string before;
    } cases[] = {
        {"garbage without a line end", "\x01garbage"},
        {"an event cut short", "{\"name\":\"old\",\"ke"},
        {"a whole line", "{\"name\":\"old\"}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        folder.Write(engine::AnalyticsLog::kFileName, c.before);
        {
            engine::AnalyticsLog log(folder.path());
            log.Append("first", nullptr, nullptr);
            log.Append("second", "k", 2);
        }
        // Read as plain text, not through Lines, because in the first two cases the old content is
        // not valid JSON and parse would throw.
        std::ifstream in(folder / engine::AnalyticsLog::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // The old content and two events make three lines in each case. Content that already ends
        // its line must not get a second line end, which would show up here as an empty fourth
        // line.
        ASSERT_EQ(lines.size(), 3u);
        // getline drops the line end, so it is put back before comparing. The old bytes must be
        // kept as they were, with at most a line end added.
        EXPECT_EQ(lines[0] + "\n", c.before.back() == '\n' ? c.before : c.before + "\n");
        EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "first");
        EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "second");
    }
}

TEST(AnalyticsTest, WhenTheOlderPartCannotBeKeptTheCapHoldsAndTheLineNamesThatFile) {
    test::TempFolder folder;
    const std::filesystem::path file = folder / engine::AnalyticsLog::kFileName;
    std::filesystem::create_directory(folder / engine::AnalyticsLog::kOlderFileName);  // a folder where it should go
    test::LogCapture lines;
    // The clock is shared by the whole process, so it is reset here and again at the end to keep
    // this test's 300 seconds apart from other tests.
    engine::Time::Reset();
    engine::AnalyticsLog log(folder.path());
    // 30,000 events of about 40 bytes: the file would pass its cap four times.
    std::uintmax_t largest = 0;
    for (int n = 0; n < 30000; ++n) {
        log.Append("loop", "n", n);
        // Measured after every append, since a file that passed the cap and was then cut back
        // would look right at the end.
        largest = std::max(largest, std::filesystem::file_size(file));
        // There is no engine to run frames here, so the test moves the clock itself; the limit on
        // error lines below is counted in this time.
        engine::Time::BeginFrame(0.01);  // 300 s in all
    }
    EXPECT_LE(largest, engine::AnalyticsLog::kMaxBytes);
    EXPECT_EQ(Lines(file).back()["value"], 29999);  // the newest events are kept
    ASSERT_FALSE(lines.errors.empty());
    // The last append comes at 299.99 s, so with a minute between them the lines could fall at
    // about 0, 60, 120, 180 and 240 s, which makes five.
    EXPECT_LE(lines.errors.size(), 5u);  // one a minute at most
    const std::string older = (folder / engine::AnalyticsLog::kOlderFileName).string();
    // The path and the bracket after it must be those of the older file, the one that could not be
    // written, and not those of the log itself.
    for (const std::string& line : lines.errors) EXPECT_NE(line.find(older + " ("), std::string::npos) << line;
    engine::Time::Reset();
}
