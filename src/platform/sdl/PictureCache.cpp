#include "platform/sdl/PictureCache.h"

#include "platform/base/Log.h"

#include <SDL.h>

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {
namespace {

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && std::equal(t.rbegin(), t.rend(), s.rbegin(),
                                              [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Raster sides go up in steps of 8 pixels.
int RasterSide(float pixels) {
    // Clamped while still a float: a picture scaled by 1e39 (or NaN) must not
    // reach the conversion to int.
    const float bounded = std::clamp(std::isnan(pixels) ? 1.0f : pixels, 1.0f, static_cast<float>(PictureCache::kMaxSide));
    const int side = static_cast<int>(std::ceil(bounded - 1e-3f));
    return std::clamp((side + 7) / 8 * 8, 8, PictureCache::kMaxSide);
}

// A texture is rasterised again only when drawn this much larger than it
// is: a picture that grows in an animation is rasterised a few times, not
// on every frame.
constexpr float kGrowth = 1.25f;

// Pictures of more pixels than this are cut into bands of about this many.
constexpr long long kBandPixels = 128 * 1024;

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode scale) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), scale);
    }
    return texture;
}

// The pixels pictures are kept in. The renderers draw ARGB8888 fastest
// (the software renderer's blending paths are for it); a web page's WebGL
// takes the rasteriser's own byte order (RGBA, ABGR8888 as a word) as it
// is, so there the picture is not converted twice (into ARGB8888 here, and
// back when its texture is made).
#if defined(__EMSCRIPTEN__)
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ABGR8888;
#else
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ARGB8888;
#endif

// Whether every pixel of rows [row0, row1) of a surface is opaque (either
// format has its alpha in the top byte of a pixel's word).
bool RowsOpaque(const SDL_Surface& surface, int row0, int row1) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 && surface.format->format != SDL_PIXELFORMAT_ABGR8888) {
        return false;
    }
    for (int y = std::max(row0, 0); y < std::min(row1, surface.h); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFFu) return false;
        }
    }
    return true;
}

// Runs on a worker thread: only SDL calls that touch no renderer.
SurfacePtr Rasterise(const std::string& path, int width, int height, std::string& error) {
    SurfacePtr surface;
    if (width == 0) {
        surface.reset(IMG_Load(path.c_str()));
    } else if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        surface.reset(IMG_LoadSizedSVG_RW(file, width, height));
        SDL_RWclose(file);
    }
    if (!surface) {
        error = std::string("it could not be loaded (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (surface->format->format != kPictureFormat) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), kPictureFormat, 0));
        if (converted) surface = std::move(converted);
    }
    return surface;
}

bool EveryPixelOpaque(const SurfacePtr& surface) { return surface && RowsOpaque(*surface, 0, surface->h); }

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(nullptr), textures_(kMaxTextures, kMaxPixels) {
    Attach(renderer);
}

void PictureCache::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    if (renderer_ == nullptr) return;
    // 8 x 8 cells, drawn with nearest scaling so the cells stay crisp.
    SurfacePtr checker(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    if (checker) {
        const Uint32 magenta = SDL_MapRGBA(checker->format, 255, 0, 255, 255);
        const Uint32 white = SDL_MapRGBA(checker->format, 255, 255, 255, 255);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(checker->pixels) + y * checker->pitch);
            for (int x = 0; x < 8; ++x) row[x] = ((x + y) % 2 == 0) ? magenta : white;
        }
        placeholder_ = MakeTexture(renderer_, checker.get(), SDL_ScaleModeNearest);
    }
}

void PictureCache::RunPending() {
    if (!pending_) return;
    const std::function<void()> task = std::move(pending_);
    pending_ = nullptr;
    task();
}

