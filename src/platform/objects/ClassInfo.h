// ClassInfo: the one declaration of a component class's fields and callable
// operations. Scene files, templates, buttons bound in content, delayed calls,
// calls by method name and the headless runner all use it.
//
// A component class declares itself with a static Describe:
//   static void Describe(engine::ClassBuilder<LoadingScene>& c) {
//       c.Field("fillBar", &LoadingScene::fillBar);
//       c.Method("FillFirstHalf", &LoadingScene::FillFirstHalf);
//   }
// and, next to its fields, the names its code finds things by, which every
// scene holding the class is checked against when it loads:
//   c.Field("newDoor", &Workshop::newDoor).Named("New Door");  // told apart by name
//   c.FindsObject("Cutting", "FruitCuttingGame");              // GameObject::Find("Cutting")
//   c.CallsOwn("OfferGrinder");                                // Invoke("OfferGrinder", 3)
//   c.PlaysSound("Click");                                     // SoundRegistry::Play("Click")
//   c.Field("fetchSound", &Gate::fetchSound).NamesSound();     // a sound named in content
//   c.Field("name", &Sound::name).DeclaresSound();             // a registry entry's name
//   c.Check([](const Workshop& w, LoadContext& ctx, const std::string& where) { ... });
// and is registered once at start-up: ClassRegistry::Register<LoadingScene>("LoadingScene").
// Plain records used in array fields (a sound entry) declare a Describe too.
#pragma once

#include "platform/objects/FieldCodec.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

class Component;
// Makes a component knowing its class's steps (Component.h).
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);


class ColorTarget;
class Component;
struct ComponentClass;
class FillTarget;
class GameObject;
class WorldDrawer;

// The one optional argument of a callable operation.
using Arg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;
enum class ArgKind { None, Int, Float, Bool, String, Object };
const char* ArgKindName(ArgKind kind);
ArgKind KindOf(const Arg& arg);
// An argument written in content: a whole number, a number, true/false or a
// string (numbers within kMaxContentNumber); false, `out` untouched, otherwise.
bool ReadContentArg(const nlohmann::json& j, Arg& out);

struct MethodInfo {
    std::string name;
    ArgKind argKind = ArgKind::None;
    // Calls the operation; false (and nothing called) when the argument does not fit.
    std::function<bool(Component&, const Arg&)> invoke;
};

class ClassInfo;

// A record held in a field (a row of a table), with its field list: the
// runner's nested references (Class.table[5].bar) walk through it.
struct RecordRef {
    const void* record = nullptr;
    const ClassInfo* info = nullptr;
};

struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const nlohmann::json&, LoadContext&, const std::string& where)> read;
    std::function<nlohmann::json(const void* owner)> write;
    // For the runner's Class.field and Class.field[i] references.
    std::function<GameObject*(const void* owner, std::optional<std::size_t> index)> objectAt;
    // The record the field holds (or entry i of its list of records); empty RecordRef for any other field.
    std::function<RecordRef(const void* owner, std::optional<std::size_t> index)> recordAt;
};

// A name a class's code finds something by at run time.
struct NameLookup {
    enum class Kind {
        FieldObject,  // the object the field `field` refers to bears the name
        SceneObject,  // the scene holds an object of that name (with `component`, when given)
        OwnMethod,    // the class calls its own operation of that name by name
        Sound,        // the class's code plays or stops the sound of that name
    };
    Kind kind = Kind::SceneObject;
    std::string name;
    std::string field;      // FieldObject
    std::string component;  // SceneObject: a class the object must carry, or empty
};

// A check of one loaded component against its scene, run once every
// reference is resolved; it reports a mismatch with ctx.Error(where + ...).
using LoadCheck = std::function<void(const Component&, LoadContext& ctx, const std::string& where)>;

