/*
 * Builds GameObjects from the JSON of a scene or template and checks the names they rely on.
 * BuildObject works depth first, and the field codecs call back into the builder to report errors,
 * put off references, and note templates and sounds. Finish then runs the deferred steps, which
 * search the roots built before. CheckNames is of use after that, because an unresolved reference
 * reads as null and the check of object fields passes over null. Errors from all stages go into
 * one list, which DropRepeats thins out by comparing line prefixes.
 */
#include "platform/objects/SceneBuilder.h"

#include "platform/objects/ClassInfo.h"
#include "platform/objects/Component.h"
#include "platform/objects/Engine.h"
#include "platform/objects/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

// Compared with the size of templates_ before a file is pushed, so eight files may be open at once
// and a ninth is refused.
constexpr int kMaxPrefabDepth = 8;  // templates inside templates inside ...

// Counts one level of nesting for as long as it lives.
class DepthGuard {
public:
    // BuildObject returns from many places; the destructor lowers the count on each of them.
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    // A copy would lower the count a second time without having raised it.
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ~DepthGuard() { --depth_; }

private:
    int& depth_;
};

// The list has to match the keys BuildObject reads: one handled there but left out here is
// reported as unknown.
bool IsObjectKey(std::string_view key) {
    static const char* const keys[] = {"name", "tag", "active", "position", "rotation", "scale",
                                       "components", "children", "prefab"};
    for (const char* k : keys) {
        if (key == k) return true;
    }
    return false;
}

}  // namespace

