/*
 * Turns an animation's JSON file into a clip, or into a message saying where it is wrong. Load
 * looks in its cache, then reads the file and hands the JSON to Parse, which checks keys,
 * duration, tracks and events and stops at the first error. A clip that comes out has a duration
 * above 0, keyframes in rising time and events in time order; sampling and playing rely on this
 * without checking again.
 */
#include "platform/time/AnimationClip.h"

#include "platform/base/Log.h"
#include "platform/objects/ContentFile.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace engine {
namespace {

using nlohmann::json;

bool ReadValue(const json& j, float& out) { return ContentNumber(j, out); }

bool ReadValue(const json& j, Vec2& out) {
    return j.is_array() && j.size() == 2 && ContentNumber(j[0], out.x) && ContentNumber(j[1], out.y);
}

// A number of seconds from 0 to kMaxContentNumber.
bool ReadTime(const json& object, float& out) {
    const auto t = object.find("time");
    return t != object.end() && ContentNumber(*t, out) && out >= 0.0f;
}

// V decides which ReadValue overload runs, so a plain number where [x, y] belongs is refused. An
// empty list is refused too, since an empty track stands for an absent one and Sample reads the
// first key unchecked. Messages carry the index, as in tracks.position[1].
template <class V>
bool ReadTrack(const json& j, KeyTrack<V>& track, const std::string& what, std::string& error) {
    if (!j.is_array() || j.empty()) {
        error = what + ": expected a list of keyframes";
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const json& key = j[i];
        const std::string where = what + "[" + std::to_string(i) + "]";
        typename KeyTrack<V>::Key k{};
        // The test for "value" has to come before key["value"] below: on a const json, [] with a
        // missing key is undefined.
        if (!key.is_object() || !ReadTime(key, k.time) || !key.contains("value")) {
            error = where + ": expected {\"time\": seconds from 0 to 1000000, \"value\": ...}";
            return false;
        }
        if (!ReadValue(key["value"], k.value)) {
            error = where + ".value: expected " + (std::is_same_v<V, float> ? "a number" : "[x, y]") +
                    ContentNumberRange();
            return false;
        }
        // Sample takes the first key later than the asked time and the one before it as neighbours
        // and divides by their distance, so times must strictly rise: 0, 0.5, 0.5 fails at index
        // 2.
        if (!track.keys.empty() && k.time <= track.keys.back().time) {
            error = where + ": keyframe times must increase";
            return false;
        }
        track.keys.push_back(k);
    }
    return true;
}

bool ReadEvent(const json& j, AnimationEvent& event, const std::string& where, std::string& error) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) {
        error = where + ": expected {\"time\": seconds, \"method\": name}";
        return false;
    }
    if (!ReadTime(j, event.time)) {
        error = where + ".time: expected seconds from 0 to 1000000";
        return false;
    }
    event.method = j["method"].get<std::string>();
    if (j.contains("arg") && !ReadContentArg(j["arg"], event.arg)) {
        error = where + ".arg: expected a number" + std::string(ContentNumberRange()) + ", string or true/false";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // Refusing unknown keys turns a misspelt "loops" into an error instead of a clip that silently
    // does not loop.
    for (const auto& [key, value] : j.items()) {
        if (key != "duration" && key != "loop" && key != "tracks" && key != "events") {
            error = "unknown key \"" + key + "\"";
            return nullptr;
        }
    }
    // Animator takes the duration off the time once per lap; with 0 the time would never go down.
    if (!j.contains("duration") || !ContentNumber(j["duration"], clip->duration) || clip->duration <= 0.0f) {
        error = "duration: expected a number of seconds above 0, up to 1000000";
        return nullptr;
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) {
            error = "loop: expected true or false";
            return nullptr;
        }
        clip->loop = j["loop"].get<bool>();
    }
    if (j.contains("tracks")) {
        const json& tracks = j["tracks"];
        if (!tracks.is_object()) {
            error = "tracks: expected an object";
            return nullptr;
        }
        for (const auto& [key, value] : tracks.items()) {
            const std::string what = "tracks." + key;
            bool ok = false;
            if (key == "position") ok = ReadTrack(value, clip->position, what, error);
            else if (key == "rotation") ok = ReadTrack(value, clip->rotation, what, error);
            else if (key == "scale") ok = ReadTrack(value, clip->scale, what, error);
            else if (key == "alpha") ok = ReadTrack(value, clip->alpha, what, error);
            else error = "unknown track \"" + key + "\" (position, rotation, scale, alpha)";
            if (!ok) return nullptr;
        }
    }
    if (j.contains("events")) {
        const json& events = j["events"];
        if (!events.is_array()) {
            error = "events: expected a list";
            return nullptr;
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            AnimationEvent e;
            if (!ReadEvent(events[i], e, "events[" + std::to_string(i) + "]", error)) return nullptr;
            clip->events.push_back(std::move(e));
        }
        // The file may list events in any order. The sort is stable, so events at the same time
        // fire in file order: A at 1, B at 0, C at 1 become B, A, C.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& contentDir, const std::string& name) {
    // Keyed by the full path, and holding failures as nullptr too, so a broken clip is read and
    // logged once. A file changed during the run is not read again.
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    const std::string path = contentDir + "/animations/" + name + ".json";
    if (auto it = cache.find(path); it != cache.end()) return it->second;

    std::shared_ptr<const AnimationClip> result;
    std::string error;
    json j;
    try {
        if (!std::filesystem::exists(path)) {
            error = "file not found";
        } else if (ContentFile::Read(path, j, error)) {
            if (auto clip = AnimationClip::Parse(j, error)) {
                // Set before the clip is shared: callers get the same object, const from here on.
                clip->name = name;
                result = std::move(clip);
            }
        }
    } catch (const std::exception& e) {
        // Nothing a broken file holds may stop the game: the clip is simply missing.
        error = e.what();
        result.reset();
    }
    if (!result) Log::Error("animation \"" + name + "\" (" + path + "): " + error);
    cache[path] = result;
    return result;
}

}  // namespace engine