bool PictureCache::NeedsLoad(const Sprite& sprite, float drawWidth, float drawHeight, int& width, int& height) {
    const PictureInfo& picture = *sprite.info();
    if (picture.missing || picture.path.empty()) {
        ReportOnce(sprite, "it was not found");
        return false;
    }
    if (failed_.count(&picture) != 0) return false;
    const Entry* entry = textures_.Find(&picture);
    if (entry != nullptr && entry->png) return false;
    if (entry == nullptr && EndsWith(picture.path, ".png")) {
        width = height = 0;
        return true;
    }
    // Scale the native size uniformly until it covers the drawn size on both axes.
    const float nx = std::max(picture.nativeSize.x, 1.0f);
    const float ny = std::max(picture.nativeSize.y, 1.0f);
    const float scale = std::max(std::abs(drawWidth) / nx, std::abs(drawHeight) / ny);
    width = RasterSide(nx * scale);
    height = RasterSide(ny * scale);
    if (entry == nullptr) return true;
    if (width <= entry->width && height <= entry->height) return false;
    if (entry->width >= kMaxSide || entry->height >= kMaxSide) return false;
    // Larger than ever before: with some room to grow, never smaller than now.
    width = std::max(width, RasterSide(static_cast<float>(entry->width) * kGrowth));
    height = std::max(height, RasterSide(static_cast<float>(entry->height) * kGrowth));
    return true;
}

long long PictureCache::AddJob(const Sprite& sprite, float drawWidth, float drawHeight) {
    int width = 0;
    int height = 0;
    if (!NeedsLoad(sprite, drawWidth, drawHeight, width, height)) return 0;
    // A picture drawn several times in the frame is rasterised once, at its largest.
    auto same = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.sprite == sprite; });
    if (same == jobs_.end()) {
        Job job;
        job.sprite = sprite;
        job.width = width;
        job.height = height;
        jobs_.push_back(std::move(job));
        return static_cast<long long>(std::max(width, 1)) * std::max(height, 1);
    }
    same->width = std::max(same->width, width);
    same->height = std::max(same->height, height);
    return 0;
}

void PictureCache::Prepare(const DrawList& frame) {
    PrepareWhere(frame, [](std::size_t) { return true; });
}

bool PictureCache::Drawable(const DrawCommand& command) {
    const DrawPicture& p = command.picture;
    return command.kind == DrawCommand::Kind::Picture && p.sprite && p.color.a > 0.0f && p.size.x != 0.0f &&
           p.size.y != 0.0f;
}

void PictureCache::Defer(const DrawList& pictures) {
    deferred_.clear();
    scene_.clear();
    for (std::size_t i = pictures.size(); i-- > 0;) {
        const DrawCommand& command = pictures[i];
        if (command.kind != DrawCommand::Kind::Picture || !command.picture.sprite) continue;
        scene_.push_back(command.picture.sprite.info());
        if (command.picture.size.x == 0.0f || command.picture.size.y == 0.0f) continue;
        deferred_.push_back({command.picture.sprite, command.picture.size});
    }
    std::sort(scene_.begin(), scene_.end());
    releasePending_ = true;
}

void PictureCache::BeginFrame(const DrawList& frame) {
    textures_.NextFrame();
    if (!releasePending_) return;
    releasePending_ = false;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i].kind == DrawCommand::Kind::Picture && frame[i].picture.sprite) textures_.Find(frame[i].picture.sprite.info());
    }
    textures_.EraseUnused([this](const PictureInfo* picture, const Entry&) {
        return std::binary_search(scene_.begin(), scene_.end(), picture);
    });
}

void PictureCache::PrepareDeferred(long long pixels) {
    jobs_.clear();
    long long planned = 0;
    while (!deferred_.empty() && (jobs_.empty() || planned < pixels)) {
        if (textures_.cost() + static_cast<std::size_t>(planned) >= kMaxPixels) {
            deferred_.clear();  // no room left: the rest when they are shown
            break;
        }
        const Deferred next = deferred_.back();
        deferred_.pop_back();
        planned += AddJob(next.sprite, next.size.x, next.size.y);
    }
    RunJobs();
}

