// Every picture of the game rasterises to the same pixels every time, also
// when several threads rasterise at once (as the picture cache does): a
// rasteriser that reads memory it never wrote gives different pictures of
// the same game state from run to run.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlHandles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> ContentPictures() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/sprites")) {
        if (entry.path().extension() == ".svg") paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The pixels of one rasterisation at the given size, empty when it failed.
std::vector<Uint8> Rasterise(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return {};
    const engine::SurfacePtr surface(IMG_LoadSizedSVG_RW(file, width, height));
    SDL_RWclose(file);
    if (!surface) return {};
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    return {pixels, pixels + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h};
}

TEST(SvgSameEveryTime, NoPictureHasADashedStrokeTheRasteriserDrawsFromUnwrittenMemory) {
    // SDL_image's nanosvg expands the last dash of a stroke-dasharray outline
    // without working out its directions: tools/art/dashes.py writes the
    // dashes as plain strokes instead.
    const std::vector<std::string> pictures = ContentPictures();
    ASSERT_FALSE(pictures.empty());
    for (const std::string& path : pictures) {
        EXPECT_EQ(ReadFile(path).find("stroke-dasharray"), std::string::npos) << path;
    }
}

TEST(SvgSameEveryTime, PicturesRasterisedOnSeveralThreadsAtOnceAreByteEqual) {
    constexpr int kThreads = 6;
    constexpr int kRounds = 3;
    for (const std::string& path : ContentPictures()) {
        // A size that is not the native one, as on a phone's screen.
        std::vector<std::vector<Uint8>> results(kThreads * kRounds);
        for (int round = 0; round < kRounds; ++round) {
            std::vector<std::thread> threads;
            for (int t = 0; t < kThreads; ++t) {
                const auto slot = static_cast<std::size_t>(round * kThreads + t);
                threads.emplace_back([&, slot] { results[slot] = Rasterise(path, 184, 184); });
            }
            for (auto& thread : threads) thread.join();
        }
        ASSERT_FALSE(results[0].empty()) << path << ": " << SDL_GetError();
        int differing = 0;
        for (const auto& result : results) differing += result != results[0];
        EXPECT_EQ(differing, 0) << path << ": " << differing << " of " << results.size() << " rasterisations differ";
    }
}

}  // namespace
