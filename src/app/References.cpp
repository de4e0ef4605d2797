/*
 * Finds the object a REF stands for among those the current Engine holds. A dot decides the route:
 * without one the text is an object's name; with one, FirstComponentOf finds the component and its
 * class's field information gives the object. Each failure returns a null object with a message.
 */
#include "app/References.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/ShownText.h"

#include <charconv>
#include <optional>

namespace app {

using engine::Engine;
using engine::GameObject;

engine::Component* FirstComponentOf(std::string_view className) {
    for (engine::Component* c : Engine::Current().components()) {
        // An object that is due to be destroyed can still be listed, so it is passed over.
        if (!c->gameObject()->destroyRequested() && c->className() == className) return c;
    }
    return nullptr;
}

Resolved ResolveReference(std::string_view ref) {
    const std::size_t dot = ref.find('.');
    if (dot == std::string_view::npos) {
        for (const auto& o : Engine::Current().objects()) {
            if (!o->destroyRequested() && o->name() == ref) return {o.get(), {}};
        }
        return {nullptr, "no object named " + engine::ShownText(ref)};
    }
    const std::string_view className = ref.substr(0, dot);
    std::string_view field = ref.substr(dot + 1);
    std::optional<std::size_t> index;
    if (const std::size_t open = field.find('['); open != std::string_view::npos) {
        if (field.back() != ']') return {nullptr, "bad index in " + engine::ShownText(ref)};
        // For "slots[12]" open is 5 and the size 9, which leaves 9 - 5 - 2 = 2 characters, "12".
        // "slots[]" leaves none, which from_chars refuses.
        const std::string_view digits = field.substr(open + 1, field.size() - open - 2);
        std::size_t i = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        if (ec != std::errc() || ptr != digits.data() + digits.size()) {
            return {nullptr, "bad index in " + engine::ShownText(ref)};
        }
        index = i;
        field = field.substr(0, open);
    }
    engine::Component* component = FirstComponentOf(className);
    if (component == nullptr) return {nullptr, "no component of class " + engine::ShownText(className)};
    const engine::FieldInfo* info = component->classInfo().FindField(field);
    if (info == nullptr || !info->objectAt) {
        return {nullptr, std::string(className) + " has no object field " + engine::ShownText(field)};
    }
    // index is empty for a field written without brackets, and the field's own accessor decides
    // what that means.
    GameObject* object = info->objectAt(component, index);
    if (object == nullptr) {
        std::string message(1, '"');
        message.append(ref).append("\" names no object");
        return {nullptr, message};
    }
    return {object, {}};
}

}  // namespace app
