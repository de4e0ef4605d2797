/*
 * Turns a picture name into shared PictureInfo, reading only enough of the file to learn its size.
 * A scene field passes through FieldCodec::Read to Sprite::Load, which looks in one cache for the
 * whole program before it touches the disk. Failed lookups are cached like good ones, so a name
 * that was missing stays missing until the program ends.
 */
#include "platform/drawing/Picture.h"

#include "platform/base/CharConv.h"
#include "platform/base/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace engine {
namespace {

// Built on first call, so it is ready even for a load during static initialisation. One entry per
// key also lets Sprite compare pictures by pointer.
std::map<std::string, std::shared_ptr<const PictureInfo>>& Cache() {
    static std::map<std::string, std::shared_ptr<const PictureInfo>> cache;
    return cache;
}

bool FileExists(const std::string& path) {
    std::ifstream in(path);
    return static_cast<bool>(in);
}

// Native size from an SVG's viewBox, else its width and height.
// A number from the file's text; 0 (not a usable size) when it is none.
float ToSize(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.2.3" passes the patterns below, but parsing stops after
    // 1.2, so it gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

bool ReadSvgSize(const std::string& path, Vec2& size) {
    std::ifstream in(path);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; gcount keeps only what arrived.
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::smatch m;
    static const std::regex viewBox(R"re(viewBox\s*=\s*"\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+)\s*")re");
    // viewBox="0 0 200 100" gives 200 x 100. Once a viewBox matches it decides alone: a zero size
    // fails here without trying width and height.
    if (std::regex_search(head, m, viewBox)) {
        size = {ToSize(m[1]), ToSize(m[2])};
        return size.x > 0 && size.y > 0;
    }
    // The leading \s keeps stroke-width from matching. "120px" gives 120, since the match ends at
    // the digits.
    static const std::regex w(R"re(\swidth\s*=\s*"([\d.]+))re");
    static const std::regex h(R"re(\sheight\s*=\s*"([\d.]+))re");
    std::smatch mw, mh;
    if (std::regex_search(head, mw, w) && std::regex_search(head, mh, h)) {
        size = {ToSize(mw[1]), ToSize(mh[1])};
        return size.x > 0 && size.y > 0;
    }
    return false;
}

bool ReadPngSize(const std::string& path, Vec2& size) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (in.gcount() != static_cast<std::streamsize>(sizeof header) || header[1] != 'P' || header[2] != 'N') return false;
    // PNG stores width at byte 16 and height at byte 20, highest byte first: 0, 0, 1, 0 reads as
    // 256.
    auto be32 = [&](int at) {
        return (static_cast<unsigned>(header[at]) << 24) | (static_cast<unsigned>(header[at + 1]) << 16) |
               (static_cast<unsigned>(header[at + 2]) << 8) | header[at + 3];
    };
    size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return size.x > 0 && size.y > 0;
}

}  // namespace

const std::string& Sprite::name() const {
    static const std::string none;
    return info_ ? info_->name : none;
}

Sprite Sprite::Load(const std::string& contentDir, const std::string& name) {
    auto& cache = Cache();
    const std::string key = contentDir + "|" + name;
    if (auto it = cache.find(key); it != cache.end()) return Sprite(it->second);

    auto info = std::make_shared<PictureInfo>();
    info->name = name;
    const std::string base = contentDir + "/sprites/" + name;
    Vec2 size{};
    // An SVG whose size can't be read falls through to the PNG.
    if (FileExists(base + ".svg") && ReadSvgSize(base + ".svg", size)) {
        info->path = base + ".svg";
        info->nativeSize = size;
    } else if (FileExists(base + ".png") && ReadPngSize(base + ".png", size)) {
        info->path = base + ".png";
        info->nativeSize = size;
    } else {
        info->missing = true;
        Log::Error("picture \"" + name + "\" not found or unreadable in " + contentDir + "/sprites");
    }
    cache[key] = info;
    return Sprite(std::move(info));
}

void FieldCodec<Sprite>::Read(const nlohmann::json& j, Sprite& v, LoadContext& ctx, const std::string& where) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) return ctx.Error(where + ": expected a picture name");
    // A missing picture is not a broken scene: it is reported and drawn as a placeholder.
    v = Sprite::Load(ctx.contentDir(), j.get<std::string>());
}

}  // namespace engine
