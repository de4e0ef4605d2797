/*
 * Loads a template file into shared, read-only JSON and reads fields that name such a file,
 * reporting the reason when that fails.
 */
#include "platform/objects/Prefab.h"

#include "platform/objects/ContentFile.h"
#include "platform/objects/Engine.h"


namespace engine {

const std::string& Prefab::file() const {
    // A reference is returned, so an empty Prefab needs a string that outlives the call.
    static const std::string none;
    return data_ ? data_->file : none;
}

Prefab Prefab::Load(const std::string& contentDir, const std::string& file, std::string* error) {
    auto data = std::make_shared<PrefabData>();
    data->file = file;
    std::string why;
    if (!ContentFile::Read(contentDir + "/" + file, data->object, why)) {
        if (error != nullptr) *error = why;
        return {};
    }
    if (!data->object.is_object()) {
        if (error != nullptr) *error = "not a JSON object";
        return {};
    }
    // BuildObject reports keys outside its own list, so this one is taken out before the data
    // becomes const.
    data->object.erase(ContentFile::kGeneratedBy);
    return Prefab(std::move(data));
}

void FieldCodec<Prefab>::Read(const nlohmann::json& j, Prefab& v, LoadContext& ctx, const std::string& where) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) return ctx.Error(where + ": expected a template file");
    std::string why;
    v = Engine::Current().LoadPrefab(j.get<std::string>(), &why);
    if (!v) return ctx.Error(where + ": cannot read template \"" + j.get<std::string>() + "\" (" + why + ")");
    // Noted so that CheckNames also looks inside it.
    ctx.NoteTemplate(v);
}

}  // namespace engine
