// AudioClip: a sound file from content/sounds/ by name, with its length in
// seconds read from the Ogg Vorbis file itself. A scene file names a sound
// by its file name, with or without extension: "tasl_complete" or
// "tasl_complete.ogg". Clips are cached per file; a missing or unreadable
// file is reported once and gives a silent clip of length 0.
#pragma once

#include "platform/objects/FieldCodec.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct AudioClipInfo {
    std::string name;     // as written in content ("tasl_complete")
    std::string path;     // full path of the file
    double length = 0.0;  // seconds; 0 when the file is missing or unreadable
    bool missing = false;
};

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const AudioClipInfo> info) : info_(std::move(info)) {}

    explicit operator bool() const { return info_ != nullptr; }
    const std::string& name() const;
    const std::string& path() const;
    double length() const { return info_ ? info_->length : 0.0; }
    bool missing() const { return info_ && info_->missing; }

    // The sound of that name in contentDir/sounds (cached); a missing or
    // unreadable one writes one error line, the first time only.
    static AudioClip Load(const std::string& contentDir, const std::string& name);

private:
    std::shared_ptr<const AudioClipInfo> info_;
};

// The length in seconds of an Ogg Vorbis file: the last page's granule
// position over the sample rate of the identification header.
std::optional<double> ReadOggVorbisLength(const std::string& path);

template <>
struct FieldCodec<AudioClip> {
    static void Read(const nlohmann::json& j, AudioClip& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(const AudioClip& v) { return v ? nlohmann::json(v.name()) : nlohmann::json(nullptr); }
};

}  // namespace engine