class ClassInfo {
public:
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<NameLookup> lookups;
    std::vector<LoadCheck> checks;
    std::function<std::unique_ptr<Component>()> create;  // empty for plain records
    // A record whose further fields depend on its kind (a row of a table of
    // tools): where those fields are, for nested references. Empty otherwise.
    std::function<RecordRef(const void* record)> partOfItsKind;
    // The engine interfaces the class implements, set by Register: the
    // component's default accessors (Component::colorTarget() ...) use them,
    // so a registered class is found by tweens and the render step without
    // declaring anything more.
    ColorTarget* (*asColorTarget)(Component&) = nullptr;
    FillTarget* (*asFillTarget)(Component&) = nullptr;
    const WorldDrawer* (*asWorldDrawer)(const Component&) = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

namespace detail {
template <class T> struct ArgOf;
template <> struct ArgOf<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <> struct ArgOf<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <> struct ArgOf<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <> struct ArgOf<std::string> { static constexpr ArgKind kind = ArgKind::String; };
template <> struct ArgOf<GameObject*> { static constexpr ArgKind kind = ArgKind::Object; };

// Converts an argument to the parameter type; ints widen to floats.
template <class P>
std::optional<P> Convert(const Arg& arg) {
    if constexpr (std::is_same_v<P, float>) {
        if (auto* f = std::get_if<float>(&arg)) return *f;
        if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
        return std::nullopt;
    } else {
        if (auto* v = std::get_if<P>(&arg)) return *v;
        return std::nullopt;
    }
}

template <class M>
nlohmann::json WriteIfPossible(const M& value) {
    if constexpr (requires { FieldCodec<M>::Write(value); }) {
        return FieldCodec<M>::Write(value);
    } else {
        return nullptr;
    }
}

// The record (or entry INDEX of a list of records) a field holds; defined
// below, once RecordInfo is.
template <class M>
RecordRef RecordAtIfPossible(const M& value, std::optional<std::size_t> index);

template <class M>
GameObject* ObjectAtIfPossible(const M& value, std::optional<std::size_t> index) {
    if constexpr (requires { FieldCodec<M>::ObjectAt(value, index); }) {
        return FieldCodec<M>::ObjectAt(value, index);
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A field read from scene files: any type with a FieldCodec.
    template <class M, class C>
    ClassBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* owner, const nlohmann::json& json, LoadContext& ctx, const std::string& where) {
            FieldCodec<M>::Read(json, static_cast<T*>(owner)->*member, ctx, where);
        };
        f.write = [member](const void* owner) { return detail::WriteIfPossible(static_cast<const T*>(owner)->*member); };
        f.objectAt = [member](const void* owner, std::optional<std::size_t> index) {
            return detail::ObjectAtIfPossible(static_cast<const T*>(owner)->*member, index);
        };
        f.recordAt = [member](const void* owner, std::optional<std::size_t> index) {
            return detail::RecordAtIfPossible(static_cast<const T*>(owner)->*member, index);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A number field with the range content may give it, so that a typing
    // slip (a count of 2147483647) is an error line instead of gigabytes.
    template <class M, class C>
        requires std::is_arithmetic_v<M>
    ClassBuilder& Field(std::string name, M C::*member, M lowest, M highest) {
        Field(name, member);
        info_.fields.back().read = [member, lowest, highest](void* owner, const nlohmann::json& json, LoadContext& ctx,
                                                             const std::string& where) {
            if (json.is_number()) {
                const double d = json.get<double>();
                if (!(d >= static_cast<double>(lowest) && d <= static_cast<double>(highest))) {
                    return ctx.Error(where + ": expected a number from " + NumberText(lowest) + " to " +
                                     NumberText(highest));
                }
            }
            FieldCodec<M>::Read(json, static_cast<T*>(owner)->*member, ctx, where);
        };
        return *this;
    }

    // A field set through a setter (side effects such as enabling).
    template <class M>
    ClassBuilder& Property(std::string name, M (T::*getter)() const, void (T::*setter)(M)) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [setter](void* owner, const nlohmann::json& json, LoadContext& ctx, const std::string& where) {
            M value{};
            FieldCodec<M>::Read(json, value, ctx, where);
            (static_cast<T*>(owner)->*setter)(value);
        };
        f.write = [getter](const void* owner) { return detail::WriteIfPossible((static_cast<const T*>(owner)->*getter)()); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A callable operation with no argument.
    template <class C>
    ClassBuilder& Method(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({std::move(name), ArgKind::None, [method](Component& c, const Arg& arg) {
                                     if (!std::holds_alternative<std::monostate>(arg)) return false;
                                     (static_cast<T&>(c).*method)();
                                     return true;
                                 }});
        return *this;
    }

    // A callable operation with one int, float, bool, string or object argument.
    template <class C, class P>
    ClassBuilder& Method(std::string name, void (C::*method)(P)) {
        static_assert(std::is_base_of_v<C, T>);
        using Param = std::remove_cvref_t<P>;
        info_.methods.push_back({std::move(name), detail::ArgOf<Param>::kind, [method](Component& c, const Arg& arg) {
                                     auto value = detail::Convert<Param>(arg);
                                     if (!value) return false;
                                     (static_cast<T&>(c).*method)(*value);
                                     return true;
                                 }});
        return *this;
    }

    // The object of the field declared last is told apart by this name in
    // the code: a scene whose object has another name is refused.
    ClassBuilder& Named(std::string objectName) {
        info_.lookups.push_back({NameLookup::Kind::FieldObject, std::move(objectName),
                                 info_.fields.empty() ? std::string() : info_.fields.back().name, {}});
        return *this;
    }

    // The code finds an object by this name (GameObject::Find), carrying a
    // component of the class `component` when one is given. A copy of a
    // template the scene names counts ("Thread(Clone)").
    ClassBuilder& FindsObject(std::string objectName, std::string component = {}) {
        info_.lookups.push_back({NameLookup::Kind::SceneObject, std::move(objectName), {}, std::move(component)});
        return *this;
    }

    // The code calls its own operation of this name by name (a delayed call).
    ClassBuilder& CallsOwn(std::string method) {
        info_.lookups.push_back({NameLookup::Kind::OwnMethod, std::move(method), {}, {}});
        return *this;
    }

    // The code plays or stops the sound of this name: a scene holding the
    // class is refused when the sound registry has no entry of that name.
    ClassBuilder& PlaysSound(std::string sound) {
        info_.lookups.push_back({NameLookup::Kind::Sound, std::move(sound), {}, {}});
        return *this;
    }

    // The string field declared last names a sound to play: checked at load
    // against the sound registry's entries.
    ClassBuilder& NamesSound() {
        WrapLastRead([](const nlohmann::json& value, LoadContext& ctx, const std::string& where) {
            if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
                ctx.UseSound(value.get<std::string>(), where);
            }
        });
        return *this;
    }

    // The string field declared last is the name of a sound the file provides
    // (an entry of the sound registry).
    ClassBuilder& DeclaresSound() {
        WrapLastRead([](const nlohmann::json& value, LoadContext& ctx, const std::string&) {
            if (value.is_string()) ctx.DeclareSound(value.get<std::string>());
        });
        return *this;
    }

    // The record's further fields are those of its kind, found by PART.
    template <class F>
    ClassBuilder& PartOfItsKind(F part) {
        info_.partOfItsKind = std::move(part);
        return *this;
    }

    // Any other check of a loaded component against its scene (an operation
    // named in content that some component must answer).
    template <class F>
    ClassBuilder& Check(F check) {
        info_.checks.push_back([check](const Component& c, LoadContext& ctx, const std::string& where) {
            check(static_cast<const T&>(c), ctx, where);
        });
        return *this;
    }

private:
    // After the last field is read, AFTER sees the value it was read from.
    template <class F>
    void WrapLastRead(F after) {
        if (info_.fields.empty()) return;
        auto read = info_.fields.back().read;
        info_.fields.back().read = [read, after](void* owner, const nlohmann::json& json, LoadContext& ctx,
                                                 const std::string& where) {
            read(owner, json, ctx, where);
            after(json, ctx, where);
        };
    }

    ClassInfo& info_;
};

// Every component class by name and by type.
class ClassRegistry {
public:
    template <class T>
    static const ClassInfo& Register(std::string name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = std::move(name);
        ClassBuilder<T> builder(*info);
        T::Describe(builder);
        info->create = [] { return std::unique_ptr<Component>(MakeComponent<T>()); };
        if constexpr (std::is_base_of_v<ColorTarget, T>) {
            info->asColorTarget = [](Component& c) -> ColorTarget* { return &static_cast<T&>(c); };
        }
        if constexpr (std::is_base_of_v<FillTarget, T>) {
            info->asFillTarget = [](Component& c) -> FillTarget* { return &static_cast<T&>(c); };
        }
        if constexpr (std::is_base_of_v<WorldDrawer, T>) {
            info->asWorldDrawer = [](const Component& c) -> const WorldDrawer* { return &static_cast<const T&>(c); };
        }
        return Add(typeid(T), std::move(info));
    }

    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(std::type_index type);
    static const std::vector<const ClassInfo*>& All();
    // The record of a concrete component class (registered or not), made on
    // first use; it lives as long as the program.
    static ComponentClass& ClassOf(std::type_index type);

private:
    static const ClassInfo& Add(std::type_index type, std::unique_ptr<ClassInfo> info);
};

// The field list of a plain record, built once from its Describe.
template <class T>
const ClassInfo& RecordInfo() {
    static const ClassInfo info = [] {
        ClassInfo i;
        ClassBuilder<T> builder(i);
        T::Describe(builder);
        return i;
    }();
    return info;
}

namespace detail {
template <class M>
struct IsRecordList : std::false_type {};
template <class E>
    requires requires(ClassBuilder<E>& b) { E::Describe(b); }
struct IsRecordList<std::vector<E>> : std::true_type {};

template <class M>
RecordRef RecordAtIfPossible(const M& value, std::optional<std::size_t> index) {
    if constexpr (requires(ClassBuilder<M>& b) { M::Describe(b); }) {
        if (index) return {};
        return {&value, &RecordInfo<M>()};
    } else if constexpr (IsRecordList<M>::value) {
        if (!index || *index >= value.size()) return {};
        return {&value[*index], &RecordInfo<typename M::value_type>()};
    } else {
        return {};
    }
}
}  // namespace detail

// Reads a JSON object into a record or component through its fields; each
// unknown key is an error naming it.
void ReadFields(const ClassInfo& info, void* owner, const nlohmann::json& json, LoadContext& ctx,
                const std::string& where, std::initializer_list<std::string_view> ignoredKeys = {});

// Plain records with a Describe are read field by field.
template <class T>
    requires requires(ClassBuilder<T>& b) { T::Describe(b); }
struct FieldCodec<T> {
    static void Read(const nlohmann::json& json, T& value, LoadContext& ctx, const std::string& where) {
        if (!json.is_object()) return ctx.Error(where + ": expected an object");
        ReadFields(RecordInfo<T>(), &value, json, ctx, where);
    }
};

}  // namespace engine
