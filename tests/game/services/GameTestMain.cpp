// The game tests' own start: the shared one, plus the game's service classes.
#include "game/services/ServicesComponents.h"
#include "platform/base/Log.h"
#include "platform/objects/EngineComponents.h"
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
