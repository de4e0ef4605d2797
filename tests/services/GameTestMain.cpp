// The game tests' own start: the shared one, plus the game's service classes.
#include "platform/core/EngineComponents.h"
#include "platform/core/Log.h"
#include "services/ServicesComponents.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <filesystem>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetConsole(false);
    engine::RegisterEngineComponents();
    test::RegisterTestComponents();
    RegisterServicesComponents();
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(test::TestDataRoot(), ec);
    return result;
}
