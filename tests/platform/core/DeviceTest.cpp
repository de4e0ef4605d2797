// The device: opened addresses reach the backend and the trace, quitting is
// traced once, and every engine starts from a fresh device.
#include "platform/base/Trace.h"
#include "platform/device/Device.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using engine::Device;

namespace {

// Collects the url and quit lines of the trace while a test runs; other kinds are dropped, so the
// tests can count lines exactly.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener holds a pointer to this fixture and is set on the class, not on an engine,
        // so TearDown has to clear it before the fixture is gone.
        engine::Trace::SetListener([this](const nlohmann::json& line) {
            if (line["kind"] == "url" || line["kind"] == "quit") trace.push_back(line);
        });
    }
    void TearDown() override { engine::Trace::SetListener({}); }

    engine::EngineConfig Config() const {
        engine::EngineConfig config = test::TestConfig();
        config.dataDir = data.path().string();
        return config;
    }

    test::TempFolder data;
    std::vector<nlohmann::json> trace;
};

}  // namespace

TEST_F(DeviceTest, OpenedAddressesAreTracedAndReachTheHandler) {
    engine::Engine engine(Config());
    Device::OpenURL("https://example.org/a");  // no handler yet: traced only
    std::vector<std::string> opened;
    Device::SetUrlHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Device::OpenURL("market://details?id=car");
    // The handler heard the second address alone, while the trace below holds both in the order
    // they were opened.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=car"});
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0]["url"], "https://example.org/a");
    EXPECT_EQ(trace[1]["url"], "market://details?id=car");
}

TEST_F(DeviceTest, QuitIsRequestedAndTracedOnce) {
    engine::Engine engine(Config());
    EXPECT_FALSE(Device::QuitRequested());
    Device::Quit();
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0]["kind"], "quit");
}

TEST_F(DeviceTest, ANewEngineStartsFromAFreshDevice) {
    // Declared outside the block because the handler keeps a reference to it and the last check
    // reads it after the first engine has ended.
    int handled = 0;
    {
        engine::Engine first(Config());
        // Flipped rather than set to a fixed value, so the change is real whether or not the
        // machine has a network.
        Device::SetOnline(!Device::IsOnline());
        Device::SetNeverSleep(true);
        Device::SetUrlHandler([&](const std::string&) {
            ++handled;
            return true;
        });
        Device::Quit();
    }
    // The first engine is destroyed at the end of the block above, so the two do not overlap.
    engine::Engine second(Config());
    EXPECT_EQ(Device::IsOnline(), Device::DetectNetwork());
    EXPECT_FALSE(Device::NeverSleep());
    EXPECT_FALSE(Device::QuitRequested());
    Device::OpenURL("https://example.org");
    EXPECT_EQ(handled, 0);
}
