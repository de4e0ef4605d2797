#include "platform/sound/AudioClip.h"

#include "platform/base/Log.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const AudioClipInfo>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClipInfo>> cache;
    return cache;
}

std::uint64_t ReadLe(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// An Ogg page starts with "OggS" and stream structure version 0.
bool IsPageStart(const std::vector<unsigned char>& data, std::size_t at) {
    return at + 27 <= data.size() && std::memcmp(&data[at], "OggS", 4) == 0 && data[at + 4] == 0;
}

// The largest Ogg page: a 27-byte header, 255 lacing values, 255 x 255 bytes.
constexpr std::size_t kMaxPage = 27 + 255 + 255 * 255;

}  // namespace

std::optional<double> ReadOggVorbisLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;

    // The first page carries the identification header as its only packet.
    std::vector<unsigned char> head(27 + 255 + 30);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (!IsPageStart(head, 0)) return std::nullopt;
    const std::uint32_t serial = static_cast<std::uint32_t>(ReadLe(&head[14], 4));
    const std::size_t segments = head[26];
    const std::size_t packet = 27 + segments;
    // Packet type 1, "vorbis", version (4), channels (1), sample rate (4).
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0) {
        return std::nullopt;
    }
    const auto rate = static_cast<std::uint32_t>(ReadLe(&head[packet + 12], 4));
    if (rate == 0) return std::nullopt;

    // The last page of the stream lies within the file's last kMaxPage bytes.
    in.clear();
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    const std::size_t tailStart = size > kMaxPage ? size - kMaxPage : 0;
    std::vector<unsigned char> tail(size - tailStart);
    in.seekg(static_cast<std::streamoff>(tailStart));
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    if (in.gcount() != static_cast<std::streamsize>(tail.size())) return std::nullopt;

    // The stream's last page: whole, and marked as its end. A file cut short
    // (a copy that stopped, a full disk) ends in a page cut short or in one
    // that is not the last, and cannot be played to its end.
    for (std::size_t at = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; at-- > 0;) {
        if (!IsPageStart(tail, at)) continue;
        if (static_cast<std::uint32_t>(ReadLe(&tail[at + 14], 4)) != serial) continue;
        const std::size_t lacing = tail[at + 26];
        if (at + 27 + lacing > tail.size()) return std::nullopt;
        std::size_t end = at + 27 + lacing;
        for (std::size_t i = 0; i < lacing; ++i) end += tail[at + 27 + i];
        constexpr unsigned char kEndOfStream = 0x04;
        if (end > tail.size() || (tail[at + 5] & kEndOfStream) == 0) return std::nullopt;
        const std::uint64_t granule = ReadLe(&tail[at + 6], 8);
        if (granule == ~std::uint64_t{0}) return std::nullopt;  // no packet ends on the last page
        return static_cast<double>(granule) / rate;
    }
    return std::nullopt;
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return info_ ? info_->name : none;
}

const std::string& AudioClip::path() const {
    static const std::string none;
    return info_ ? info_->path : none;
}

AudioClip AudioClip::Load(const std::string& contentDir, const std::string& name) {
    const bool hasExtension = name.find('.') != std::string::npos;
    const std::string path = contentDir + "/sounds/" + name + (hasExtension ? "" : ".ogg");
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return AudioClip(it->second);

    auto info = std::make_shared<AudioClipInfo>();
    info->name = name;
    info->path = path;
    if (const auto length = ReadOggVorbisLength(path)) {
        info->length = *length;
    } else {
        info->missing = true;
        Log::Error("sound \"" + name + "\" not found or not a whole, readable Ogg Vorbis file: " + path);
    }
    cache[path] = info;
    return AudioClip(std::move(info));
}

void FieldCodec<AudioClip>::Read(const nlohmann::json& j, AudioClip& v, LoadContext& ctx, const std::string& where) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) return ctx.Error(where + ": expected a sound name");
    // A missing sound is not a broken scene: it is reported and stays silent.
    v = AudioClip::Load(ctx.contentDir(), j.get<std::string>());
}

}  // namespace engine
