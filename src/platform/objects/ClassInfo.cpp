/*
 * Keeps one program-wide table of component classes, filled through Add and searched by name or by
 * type, and uses a class's field list to load JSON into an object. Each ClassInfo has a single
 * owner here, and the other containers hold plain pointers to it. The per-type ComponentClass
 * records are separate because one can be requested before, or without, its class being
 * registered; Add then fills in the missing link.
 */
#include "platform/objects/ClassInfo.h"

#include "platform/objects/Component.h"

#include <map>

namespace engine {
namespace {

// Both owning containers hold unique_ptr, so the addresses handed out stay valid while the
// containers grow. The transparent std::less<> lets byName be searched with a string_view without
// building a string.
struct Registry {
    std::vector<std::unique_ptr<ClassInfo>> owned;
    std::vector<const ClassInfo*> all;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
    std::map<std::type_index, const ClassInfo*> byType;
    std::map<std::type_index, std::unique_ptr<ComponentClass>> classes;
};

// Built on the first call, so it is ready however early the first registration comes.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a float";
        case ArgKind::Bool: return "a bool";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "an object";
    }
    return "?";
}

// The JSON type decides the kind: 3 becomes an int, 3.0 a float. An integer that ContentInteger
// refuses is not retried as a float, because is_number_float is false for it, so the result is
// false.
bool ReadContentArg(const nlohmann::json& j, Arg& out) {
    int i = 0;
    float f = 0.0f;
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_string()) out = j.get<std::string>();
    else if (j.is_number_integer() && ContentInteger(j, i)) out = i;
    else if (j.is_number_float() && ContentNumber(j, f)) out = f;
    else return false;
    return true;
}

// The case numbers are positions in the Arg variant, so reordering its alternatives means changing
// them here too.
ArgKind KindOf(const Arg& arg) {
    switch (arg.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::Bool;
        case 4: return ArgKind::String;
        case 5: return ArgKind::Object;
        default: return ArgKind::None;
    }
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods) {
        if (m.name == methodName) return &m;
    }
    return nullptr;
}

const ClassInfo& ClassRegistry::Add(std::type_index type, std::unique_ptr<ClassInfo> info) {
    auto& r = TheRegistry();
    if (auto it = r.byType.find(type); it != r.byType.end()) return *it->second;  // registered twice: keep the first
    const ClassInfo* raw = info.get();
    r.owned.push_back(std::move(info));
    r.all.push_back(raw);
    r.byName[raw->name] = raw;
    r.byType[type] = raw;
    // Components cache a pointer to this record, so it is updated in place rather than replaced.
    if (auto it = r.classes.find(type); it != r.classes.end()) it->second->info = raw;  // instances made before
    return *raw;
}

ComponentClass& ClassRegistry::ClassOf(std::type_index type) {
    auto& r = TheRegistry();
    auto& slot = r.classes[type];
    // The slot is empty only when the line above has just inserted it. For an unregistered type,
    // info stays null.
    if (!slot) {
        slot = std::make_unique<ComponentClass>();
        slot->info = Find(type);
    }
    return *slot;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
    auto& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(std::type_index type) {
    auto& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const std::vector<const ClassInfo*>& ClassRegistry::All() { return TheRegistry().all; }

// The owner must point to exactly the type that info was built for, since the readers cast it back
// from void*. Fields without a key keep their value. Errors carry the path: key "speed" under
// "Door" is reported as "Door.speed".
void ReadFields(const ClassInfo& info, void* owner, const nlohmann::json& json, LoadContext& ctx,
                const std::string& where, std::initializer_list<std::string_view> ignoredKeys) {
    for (const auto& [key, value] : json.items()) {
        bool ignored = false;
        for (auto k : ignoredKeys) ignored = ignored || k == key;
        if (ignored) continue;
        const FieldInfo* field = info.FindField(key);
        if (field == nullptr) {
            ctx.Error(where + ": unknown field \"" + key + "\"");
            continue;
        }
        field->read(owner, value, ctx, where + "." + key);
    }
}

}  // namespace engine
