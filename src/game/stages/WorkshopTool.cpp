/*
 * Loads one row of a stage's tool table from JSON, where the row's "play" string decides which
 * further fields it may carry. The read makes the kind object first, then sorts the row's keys
 * into those the kind declares and those common to tools, and fills the two records separately.
 * Describe lists the common fields and leads from a row to its kind's own record.
 */
#include "game/stages/WorkshopTool.h"

#include "game/stages/ToolKinds.h"

void WorkshopTool::Describe(engine::ClassBuilder<WorkshopTool>& c) {
    c.Field("object", &WorkshopTool::object)
        .Field("probe", &WorkshopTool::probeObject)
        .Field("target", &WorkshopTool::targetObject)
        .Field("hint", &WorkshopTool::heldHint)
        .Field("play", &WorkshopTool::play)
        .Field("pausesAnimation", &WorkshopTool::pausesAnimation)
        .Field("what", &WorkshopTool::what)
        .Field("comesIn", &WorkshopTool::comesIn)
        .PartOfItsKind([](const void* row) {
            // A row whose kind was never made, as after a failed read, yields an empty reference
            // instead of a null dereference.
            const auto* tool = static_cast<const WorkshopTool*>(row);
            return tool->kind ? engine::RecordRef{tool->kind->record(), &tool->kind->fields()} : engine::RecordRef{};
        });
}

namespace engine {

void FieldCodec<WorkshopTool>::Read(const nlohmann::json& json, WorkshopTool& tool, LoadContext& ctx,
                                    const std::string& where) {
    if (!json.is_object()) return ctx.Error(where + ": expected an object");
    const auto play = json.find("play");
    if (play == json.end() || !play->is_string()) return ctx.Error(where + ".play: a tool names its kind (" + toolkinds::Names() + ")");
    const std::string& kindName = play->get_ref<const std::string&>();
    // The kind has to exist before any key is sorted, because its field list decides where a key
    // belongs.
    tool.kind = toolkinds::Make(kindName);
    if (!tool.kind) {
        return ctx.Error(where + ".play: \"" + kindName + "\" is none of " + toolkinds::Names());
    }
    const ClassInfo& common = RecordInfo<WorkshopTool>();
    const ClassInfo& own = tool.kind->fields();
    // The sounds its kind plays by name, checked against the sound registry.
    for (const NameLookup& lookup : own.lookups) {
        if (lookup.kind == NameLookup::Kind::Sound) ctx.UseSound(lookup.name, where);
    }
    // The kind is asked first, so a key declared by both records would go to the kind's. "play"
    // itself passes through this loop too.
    nlohmann::json commonPart = nlohmann::json::object();
    nlohmann::json ownPart = nlohmann::json::object();
    for (const auto& [key, value] : json.items()) {
        if (own.FindField(key) != nullptr) {
            ownPart[key] = value;
        } else if (common.FindField(key) != nullptr) {
            commonPart[key] = value;
        } else if (const std::string_view other = toolkinds::KindHavingField(key); !other.empty()) {
            ctx.Error(where + "." + key + ": a field of a \"" + std::string(other) + "\" tool, not of a \"" + kindName +
                      "\" one");
        } else {
            ctx.Error(where + ": unknown field \"" + key + "\"");
        }
    }
    // Each field the kind declares is required, while nothing here demands the common ones. A
    // missing field does not end the read, so one load can report several faults in a row.
    for (const FieldInfo& field : own.fields) {
        if (!json.contains(field.name)) {
            ctx.Error(where + ": a \"" + kindName + "\" tool needs its field \"" + field.name + "\"");
        }
    }
    ReadFields(common, &tool, commonPart, ctx, where);
    ReadFields(own, tool.kind->record(), ownPart, ctx, where);
}

}  // namespace engine
