/*
 * Backs the test doubles with one process-wide journal, a log collector and an engine
 * configuration that gives each test its own data folder. Components append their steps to the
 * journal, so a test can check order across objects. Nothing here empties it, so entries from an
 * earlier engine or test in the same process stay until a caller clears them.
 */
#include "support/Probe.h"

#include "platform/ads/AdsSystem.h"
#include "platform/analytics/AnalyticsSystem.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/Engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Describe(engine::ClassBuilder<Probe>& c) {
    c.Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("point", &Probe::point)
        .Field("tint", &Probe::tint)
        .Field("other", &Probe::other)
        .Field("otherProbe", &Probe::otherProbe)
        .Field("list", &Probe::list)
        .Field("numbers", &Probe::numbers)
        .Field("templateRef", &Probe::templateRef);
    // The counters and last-received values are not registered; they are results for the tests to
    // read.
    c.Method("Ping", &Probe::Ping)
        .Method("TakeInt", &Probe::TakeInt)
        .Method("TakeFloat", &Probe::TakeFloat)
        .Method("TakeBool", &Probe::TakeBool)
        .Method("TakeString", &Probe::TakeString)
        .Method("TakeObject", &Probe::TakeObject);
}

void Toucher::OnTriggerEnter2D(engine::Collider2D* other) {
    Note("Trigger:" + other->gameObject()->name());
}

void RegisterTestComponents() {
    engine::ClassRegistry::Register<Toucher>("Toucher");
    engine::ClassRegistry::Register<Probe>("Probe");
    engine::ClassRegistry::Register<Echo>("Echo");
}

// errors and infos are declared before sink_, so both exist before the sink can be called and
// outlive its handle. Every level other than Error lands in infos.
LogCapture::LogCapture()
    : sink_(engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
          (level == engine::Log::Level::Error ? errors : infos).emplace_back(text);
      })) {}

// Case-sensitive substring match; an empty part matches as soon as one error has been captured.
bool LogCapture::HasError(const std::string& part) const {
    for (const auto& e : errors) {
        if (e.find(part) != std::string::npos) return true;
    }
    return false;
}

std::filesystem::path TestDataRoot() {
    // Removed when the test program ends, so runs leave nothing in /tmp.
    struct Root {
        // The process id keeps test programs running at the same time out of each other's folders.
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("carmakeover-tests-" + std::to_string(::getpid()));
        ~Root() {
            std::error_code ec;
            // The error_code overload reports failure without throwing, since an exception leaving
            // a destructor would end the program.
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Root root;
    return root.path;
}

engine::EngineConfig TestConfig() {
    engine::EngineConfig config;
    config.contentDir = TEST_CONTENT_DIR;
    // One data folder per test: engines made in the same test share it, like relaunches.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Gives "WashTest.SomeName" inside a test, and "outside" when none is running.
    const std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "outside";
    config.dataDir = (TestDataRoot() / name).string();
    // The stand-ins of the ad network and the analytics service, as the program wires them.
    config.addServices = [](engine::Engine& engine) {
        // The folder is read from the engine when the services are added, so a dataDir changed
        // after this call is respected.
        engine.AdoptSystem(std::make_unique<engine::AnalyticsSystem>(engine.config().dataDir));
        engine.AdoptSystem(std::make_unique<engine::AdsSystem>());
    };
    return config;
}

}  // namespace test
