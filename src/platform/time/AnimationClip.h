// AnimationClip: a short motion kept as content in content/animations/NAME.json.
// Keyframes are linear between them and relative to the pose the object has
// when the clip starts: position is an offset, rotation an added angle in
// degrees, scale and alpha multiply the rest values. Events call a method
// by name on every component of the object when the playhead passes them.
//   {"duration": 1, "loop": true,
//    "tracks": {"position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 0.2]}],
//               "rotation": [{"time": 0, "value": 0}],
//               "scale": [{"time": 0, "value": [1, 1]}],
//               "alpha": [{"time": 0, "value": 1}]},
//    "events": [{"time": 1, "method": "LoadScene", "arg": 2}]}
// Every track and the events are optional; "arg" may be a number, string or bool.
#pragma once

#include "platform/base/Math.h"
#include "platform/objects/ClassInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    Arg arg;
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Keyframes of one value, sorted by time; linear between them, held before
// the first and after the last.
template <class V>
struct KeyTrack {
    struct Key {
        float time;
        V value;
    };
    std::vector<Key> keys;

    bool empty() const { return keys.empty(); }
    V Sample(float time) const {
        if (time <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (time < keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                return Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
            }
        }
        return keys.back().value;
    }
};

struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    KeyTrack<Vec2> position;
    KeyTrack<float> rotation;
    KeyTrack<Vec2> scale;
    KeyTrack<float> alpha;
    std::vector<AnimationEvent> events;  // sorted by time

    // The clip in contentDir/animations/NAME.json (cached), or nullptr with
    // one error line naming the file and what is wrong, the first time only.
    static std::shared_ptr<const AnimationClip> Load(const std::string& contentDir, const std::string& name);
    // Parses a clip; an empty result and the reason in `error` when it is broken.
    static std::shared_ptr<AnimationClip> Parse(const nlohmann::json& json, std::string& error);
};

}  // namespace engine
