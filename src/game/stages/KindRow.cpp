/*
 * Sorts a JSON row's keys into the part its kind declares and the part common to the table, then
 * reads each part into its own record. A row whose kind cannot be made returns at once, while a
 * wrong or missing field is reported without a return.
 */
#include "game/stages/KindRow.h"

namespace game {

void ReadRowOfItsKind(const nlohmann::json& json, const engine::ClassInfo& common, void* row, const RowKinds& kinds,
                      const std::function<MadeKind(const std::string& kind)>& make, engine::LoadContext& ctx,
                      const std::string& where) {
    if (!json.is_object()) return ctx.Error(where + ": expected an object");
    const auto play = json.find("play");
    if (play == json.end() || !play->is_string()) return ctx.Error(where + ".play: a tool names its kind (" + kinds.names + ")");
    const std::string& kindName = play->get_ref<const std::string&>();
    const MadeKind kind = make(kindName);
    if (kind.fields == nullptr) return ctx.Error(where + ".play: \"" + kindName + "\" is none of " + kinds.names);
    const engine::ClassInfo& own = *kind.fields;
    // The sounds its kind plays by name, checked against the sound registry.
    for (const engine::NameLookup& lookup : own.lookups) {
        if (lookup.kind == engine::NameLookup::Kind::Sound) ctx.UseSound(lookup.name, where);
    }
    nlohmann::json commonPart = nlohmann::json::object();
    nlohmann::json ownPart = nlohmann::json::object();
    for (const auto& [key, value] : json.items()) {
        // The kind is asked first, so a name declared by both goes to the kind. "play" passes
        // through here like the other keys, so one of the two classes must declare it.
        if (own.FindField(key) != nullptr) {
            ownPart[key] = value;
        } else if (common.FindField(key) != nullptr) {
            commonPart[key] = value;
        } else if (const std::string_view other = kinds.havingField(key); !other.empty()) {
            ctx.Error(where + "." + key + ": a field of a \"" + std::string(other) + "\" tool, not of a \"" + kindName +
                      "\" one");
        } else {
            ctx.Error(where + ": unknown field \"" + key + "\"");
        }
    }
    // Each field of the kind is required; an absent common field is not reported by this check.
    for (const engine::FieldInfo& field : own.fields) {
        if (!json.contains(field.name)) {
            ctx.Error(where + ": a \"" + kindName + "\" tool needs its field \"" + field.name + "\"");
        }
    }
    engine::ReadFields(common, row, commonPart, ctx, where);
    engine::ReadFields(own, kind.record, ownPart, ctx, where);
}

}  // namespace game