SceneBuilder::SceneBuilder(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

// The prefix made of file_ and ": " is what DropRepeats skips when it takes a line apart, so the
// two must change together.
void SceneBuilder::Error(std::string message) {
    std::string line = file_ + ": " + std::move(message);
    // The count takes in repeated lines and those beyond kMaxErrors, so it can be larger than
    // errors_.size().
    if (errorCount_++ == 0) firstError_ = line;
    if (errors_.size() < kMaxErrors && std::find(errors_.begin(), errors_.end(), line) == errors_.end()) {
        errors_.push_back(std::move(line));
    }
}

// Lines before readErrors come from reading fields; lines at or after the index from were added by
// the checks of the component at where. One of the latter is dropped when a field inside the same
// item already failed to read.
void SceneBuilder::DropRepeats(std::size_t from, std::size_t readErrors, const std::string& where) {
    // Kept going past a wrong field ("toolTable[0].probe: unknown object"),
    // a check of its row ("toolTable[0]: a tool needs its probe") says it again.
    const std::string component = file_ + ": " + where;
    auto repeats = [&](const std::string& line) {
        // With file_ "a.json" the search starts at 8, past "a.json: ". For "a.json:
        // Bench.Tools.toolTable[0]: a tool needs its probe" the item becomes "a.json:
        // Bench.Tools.toolTable[0]". A line about the component as a whole has no longer item than
        // the component itself and is kept.
        const std::size_t end = line.find(": ", file_.size() + 2);
        if (end == std::string::npos || end <= component.size() || line.rfind(component, 0) != 0) return false;
        const std::string item = line.substr(0, end);
        for (std::size_t i = 0; i < readErrors && i < errors_.size(); ++i) {
            const std::string& read = errors_[i];
            // The next character must open a deeper part: a read error at "toolTable[0].probe"
            // covers "toolTable[0]", but one at "probeSize" does not cover "probe", nor does one
            // at the very same item.
            if (read.size() > item.size() && read.rfind(item, 0) == 0 &&
                (read[item.size()] == '.' || read[item.size()] == '[')) {
                return true;
            }
        }
        return false;
    };
    // Going backwards, an erase shifts just the lines already looked at, and the read errors in
    // front of them keep their indexes.
    for (std::size_t i = errors_.size(); i > from; --i) {
        if (repeats(errors_[i - 1])) errors_.erase(errors_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
}

void SceneBuilder::DeclareSound(const std::string& name) {
    if (std::find(declaredSounds_.begin(), declaredSounds_.end(), name) == declaredSounds_.end()) {
        declaredSounds_.push_back(name);
    }
}

// Recorded without a check, because the entry that declares the name may be read later than its
// use.
void SceneBuilder::UseSound(const std::string& name, const std::string& where) { soundUses_.push_back({name, where}); }

bool SceneBuilder::KnowsSound(std::string_view name) const {
    const auto& known = engine_.soundNames();
    return std::find(declaredSounds_.begin(), declaredSounds_.end(), name) != declaredSounds_.end() ||
           std::find(known.begin(), known.end(), name) != known.end();
}

void SceneBuilder::CheckSounds(const ClassInfo& info, const std::string& where) {
    // With no sound name known from the file or the engine there is nothing to compare with, and
    // each lookup would be reported.
    if (declaredSounds_.empty() && engine_.soundNames().empty()) return;
    for (const NameLookup& lookup : info.lookups) {
        if (lookup.kind == NameLookup::Kind::Sound && !KnowsSound(lookup.name)) {
            Error(where + ": " + info.name + " plays the sound \"" + lookup.name +
                  "\"; the sound registry has no entry of that name");
        }
    }
}

void SceneBuilder::Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }

const std::string& SceneBuilder::contentDir() const { return engine_.config().contentDir; }

// For "Canvas/Panel/Ok" the head is "Canvas" and the root's transform is asked for "Panel/Ok"; a
// path without a slash names a root. Several roots may share a name, so a root that lacks the rest
// does not end the search.
GameObject* SceneBuilder::FindPath(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// Makes a new object, or a copy of the template under "prefab", and then applies this entry's own
// keys to it. A scene entry can therefore replace a template's name or position, while its
// components and children are added to those the template brought. Problems are recorded through
// Error, and null tells the caller not to go on with the object.
GameObject* SceneBuilder::BuildObject(const nlohmann::json& json, GameObject* parent, const std::string& where) {
    if (!json.is_object()) {
        Error(where + ": expected an object");
        return nullptr;
    }
    // Checked before going one level deeper, so a file nested thousands deep
    // costs one error line, not the stack.
    if (depth_ >= kMaxObjectDepth) {
        Error(where + ": objects nested more than " + std::to_string(kMaxObjectDepth) + " levels deep");
        return nullptr;
    }
    // Templates use levels too: an entry with "prefab" takes one and the root object of its
    // template another.
    const DepthGuard level(depth_);
    for (const auto& [key, value] : json.items()) {
        if (!IsObjectKey(key)) Error(where + ": unknown key \"" + key + "\"");
    }

    GameObject* object = nullptr;
    if (auto p = json.find("prefab"); p != json.end()) {
        if (!p->is_string()) {
            Error(where + ".prefab: expected a template file");
            return nullptr;
        }
        const std::string file = p->get<std::string>();
        // templates_ holds the files being expanded at this moment, so a hit means a cycle. Using
        // one template twice side by side is allowed, as the first use has been popped by then.
        if (std::find(templates_.begin(), templates_.end(), file) != templates_.end()) {
            Error(where + ": template \"" + file + "\" includes itself");
            return nullptr;
        }
        if (static_cast<int>(templates_.size()) >= kMaxPrefabDepth) {
            Error(where + ": templates nested more than " + std::to_string(kMaxPrefabDepth) + " deep");
            return nullptr;
        }
        std::string why;
        const Prefab prefab = engine_.LoadPrefab(file, &why);
        if (!prefab) {
            Error(where + ": cannot read template \"" + file + "\" (" + why + ")");
            return nullptr;
        }
        templates_.push_back(file);
        // The inner call has already attached the copy to parent or added it to roots_, so this
        // branch must not do it again. The file name in the path tells errors of the template from
        // those of the scene.
        object = BuildObject(prefab.data()->object, parent, where + "(" + prefab.file() + ")");
        templates_.pop_back();
        if (object == nullptr) return nullptr;
    } else {
        std::string name = "GameObject";
        if (auto n = json.find("name"); n != json.end()) {
            if (!n->is_string()) Error(where + ".name: expected a string");
            else name = n->get<std::string>();
        }
        // The nesting limits do not bound the total: if five nested templates each hold ten copies
        // of the next, the innermost one is asked for 100000 times.
        if (objects_.size() >= kMaxObjects) {
            Error(where + ": more than " + std::to_string(kMaxObjects) + " objects in one file");
            return nullptr;
        }
        // objects_ owns the object; roots_ and the hierarchy refer to it by plain pointer.
        objects_.push_back(std::make_unique<GameObject>(engine_, name));
        object = objects_.back().get();
        if (parent != nullptr) {
            object->transform().SetParent(&parent->transform(), false);
        } else {
            roots_.push_back(object);
        }
    }

    // A root may come with an empty where; its name then starts the path, giving "Canvas" and, for
    // a child, "Canvas/Panel".
    const std::string here = where.empty() ? object->name() : where;
    // This matters for a template's copy, which still has the name from its file; a new object was
    // already created with this one.
    if (auto n = json.find("name"); n != json.end() && n->is_string()) object->SetName(n->get<std::string>());
    if (auto t = json.find("tag"); t != json.end()) {
        if (t->is_string()) object->SetTag(t->get<std::string>());
        else Error(here + ".tag: expected a string");
    }
    if (auto a = json.find("active"); a != json.end()) {
        bool active = true;
        FieldCodec<bool>::Read(*a, active, *this, here + ".active");
        object->SetActive(active);
    }
    if (auto pos = json.find("position"); pos != json.end()) {
        Vec3 v;
        FieldCodec<Vec3>::Read(*pos, v, *this, here + ".position");
        object->transform().SetLocalPosition(v);
    }
    if (auto r = json.find("rotation"); r != json.end()) {
        float v = 0.0f;
        FieldCodec<float>::Read(*r, v, *this, here + ".rotation");
        object->transform().SetLocalRotation(v);
    }
    if (auto s = json.find("scale"); s != json.end()) {
        Vec3 v{1.0f, 1.0f, 1.0f};
        if (s->is_number()) {
            float k = 1.0f;
            if (ContentNumber(*s, k)) v = {k, k, k};
            else Error(here + ".scale: expected a number" + ContentNumberRange() + " or [x, y]");
        } else {
            FieldCodec<Vec3>::Read(*s, v, *this, here + ".scale");
            // Two numbers name no z, and the object should keep its depth unscaled: [2, 3] gives
            // 2, 3, 1.
            if (s->is_array() && s->size() == 2) v.z = 1.0f;
        }
        object->transform().SetLocalScale(v);
    }

    if (auto comps = json.find("components"); comps != json.end()) {
        if (!comps->is_array()) {
            Error(here + ".components: expected a list");
        } else {
            for (const auto& entry : *comps) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    Error(here + ": a component without a \"type\"");
                    continue;
                }
                const std::string type = entry["type"].get<std::string>();
                const ClassInfo* info = ClassRegistry::Find(type);
                // A registered class without a create function cannot be made from a file and gets
                // the same error as an unknown one.
                if (info == nullptr || !info->create) {
                    Error(here + ": unknown component class \"" + type + "\"");
                    continue;
                }
                // Added before its fields are read: the component lives on the heap, so the field
                // addresses that deferred references hold stay valid as the list of components
                // grows.
                Component* c = object->AddComponent(info->create());
                if (auto e = entry.find("enabled"); e != entry.end()) {
                    bool on = true;
                    FieldCodec<bool>::Read(*e, on, *this, here + "." + type + ".enabled");
                    c->SetEnabled(on);
                }
                ReadFields(*info, c, entry, *this, here + "." + type, {"type", "enabled"});
            }
        }
    }

    if (auto kids = json.find("children"); kids != json.end()) {
        if (!kids->is_array()) {
            Error(here + ".children: expected a list");
        } else {
            for (const auto& child : *kids) {
                if (stopped()) break;  // the file is rejected anyway: stop building
                // A child that is no object or has no usable name still gets a place in the error
                // path, as "?".
                std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                            ? child["name"].get<std::string>()
                                            : std::string("?");
                // The result is not needed: a failed child has recorded its error, and its
                // siblings are still read so that one load can report several mistakes.
                BuildObject(child, object, here + "/" + childName);
            }
        }
    }
    // failed() speaks for the whole builder, so null can come back although this object itself was
    // read without error.
    return failed() ? nullptr : object;
}

void SceneBuilder::NoteTemplate(const Prefab& prefab) {
    for (const Prefab& p : notedTemplates_) {
        // Compares the shared data and not the file name, so fields holding the same loaded
        // template are noted once.
        if (p.data() == prefab.data()) return;
    }
    notedTemplates_.push_back(prefab);
}

namespace {

// "Canvas/Panel/Ok": the object's path from its root.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    // Climbs from the object and puts each parent in front: "Ok", "Panel/Ok", "Canvas/Panel/Ok".
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

// The objects of a template as its copies will be: the root named
// "NAME(Clone)", its children under their own names.
void CollectTemplateObjects(const nlohmann::json& object, bool root, std::vector<std::string>& names,
                            std::vector<std::vector<std::string>>& classes, int depth) {
    // A template that was merely named by a field may not have passed BuildObject's depth check,
    // so the recursion has its own bound.
    if (!object.is_object() || depth > SceneBuilder::kMaxObjectDepth) return;
    const auto name = object.find("name");
    std::string shown = name != object.end() && name->is_string() ? name->get<std::string>() : "GameObject";
    names.push_back(root ? shown + "(Clone)" : shown);
    // Added even for an object without components, so that classes[i] belongs to names[i].
    classes.emplace_back();
    if (const auto comps = object.find("components"); comps != object.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (c.is_object() && c.contains("type") && c["type"].is_string()) classes.back().push_back(c["type"]);
        }
    }
    if (const auto kids = object.find("children"); kids != object.end() && kids->is_array()) {
        for (const auto& child : *kids) CollectTemplateObjects(child, false, names, classes, depth + 1);
    }
}

}  // namespace

