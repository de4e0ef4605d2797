// Sprite: a picture from content/sprites/ (SVG, or PNG), by name.
// The engine knows its file and native size (SVG viewBox units or PNG
// pixels); the renderer rasterises it at the size it is drawn. A scene
// file names a picture by its file name without extension: "btn_play".
// A missing picture is reported once and drawn as a placeholder.
#pragma once

#include "platform/base/Math.h"
#include "platform/objects/FieldCodec.h"

#include <memory>
#include <string>

namespace engine {

struct PictureInfo {
    std::string name;   // as written in content ("btn_play")
    std::string path;   // full path of the file, empty when missing
    Vec2 nativeSize{100.0f, 100.0f};
    bool missing = false;
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const PictureInfo> info) : info_(std::move(info)) {}

    explicit operator bool() const { return info_ != nullptr; }
    const PictureInfo* info() const { return info_.get(); }
    const std::string& name() const;
    // Native size: SVG viewBox units (100 per world unit, 1 per canvas pixel) or PNG pixels.
    Vec2 nativeSize() const { return info_ ? info_->nativeSize : Vec2{0.0f, 0.0f}; }
    bool missing() const { return info_ && info_->missing; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.info_ == b.info_; }

    // The picture of that name in contentDir/sprites (cached); a missing one
    // writes one error line, the first time only.
    static Sprite Load(const std::string& contentDir, const std::string& name);

private:
    std::shared_ptr<const PictureInfo> info_;
};

// SVG units (and PNG pixels) per world unit for sprites in the world.
constexpr float kPictureUnitsPerWorldUnit = 100.0f;

template <>
struct FieldCodec<Sprite> {
    static void Read(const nlohmann::json& j, Sprite& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(const Sprite& v) { return v ? nlohmann::json(v.name()) : nlohmann::json(nullptr); }
};

}  // namespace engine
