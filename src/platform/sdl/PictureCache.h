// PictureCache: textures of the game's pictures, one per picture. An SVG is
// rasterised once, at the largest size it has been drawn at (again only
// when it is drawn clearly larger than its texture), so it stays sharp at
// every screen size without a texture per size; a PNG is loaded once.
// Prepare rasterises every picture a frame needs and lacks in one go, on
// all cores (a large one is cut into bands drawn side by side), and turns
// each into a texture on the drawing thread as soon as it is done. A scene's other pictures (not
// shown yet) are put aside with Defer and rasterised a share at a time by
// PrepareDeferred, frame by frame after the scene's first, while it runs.
// Pictures belong to the scenes that show them: when a scene's first
// frame begins (BeginFrame after Defer) the textures of pictures that the
// new scene neither has nor draws in that frame are let go, before its new
// pictures are rasterised; what stays on screen from one scene to the next
// (the interface) is drawn there and stays. Beyond the bounds the least
// recently drawn textures are dropped, never one the current frame draws.
// A picture that cannot
// be loaded is reported once and drawn as a magenta and white checker.
// The cache may be made before its renderer (Attach gives it one): pictures
// are then rasterised while the renderer is being made, on a quarter of the
// cores until it is made (not to slow the driver's start), on all after.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/drawing/Picture.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SvgRaster.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class PictureCache {
public:
    static constexpr std::size_t kMaxTextures = 256;
    // 64 MiB of RGBA: a tablet's share for pictures at 1920 x 1080.
    static constexpr std::size_t kMaxPixels = 16u * 1024u * 1024u;
    static constexpr int kMaxSide = 4096;

    // A null renderer: none yet; textures are made once Attach has given one.
    explicit PictureCache(SDL_Renderer* renderer);
    void Attach(SDL_Renderer* renderer);

    // A task for the drawing thread to do while the next pictures to
    // rasterise are drawn on the other cores, before their textures are
    // made (with one core: after they are drawn). RunPending does it at
    // once if it is still waiting.
    void RunWhileRasterising(std::function<void()> task) { pending_ = std::move(task); }
    void RunPending();

    // Rasterises, in parallel, the pictures of the frame that have no
    // texture yet or are drawn larger than their texture.
    void Prepare(const DrawList& frame);
    // The same for the commands at the indices wanted(i) says.
    template <typename Wanted>
    void PrepareWhere(const DrawList& frame, const Wanted& wanted) {
        jobs_.clear();
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (Drawable(frame[i]) && wanted(i)) AddJob(frame[i].picture.sprite, frame[i].picture.size.x, frame[i].picture.size.y);
        }
        RunJobs();
    }
    // A frame begins: what it draws stays whatever the bounds. After a
    // Defer, the textures that neither the scene's pictures nor this
    // frame's use are let go.
    void BeginFrame(const DrawList& frame);
    // A new scene's pictures: puts them aside (replacing those put aside
    // before), to be rasterised later at the sizes given; they are the
    // pictures the next BeginFrame keeps.
    void Defer(const DrawList& pictures);
    // Rasterises, in parallel, put-aside pictures that still need it, about
    // `pixels` raster pixels of them (at least one picture), while the
    // textures are within their bound; the others once they are shown.
    void PrepareDeferred(long long pixels);
    // Whether pictures put aside are still to be rasterised.
    bool deferred() const { return !deferred_.empty(); }
    // The texture for drawing the picture at this many pixels; null when it
    // cannot be loaded (one error line per picture, the first time).
    SDL_Texture* Get(const Sprite& sprite, float drawWidth, float drawHeight);
    // Whether the picture's texture has only opaque pixels (false while it
    // has none).
    bool Opaque(const Sprite& sprite);
    // The checker drawn in place of a picture that cannot be loaded.
    SDL_Texture* Placeholder() const { return placeholder_.get(); }

    std::size_t size() const { return textures_.size(); }
    // Whether the picture has a texture now.
    bool Holds(const Sprite& sprite) const { return textures_.Contains(sprite.info()); }
    // How many rasterisations and loads there have been.
    std::size_t loads() const { return loads_; }
    // How many times a picture's texture was replaced by a new one (drawn
    // larger): what was drawn with the old one looks different now.
    std::size_t replacements() const { return replacements_; }
    // The threads that rasterised the last pictures, and how many of them
    // have begun (while a task given to RunWhileRasterising runs, a quarter
    // of the cores at most; all of them once it is done).
    std::size_t rasterisers() const { return rasterisers_; }
    std::size_t rasterisersStarted() const { return rasterisersStarted_; }

private:
    struct Entry {
        Sprite sprite;  // keeps the picture's record alive, so its address names it
        TexturePtr texture;
        int width = 0;  // raster size asked for (PNG: its own)
        int height = 0;
        bool png = false;  // loaded once at its own size
        bool opaque = false;  // no pixel of it can be seen through
    };
    // A picture to load: at that raster size (0 x 0: a PNG at its own size).
    struct Job {
        Sprite sprite;
        int width = 0;
        int height = 0;
        SurfacePtr surface;  // filled by a worker, or by the bands' workers
        std::string error;
        SvgRaster bands;     // set up when the picture is drawn in bands
        int bandCount = 0;
        int tasksLeft = 0;        // pieces not drawn yet
        bool bandFailed = false;  // a band could not be drawn
        bool opaque = false;      // no pixel of it can be seen through (found by the workers)
    };
    // One worker's piece: a whole picture, or one band of rows of it.
    struct Task {
        std::size_t job;
        int row0 = 0;
        int row1 = 0;  // row1 == 0: the whole picture
        long long pixels = 0;
    };
    void PlanBands(Job& job, std::size_t index, std::size_t workers);
    // A picture command that shows something.
    static bool Drawable(const DrawCommand& command);
    // Adds a job for the picture drawn at that size unless its texture
    // serves; returns the raster pixels added.
    long long AddJob(const Sprite& sprite, float drawWidth, float drawHeight);
    // Rasterises the jobs on all cores and makes their textures.
    void RunJobs();
    // Makes the job's texture on the renderer's thread and drops its pixels.
    void Upload(Job& job);

    // The raster size wanted for drawing at this size, or nothing to do
    // (false) when the texture there already serves or the picture failed.
    bool NeedsLoad(const Sprite& sprite, float drawWidth, float drawHeight, int& width, int& height);
    void Finish(Job& job);
    void ReportOnce(const Sprite& sprite, const std::string& why);

    SDL_Renderer* renderer_;
    LruCache<const PictureInfo*, Entry> textures_;
    std::map<const PictureInfo*, Sprite> failed_;  // pictures already reported (and not retried)
    std::vector<Job> jobs_;
    std::vector<Task> tasks_;
    std::vector<std::size_t> finished_;  // jobs whose pieces are all drawn, not uploaded yet
    std::vector<std::size_t> ready_;     // the ones being uploaded
    // Put aside: a picture and the size it is to be rasterised for.
    struct Deferred {
        Sprite sprite;
        Vec2 size;
    };
    std::vector<Deferred> deferred_;  // the next one last
    std::vector<const PictureInfo*> scene_;  // the pictures of the scene that Defer was given, sorted
    bool releasePending_ = false;  // the next BeginFrame lets go of other scenes' textures
    std::function<void()> pending_;  // RunWhileRasterising's task
    TexturePtr placeholder_;
    std::size_t loads_ = 0;
    std::size_t replacements_ = 0;
    std::size_t rasterisers_ = 0;
    std::atomic<std::size_t> rasterisersStarted_{0};
};

}  // namespace engine