// An empty component accepts any object of that name. Otherwise objects sharing the name are tried
// until one carries the class.
bool SceneBuilder::HasObjectNamed(std::string_view name, std::string_view component) const {
    for (const auto& o : objects_) {
        if (o->name() != name) continue;
        if (component.empty()) return true;
        for (const auto& c : o->components()) {
            if (c->className() == component) return true;
        }
    }
    // Copies do not exist yet, so their names are worked out from the JSON: a template whose root
    // is "Hose" answers to "Hose(Clone)".
    for (const Prefab& p : notedTemplates_) {
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> classes;
        CollectTemplateObjects(p.data()->object, true, names, classes, 0);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] != name) continue;
            if (component.empty() || std::find(classes[i].begin(), classes[i].end(), component) != classes[i].end()) {
                return true;
            }
        }
    }
    return false;
}

// Compares the names a class has declared that it looks up with what the file holds. A null
// component means that just the class is known, as for a template's parts, and checks needing
// field values are passed over.
void SceneBuilder::CheckLookups(const ClassInfo& info, const Component* component, const std::string& where) {
    for (const NameLookup& lookup : info.lookups) {
        switch (lookup.kind) {
        case NameLookup::Kind::FieldObject: {
            if (component == nullptr) break;  // a template's component: checked where it is copied
            const FieldInfo* field = info.FindField(lookup.field);
            if (field == nullptr || !field->objectAt) {
                Error(where + ": " + info.name + " tells an object apart as \"" + lookup.name +
                      "\" but declares no object field for it");
                break;
            }
            const GameObject* object = field->objectAt(component, std::nullopt);
            // An empty reference is no error here; just an object under another name is.
            if (object != nullptr && object->name() != lookup.name) {
                Error(where + "." + lookup.field + ": the scene names the object \"" + object->name() + "\", " +
                      info.name + " tells it apart as \"" + lookup.name + "\"");
            }
            break;
        }
        case NameLookup::Kind::SceneObject:
            if (!HasObjectNamed(lookup.name, lookup.component)) {
                Error(where + ": " + info.name + " finds the object \"" + lookup.name + "\"" +
                      (lookup.component.empty() ? std::string() : " (carrying " + lookup.component + ")") +
                      " by name; the scene and its templates have none");
            }
            break;
        case NameLookup::Kind::OwnMethod:
            // Uses the same FindMethod lookup as SendMessage, so a missing operation shows up at
            // load time and not when the message is sent.
            if (info.FindMethod(lookup.name) == nullptr) {
                Error(where + ": " + info.name + " calls its operation \"" + lookup.name +
                      "\" by name; the class declares no such operation");
            }
            break;
        case NameLookup::Kind::Sound:
            break;  // CheckSounds
        }
    }
}

