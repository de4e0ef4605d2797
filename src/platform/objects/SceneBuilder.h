// SceneBuilder: turns the objects of a scene file or a template into scene
// objects, detached from the running scenes until the Engine commits them.
// Fields are set, references resolved once every object of the file exists;
// the first error (unknown class, field or object, wrong value) rejects the
// whole file and names the file and the item.
//
// Object format:
//   {"name": "Play", "tag": "", "active": true, "position": [0, -290],
//    "rotation": 0, "scale": [1, 1],
//    "components": [{"type": "Button", "enabled": false, "interactable": true}],
//    "children": [ ... ]}
// or {"prefab": "prefabs/x.json", "name": ..., "position": ...} for a copy of
// a template with those values replaced.
//
// Names: once a scene is built, CheckNames holds it against the names its
// classes' code finds things by (ClassInfo::lookups and checks), for the
// components of its objects and of the templates its fields name; the first
// mismatch is an error naming both sides. Sound names the code plays
// (ClassInfo::PlaysSound) or a field names (NamesSound) are held against the
// entries declared so far (DeclaresSound: this file's and those of scenes
// loaded before it); with none declared yet (a lone scene in a test) they
// are not checked.
//
// Keep going (the content check): every error is kept, not only the first,
// and building goes on past them, so one pass lists every fault of a file.
//
// Limits (each an error naming the item, checked before going deeper):
// objects nested at most kMaxObjectDepth levels (templates count), at most
// kMaxObjects objects in one file, templates inside templates at most 8
// deep, and a template that includes itself is refused at once.
#pragma once

#include "platform/objects/FieldCodec.h"
#include "platform/objects/Prefab.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ClassInfo;
class Component;
class Engine;
class GameObject;

class SceneBuilder final : public LoadContext {
public:
    static constexpr int kMaxObjectDepth = 64;
    static constexpr std::size_t kMaxObjects = 10000;

    SceneBuilder(Engine& engine, std::string file);

    // Builds one object (with its children); nullptr after an error.
    GameObject* BuildObject(const nlohmann::json& object, GameObject* parent, const std::string& where);
    // The objects about to be built are the template FILE (it may not include itself).
    void EnterTemplate(const std::string& file) { templates_.push_back(file); }
    // Runs the deferred steps; true when no error was recorded.
    bool Finish();
    // After Finish, for a whole scene: checks the names its code looks up.
    void CheckNames();

    bool failed() const { return !firstError_.empty(); }
    // "FILE: item: problem" for the first error.
    const std::string& error() const { return firstError_; }
    // Every error, "FILE: item: problem" each, in the order found (at most kMaxErrors, no repeats).
    const std::vector<std::string>& errors() const { return errors_; }
    static constexpr std::size_t kMaxErrors = 100;
    // Build on past errors, keeping them all (see above).
    void KeepGoing() { keepGoing_ = true; }
    bool keepsGoing() const { return keepGoing_; }
    // The templates the file's fields name.
    const std::vector<Prefab>& namedTemplates() const { return notedTemplates_; }
    // The sound names the file declares.
    const std::vector<std::string>& declaredSounds() const { return declaredSounds_; }
    // For a template built alone: the checks of its own components (its
    // scene-wide lookups are checked in each scene that names it).
    void CheckTemplateParts();
    // Objects built, parents before children; the caller takes ownership.
    std::vector<std::unique_ptr<GameObject>> TakeObjects() { return std::move(objects_); }
    const std::vector<GameObject*>& roots() const { return roots_; }

    void Error(std::string message) override;
    void Defer(std::function<void()> step) override;
    GameObject* FindPath(std::string_view path) override;
    const std::string& contentDir() const override;
    void NoteTemplate(const Prefab& prefab) override;
    void DeclareSound(const std::string& name) override;
    void UseSound(const std::string& name, const std::string& where) override;

private:
    // Each component's checks (and, WITHLOOKUPS, the names its class looks up).
    void CheckComponents(bool withLookups);
    void CheckLookups(const ClassInfo& info, const Component* component, const std::string& where);
    void CheckSounds(const ClassInfo& info, const std::string& where);
    // The sounds the file's fields name, against the declared names.
    void CheckSoundUses();
    bool KnowsSound(std::string_view name) const;
    // Drops the errors from FROM on that the component WHERE's checks found
    // about a row whose field was already wrong (among the first READERRORS).
    void DropRepeats(std::size_t from, std::size_t readErrors, const std::string& where);
    bool stopped() const { return failed() && !keepGoing_; }
    bool HasObjectNamed(std::string_view name, std::string_view component) const;

    Engine& engine_;
    std::string file_;
    std::string firstError_;
    int errorCount_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<std::function<void()>> deferred_;
    int depth_ = 0;                       // objects being built, one inside the other
    std::vector<std::string> templates_;  // template files being built, outermost first
    std::vector<Prefab> notedTemplates_;  // named by the file's fields
    std::vector<std::string> errors_;
    bool keepGoing_ = false;
    std::vector<std::string> declaredSounds_;
    struct SoundUse {
        std::string name;
        std::string where;
    };
    std::vector<SoundUse> soundUses_;  // names fields give, checked with the names
};

}  // namespace engine
