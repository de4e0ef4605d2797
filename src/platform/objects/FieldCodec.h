// FieldCodec<T>: how a field of type T is read from a scene file (and
// written for the runner's dump). Basic types, vectors, colours and lists
// are here; object references, templates, pictures and sounds add their own
// specialisations next to their types.
//
// LoadContext is what a codec may ask of the loader: report an error,
// resolve a reference once every object of the file exists, load content.
#pragma once

#include "platform/base/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Prefab;

class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Records an error about the item `message` names; the load fails.
    virtual void Error(std::string message) = 0;
    // Runs the step once every object of the file has been created.
    virtual void Defer(std::function<void()> step) = 0;
    // An object of the file by path ("Canvas/Panel/Ok"), or nullptr.
    virtual GameObject* FindPath(std::string_view path) = 0;
    // The content folder (pictures, sounds, templates live below it).
    virtual const std::string& contentDir() const = 0;
    // A template a field of the file names: its copies are objects the
    // scene's code may look up by name.
    virtual void NoteTemplate(const Prefab& /*prefab*/) {}
    // The file declares a sound of this name (an entry of a sound registry).
    virtual void DeclareSound(const std::string& /*name*/) {}
    // The item `where` plays the sound NAME: it must be declared.
    virtual void UseSound(const std::string& /*name*/, const std::string& /*where*/) {}
};

template <class T, class Enable = void>
struct FieldCodec;

// The largest magnitude of a number in content: positions, sizes, times,
// counts. Anything beyond it is a typing slip that would overflow later
// (a scale of 1e39 drawn, 3e38 particles a second), so loaders refuse it.
inline constexpr double kMaxContentNumber = 1e6;
// A number within +-kMaxContentNumber (finite), as float or int; false when
// j is not one (an int also needs a whole number).
bool ContentNumber(const nlohmann::json& j, float& out);
bool ContentInteger(const nlohmann::json& j, int& out);
// " from -1000000 to 1000000", for error lines.
const char* ContentNumberRange();
// A number as an error line shows it: "10000", "0.5".
std::string NumberText(double value);

// A field holding one of a few named values, written by name in scene files:
//   template <> struct FieldCodec<FillMethod> : NamedValueCodec<FillMethod, kFillNames, "a fill method"> {};
template <class E, std::size_t N>
struct NamedValues {
    const char* what;                 // "a fill method"
    std::array<const char*, N> names;  // by value, from 0
};

template <class E, std::size_t N>
void ReadNamedValue(const nlohmann::json& j, E& v, LoadContext& ctx, const std::string& where,
                    const NamedValues<E, N>& values) {
    if (j.is_string()) {
        for (std::size_t i = 0; i < N; ++i) {
            if (j.get<std::string>() == values.names[i]) {
                v = static_cast<E>(i);
                return;
            }
        }
    }
    std::string list;
    for (const char* name : values.names) list += std::string(list.empty() ? "" : ", ") + name;
    ctx.Error(where + ": expected " + values.what + " (" + list + ")");
}

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx, const std::string& where) {
        if (!j.is_boolean()) return ctx.Error(where + ": expected true or false");
        v = j.get<bool>();
    }
    static nlohmann::json Write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& j, int& v, LoadContext& ctx, const std::string& where) {
        if (!ContentInteger(j, v)) return ctx.Error(where + ": expected an integer" + ContentNumberRange());
    }
    static nlohmann::json Write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& j, float& v, LoadContext& ctx, const std::string& where) {
        if (!ContentNumber(j, v)) return ctx.Error(where + ": expected a number" + ContentNumberRange());
    }
    static nlohmann::json Write(float v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx, const std::string& where) {
        if (!j.is_string()) return ctx.Error(where + ": expected a string");
        v = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

// [x, y] or [x, y, z]
template <>
struct FieldCodec<Vec3> {
    static void Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(Vec3 v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(Vec2 v) { return {v.x, v.y}; }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(Color v) { return {v.r, v.g, v.b, v.a}; }
};

// Parses "#rrggbb" or "#rrggbbaa"; nullopt when malformed.
std::optional<Color> ParseHexColor(std::string_view text);

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx, const std::string& where) {
        if (!j.is_array()) return ctx.Error(where + ": expected a list");
        // Sized once so that deferred reference steps can hold element addresses.
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldCodec<T>::Read(j[i], v[i], ctx, where + "[" + std::to_string(i) + "]");
        }
    }
    static nlohmann::json Write(const std::vector<T>& v)
        requires requires(const T& t) { FieldCodec<T>::Write(t); }
    {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e));
        return out;
    }
    static GameObject* ObjectAt(const std::vector<T>& v, std::optional<std::size_t> index)
        requires requires(const T& t) { FieldCodec<T>::ObjectAt(t, index); }
    {
        if (!index || *index >= v.size()) return nullptr;
        return FieldCodec<T>::ObjectAt(v[*index], std::nullopt);
    }
};

}  // namespace engine