void PictureCache::RunJobs() {
    if (jobs_.empty()) return;

#if defined(__EMSCRIPTEN__)
    const std::size_t cores = 1;  // a web page has no threads: one core rasterises
#else
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
#endif
    std::atomic<std::size_t> next{0};
    std::mutex doneLock;
    std::condition_variable doneSignal;
    finished_.clear();
    // Reads the pictures drawn in bands and cuts the jobs into pieces.
    auto plan = [&] {
        tasks_.clear();
        for (std::size_t i = 0; i < jobs_.size(); ++i) PlanBands(jobs_[i], i, cores);
        // The largest pieces first, so that no core is left with a big one at the end.
        std::stable_sort(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) { return a.pixels > b.pixels; });
        for (Job& job : jobs_) job.opaque = job.bandCount > 0;  // until a band shows otherwise
        for (const Task& task : tasks_) ++jobs_[task.job].tasksLeft;
    };
    auto work = [&] {
        for (std::size_t i = next++; i < tasks_.size(); i = next++) {
            const Task& task = tasks_[i];
            Job& job = jobs_[task.job];
            bool failed = false;
            bool opaque = true;
            if (job.bandCount == 0) {
                job.surface = Rasterise(job.sprite.info()->path, job.width, job.height, job.error);
                job.opaque = EveryPixelOpaque(job.surface);
            } else if (std::string error; !job.bands.DrawRows(task.row0, task.row1, job.surface.get(), error)) {
                failed = true;
            } else {
                opaque = RowsOpaque(*job.surface, task.row0, task.row1);
            }
            const std::lock_guard<std::mutex> hold(doneLock);
            job.bandFailed = job.bandFailed || failed;
            job.opaque = job.opaque && opaque;
            if (--job.tasksLeft == 0) {
                finished_.push_back(task.job);
                doneSignal.notify_one();
            }
        }
    };
    std::vector<std::thread> threads;
    rasterisersStarted_ = 0;
    bool taskDone = false;
    std::mutex taskLock;
    std::condition_variable taskSignal;
    auto counted = [&] {
        ++rasterisersStarted_;
        work();
    };
    if (pending_ && cores > 1) {
        // This thread has a task to do first (making the renderer): a lead
        // thread reads and plans the pictures and rasterises them meanwhile
        // with a quarter of the cores, so as not to slow the driver's
        // start down; the other rasterisers join once the task is done.
        threads.emplace_back([&] {
            plan();
            std::vector<std::thread> others;
            const std::size_t workers = std::min(tasks_.size(), cores);
            rasterisers_ = workers;
            const std::size_t early = std::max<std::size_t>(1, cores / 4);
            others.reserve(workers);
            for (std::size_t i = 1; i < workers; ++i) {
                if (i < early) {
                    others.emplace_back(counted);
                    continue;
                }
                others.emplace_back([&] {
                    std::unique_lock<std::mutex> hold(taskLock);
                    taskSignal.wait(hold, [&] { return taskDone; });
                    hold.unlock();
                    counted();
                });
            }
            counted();
            for (auto& t : others) t.join();
        });
    } else {
        plan();
        const std::size_t workers = std::min(tasks_.size(), cores);
        rasterisers_ = std::max<std::size_t>(workers, 1);
        if (workers > 1) {
            threads.reserve(workers);
            for (std::size_t i = 0; i < workers; ++i) threads.emplace_back(counted);
        } else {
            counted();  // one piece, or one core: here, before the task
        }
    }
    RunPending();
    {
        const std::lock_guard<std::mutex> hold(taskLock);
        taskDone = true;
    }
    taskSignal.notify_all();
    if (threads.empty()) {
        for (Job& job : jobs_) Upload(job);
    } else {
        // This thread, the renderer's, makes each picture's texture as soon
        // as its last piece is done (and lets its pixels go), while the
        // others are still being drawn.
        for (std::size_t uploaded = 0; uploaded < jobs_.size();) {
            std::unique_lock<std::mutex> hold(doneLock);
            doneSignal.wait(hold, [this] { return !finished_.empty(); });
            ready_.swap(finished_);
            hold.unlock();
            for (const std::size_t job : ready_) Upload(jobs_[job]);
            uploaded += ready_.size();
            ready_.clear();
        }
        for (auto& t : threads) t.join();
    }
    jobs_.clear();
    tasks_.clear();
}

