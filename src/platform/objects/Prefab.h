// Prefab: a template of scene objects (a file in content/prefabs/), from
// which copies are created at run time. A scene file names a template by
// its file: "hosePrefab": "prefabs/hose.json".
#pragma once

#include "platform/objects/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {

struct PrefabData {
    std::string file;       // relative to the content folder
    nlohmann::json object;  // the template's root object, as in a scene file
};

class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::shared_ptr<const PrefabData> data) : data_(std::move(data)) {}
    explicit operator bool() const { return data_ != nullptr; }
    const PrefabData* data() const { return data_.get(); }
    const std::string& file() const;

    // Reads a template file; an empty Prefab, with the reason in ERROR
    // ("not valid JSON (...)"), when it cannot be read.
    static Prefab Load(const std::string& contentDir, const std::string& file, std::string* error = nullptr);

private:
    std::shared_ptr<const PrefabData> data_;
};

template <>
struct FieldCodec<Prefab> {
    static void Read(const nlohmann::json& j, Prefab& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(const Prefab& v) { return v ? nlohmann::json(v.file()) : nlohmann::json(nullptr); }
};

}  // namespace engine