void SceneBuilder::CheckComponents(bool withLookups) {
    const std::size_t readErrors = errors_.size();  // found while reading the fields
    CheckSoundUses();
    for (const auto& o : objects_) {
        for (const auto& c : o->components()) {
            const ClassInfo& info = c->classInfo();
            const std::string where = PathOf(*o) + "." + info.name;
            // Taken anew for each component, so DropRepeats touches the lines this component's
            // checks added and no earlier ones.
            const std::size_t before = errors_.size();
            if (withLookups) {
                CheckLookups(info, c.get(), where);
                CheckSounds(info, where);
            }
            for (const LoadCheck& check : info.checks) check(*c, *this, where);
            DropRepeats(before, readErrors, where);
            if (stopped()) return;
        }
    }
}

// Goes over the built components first and then over the classes listed in noted templates, which
// have no instances to ask.
void SceneBuilder::CheckNames() {
    if (stopped()) return;
    CheckComponents(true);
    if (stopped()) return;
    // The classes a template's copies will carry look up their names in this scene.
    for (std::size_t t = 0; t < notedTemplates_.size(); ++t) {
        const Prefab p = notedTemplates_[t];
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> classes;
        CollectTemplateObjects(p.data()->object, true, names, classes, 0);
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (const std::string& type : classes[i]) {
                // A class name that is not registered is passed over here; BuildObject reports it
                // when the template is built.
                if (const ClassInfo* info = ClassRegistry::Find(type)) {
                    CheckLookups(*info, nullptr, p.file() + ":" + names[i] + "." + type);
                    CheckSounds(*info, p.file() + ":" + names[i] + "." + type);
                }
                if (stopped()) return;
            }
        }
    }
}

void SceneBuilder::CheckSoundUses() {
    if (declaredSounds_.empty() && engine_.soundNames().empty()) return;
    for (const SoundUse& use : soundUses_) {
        if (!KnowsSound(use.name)) Error(use.where + ": no sound \"" + use.name + "\" in the sound registry");
    }
}

// The parts' name lookups are left out, since those names belong to the scene the copies will live
// in; the classes' own load checks and the sound uses still run.
void SceneBuilder::CheckTemplateParts() { CheckComponents(false); }

bool SceneBuilder::Finish() {
    // A step may defer more (a reference inside a list); run until none is left.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out before it runs, because a step that defers another can make deferred_
        // reallocate and would otherwise have its own function moved while it is executing.
        auto step = std::move(deferred_[i]);
        step();
    }
    // Cleared so that a second call does not run emptied steps.
    deferred_.clear();
    return !failed();
}

}  // namespace engine
