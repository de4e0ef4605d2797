/*
 * Turns a text reference into a live object by searching the current engine's objects and
 * components. ResolveReference chooses the reading from where the first dot and slash stand, then
 * searches by name itself or hands over to ResolvePath or ResolveField. Nothing is kept between
 * calls, so a reference is looked up afresh in the scenes as they stand. A failed lookup comes
 * back as a null object with a message saying which part did not match.
 */
#include "app/script/References.h"

#include "platform/drawing/ShownText.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"

#include <charconv>
#include <optional>

namespace app {

using engine::Engine;
using engine::GameObject;

engine::Component* FirstComponentOf(std::string_view className) {
    // Components whose object is about to be destroyed are passed over, so the class name can fall
    // on a live one further on.
    for (engine::Component* c : Engine::Current().components()) {
        if (!c->gameObject()->destroyRequested() && c->className() == className) return c;
    }
    return nullptr;
}

namespace {

// One step of a field chain: "field" or "field[i]".
struct FieldStep {
    std::string_view field;
    std::optional<std::size_t> index;
};

// False when the step's index is not a whole number in brackets.
bool ReadStep(std::string_view text, FieldStep& step) {
    step = {text, std::nullopt};
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) return !text.empty();
    if (open == 0 || text.back() != ']') return false;
    // The last character is known to be the closing bracket, so the length cannot wrap below zero:
    // "rows[12]" has size 8 and its bracket at 4, which leaves 2 digits.
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    std::size_t i = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    // The unsigned parse takes no minus sign and must use up all the digits, so "[-1]", "[2x]",
    // "[]" and a number too big for size_t are refused.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return false;
    step = {text.substr(0, open), i};
    return true;
}

// "Root/Child": an object by its path from a root of the running scenes.
Resolved ResolvePath(std::string_view ref) {
    const std::size_t slash = ref.find('/');
    const std::string_view head = ref.substr(0, slash);
    // A root with the right name but without the rest of the path does not end the search, as a
    // later root of that name may have it.
    for (const auto& o : Engine::Current().objects()) {
        if (o->destroyRequested() || o->transform().parent() != nullptr || o->name() != head) continue;
        if (engine::Transform* t = o->transform().Find(ref.substr(slash + 1))) return {&t->gameObject(), {}};
    }
    return {nullptr, "no object at the path " + engine::ShownText(ref)};
}

// "Class.field", "Class.field[i]", "Class.table[i].field": through the
// records held in fields, to an object field at the end.
Resolved ResolveField(std::string_view ref, std::size_t dot) {
    const std::string_view className = ref.substr(0, dot);
    engine::Component* component = FirstComponentOf(className);
    if (component == nullptr) return {nullptr, "no component of class " + engine::ShownText(className)};
    const void* owner = component;
    const engine::ClassInfo* info = &component->classInfo();
    std::string walked(className);
    std::string_view rest = ref.substr(dot + 1);
    // Each turn uses up one step, and owner and info must change together because info describes
    // what owner points to. For "Menu.rows[2].icon" the first turn moves to record 2 of rows, the
    // second asks that record for the object field icon.
    while (true) {
        const std::size_t next = rest.find('.');
        FieldStep step;
        if (!ReadStep(rest.substr(0, next), step)) return {nullptr, "bad index in " + engine::ShownText(ref)};
        const engine::FieldInfo* field = info->FindField(step.field);
        if (field == nullptr && info->partOfItsKind) {
            // A row's own fields, those of its kind.
            if (const engine::RecordRef part = info->partOfItsKind(owner); part.record != nullptr) {
                owner = part.record;
                info = part.info;
                field = info->FindField(step.field);
            }
        }
        if (next == std::string_view::npos) {
            if (field == nullptr || !field->objectAt) {
                return {nullptr, walked + " has no object field " + engine::ShownText(step.field)};
            }
            if (GameObject* object = field->objectAt(owner, step.index)) return {object, {}};
            std::string message(1, '"');
            message.append(ref).append("\" names no object");
            return {nullptr, message};
        }
        // A missing field and a field that holds no records both end as an empty RecordRef, so the
        // one message below serves both.
        const engine::RecordRef record = field != nullptr && field->recordAt ? field->recordAt(owner, step.index)
                                                                               : engine::RecordRef{};
        if (record.record == nullptr) {
            return {nullptr, walked + "." + std::string(rest.substr(0, next)) + " holds no record with fields (in " +
                                 engine::ShownText(ref) + ")"};
        }
        walked.append(".").append(rest.substr(0, next));
        owner = record.record;
        info = record.info;
        rest = rest.substr(next + 1);
    }
}

}  // namespace

Resolved ResolveReference(std::string_view ref) {
    const std::size_t dot = ref.find('.');
    // Without a dot the search gives npos, which is above any slash position, so "Root/Child"
    // counts as a path; "Menu.icon/x" has its dot first and is read as a field.
    const std::size_t slash = ref.find('/');
    // A slash before any dot: a path (an object's name may hold a dot, a class's never a slash).
    if (slash != std::string_view::npos && slash < dot) return ResolvePath(ref);
    if (dot == std::string_view::npos) {
        for (const auto& o : Engine::Current().objects()) {
            if (!o->destroyRequested() && o->name() == ref) return {o.get(), {}};
        }
        return {nullptr, "no object named " + engine::ShownText(ref)};
    }
    // A bare object name with a dot in it also lands here, its first part taken for a class name.
    return ResolveField(ref, dot);
}

}  // namespace app
