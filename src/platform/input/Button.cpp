/*
 * Reads a button's bindings from JSON, checks them against their targets and runs them on a click.
 * A binding without a component is sent to the target object as a message; one with a component
 * calls the first component of that class. Names are checked in two steps: a named class and its
 * method while reading, and what the target really carries in the check that Describe registers.
 * Bindings added by AddListener get no check there, but Click logs a missing target or component.
 */
#include "platform/input/Button.h"

#include "platform/base/Log.h"
#include "platform/objects/Engine.h"

#include <cmath>

namespace engine {

void FieldCodec<ButtonBinding>::Read(const nlohmann::json& j, ButtonBinding& v, LoadContext& ctx,
                                     const std::string& where) {
    if (!j.is_object()) return ctx.Error(where + ": expected an object with target and method");
    // Refusing unknown keys turns a misspelt "args" into an error instead of a binding that
    // silently lacks its argument.
    for (const auto& [key, value] : j.items()) {
        if (key != "target" && key != "component" && key != "method" && key != "arg") {
            return ctx.Error(where + ": unknown key \"" + key + "\"");
        }
    }
    if (!j.contains("target") || !j.contains("method") || !j["method"].is_string()) {
        return ctx.Error(where + ": a binding needs a target and a method");
    }
    // The fields are filled one by one, so an error further down leaves the earlier ones set.
    FieldCodec<Ref<GameObject>>::Read(j["target"], v.target, ctx, where + ".target");
    v.method = j["method"].get<std::string>();
    if (j.contains("component")) {
        if (!j["component"].is_string()) return ctx.Error(where + ".component: expected a class name");
        v.component = j["component"].get<std::string>();
        // Naming the class allows the method to be checked now; without it the answer depends on
        // the target's components and waits for the check in Describe.
        const ClassInfo* info = ClassRegistry::Find(v.component);
        if (info == nullptr) return ctx.Error(where + ".component: unknown class \"" + v.component + "\"");
        if (info->FindMethod(v.method) == nullptr) {
            return ctx.Error(where + ".method: " + v.component + " has no operation \"" + v.method + "\"");
        }
    }
    if (!j.contains("arg")) return;
    const auto& a = j["arg"];
    if (ReadContentArg(a, v.arg)) return;
    if (a.is_object() && a.contains("object")) {
        // The flag records which kind of argument was given, so that Click takes argObject and not
        // the plain arg.
        v.hasObjectArg = true;
        FieldCodec<Ref<GameObject>>::Read(a["object"], v.argObject, ctx, where + ".arg.object");
    } else {
        ctx.Error(where + ".arg: expected a number" + std::string(ContentNumberRange()) +
                  ", true/false, a string or {\"object\": path}");
    }
}

// Runs the bindings in list order; one that cannot be delivered is logged and the rest still run.
// It does not look at interactable itself, so a caller that cares must test that first.
void Button::Click() {
    // Copy: an operation may change the list (or destroy the button).
    const std::vector<ButtonBinding> bindings = onClick;
    for (const ButtonBinding& b : bindings) {
        GameObject* target = b.target.get();
        if (target == nullptr) {
            Log::Error("Button " + gameObject()->name() + ": the target of " + b.method + " is gone");
            continue;
        }
        // The object argument is looked up at each click, not once when the binding is read.
        const Arg arg = b.hasObjectArg ? Arg{b.argObject.get()} : b.arg;
        if (b.component.empty()) {
            target->SendMessage(b.method, arg);
            continue;
        }
        bool found = false;
        for (const auto& c : target->components()) {
            if (c->className() != b.component) continue;
            Engine::CallMethod(*c, b.method, arg);
            found = true;
            // Only the first match is called. Leaving at once also means the loop does not step on
            // through a component list that the operation may have changed.
            break;
        }
        if (!found) Log::Error("Button " + gameObject()->name() + ": " + target->name() + " has no " + b.component);
    }
}

// The new binding runs after the existing ones. Added during a click, it first runs on the next
// click, since Click works on its copy.
void Button::AddListener(GameObject* target, std::string component, std::string method, Arg arg) {
    ButtonBinding b;
    b.target = target;
    b.component = std::move(component);
    b.method = std::move(method);
    b.arg = std::move(arg);
    onClick.push_back(std::move(b));
}

CanvasRect Button::touchRect() const {
    // With an Image on the object, its rectangle is the touch area and the button's own size is
    // ignored.
    if (const Image* image = GetComponent<Image>()) return image->canvasRect();
    const Vec3 p = transform().position();
    const Vec3 s = transform().lossyScale();
    // The magnitude keeps a mirrored button touchable: a width of 100 at scale -2 gives 200.
    return {{p.x, p.y}, {size.x * std::fabs(s.x), size.y * std::fabs(s.y)}};
}

Color Button::currentTint() const {
    // Disabled wins over pressed, so a button switched off while held down shows disabledTint.
    if (!interactable) return disabledTint;
    if (pressed_) return pressedTint;
    return Color{};
}

void Button::Describe(ClassBuilder<Button>& c) {
    c.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("size", &Button::size)
        .Field("disabledTint", &Button::disabledTint)
        .Field("pressedTint", &Button::pressedTint)
        .Method("SetInteractable", &Button::SetInteractable)
        .Method("Click", &Button::Click)
        // Each binding's target answers its operation.
        .Check([](const Button& button, LoadContext& ctx, const std::string& where) {
            for (std::size_t i = 0; i < button.onClick.size(); ++i) {
                const ButtonBinding& b = button.onClick[i];
                const GameObject* target = b.target.get();
                // Without a target there is no object to ask, so the binding is passed over here.
                if (target == nullptr) continue;
                const std::string item = where + ".onClick[" + std::to_string(i) + "]: ";
                if (b.component.empty()) {
                    if (!target->Answers(b.method)) {
                        ctx.Error(item + "the binding calls \"" + b.method + "\"; no component of \"" +
                                  target->name() + "\" has that operation");
                    }
                    continue;
                }
                // Only the presence of the component is tested, because reading the binding
                // already checked that its class has the method.
                bool carried = false;
                for (const auto& component : target->components()) carried = carried || component->className() == b.component;
                if (!carried) {
                    ctx.Error(item + "the binding calls " + b.component + "." + b.method + "; \"" + target->name() +
                              "\" carries no " + b.component);
                }
            }
        });
}

}  // namespace engine