void PictureCache::Upload(Job& job) {
    if (job.bandFailed) {
        // A band failed: the whole picture once more, for its error.
        job.surface = Rasterise(job.sprite.info()->path, job.width, job.height, job.error);
        job.opaque = EveryPixelOpaque(job.surface);
    }
    Finish(job);
    job.surface.reset();  // its texture holds the pixels now
}

void PictureCache::PlanBands(Job& job, std::size_t index, std::size_t workers) {
    const long long pixels = static_cast<long long>(std::max(job.width, 1)) * std::max(job.height, 1);
    if (job.width == 0 || workers < 2 || pixels < kBandPixels) {
        tasks_.push_back({index, 0, 0, pixels});
        return;
    }
    std::ifstream in(job.sprite.info()->path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !job.bands.Open(text.str(), job.width, job.height)) {
        tasks_.push_back({index, 0, 0, pixels});
        return;
    }
    job.surface = job.bands.MakeTarget();
    if (!job.surface) {
        tasks_.push_back({index, 0, 0, pixels});
        return;
    }
    const int rows = job.bands.height();
    job.bandCount = static_cast<int>(std::min<long long>(static_cast<long long>(workers), (pixels + kBandPixels - 1) / kBandPixels));
    for (int b = 0; b < job.bandCount; ++b) {
        const int row0 = rows * b / job.bandCount;
        const int row1 = rows * (b + 1) / job.bandCount;
        tasks_.push_back({index, row0, row1, static_cast<long long>(row1 - row0) * job.bands.width()});
    }
}

void PictureCache::Finish(Job& job) {
    ++loads_;
    if (renderer_ == nullptr) return;  // no renderer could be made: nothing is drawn
    const PictureInfo& picture = *job.sprite.info();  // the cache's key
    TexturePtr texture;
    if (job.surface) {
        texture = MakeTexture(renderer_, job.surface.get(), SDL_ScaleModeLinear);
        if (!texture) job.error = std::string("no texture could be made (") + SDL_GetError() + ")";
    }
    if (!texture) {
        ReportOnce(job.sprite, job.error);
        return;
    }
    // The size asked for is what later draws compare with: the rasteriser
    // keeps the picture's shape, so one side may come out a little smaller.
    const bool png = job.width == 0;
    const int w = png ? job.surface->w : job.width;
    const int h = png ? job.surface->h : job.height;
    const bool opaque = job.opaque;
    if (textures_.Find(&picture) != nullptr) ++replacements_;
    textures_.Put(&picture, Entry{job.sprite, std::move(texture), w, h, png, opaque},
                  static_cast<std::size_t>(job.surface->w) * static_cast<std::size_t>(job.surface->h));
}

SDL_Texture* PictureCache::Get(const Sprite& sprite, float drawWidth, float drawHeight) {
    int width = 0;
    int height = 0;
    if (NeedsLoad(sprite, drawWidth, drawHeight, width, height)) {
        // Not prepared with its frame (drawn on its own): load it here.
        Job job;
        job.sprite = sprite;
        job.width = width;
        job.height = height;
        job.surface = Rasterise(sprite.info()->path, width, height, job.error);
        job.opaque = EveryPixelOpaque(job.surface);
        Finish(job);
    }
    if (failed_.count(sprite.info()) != 0) return nullptr;
    Entry* entry = textures_.Find(sprite.info());
    return entry != nullptr ? entry->texture.get() : nullptr;
}

bool PictureCache::Opaque(const Sprite& sprite) {
    const Entry* entry = textures_.Find(sprite.info());
    return entry != nullptr && entry->opaque;
}

void PictureCache::ReportOnce(const Sprite& sprite, const std::string& why) {
    const PictureInfo& picture = *sprite.info();
    if (!failed_.emplace(&picture, sprite).second) return;
    const std::string& shown = picture.name.empty() ? picture.path : picture.name;
    Log::Error("picture \"" + shown + "\" cannot be drawn: " + why + "; showing a placeholder");
}

}  // namespace engine
