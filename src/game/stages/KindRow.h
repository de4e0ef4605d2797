// KindRow: what the stages' tables of tools share. A row names its kind in
// "play"; the kind is a small class that owns the row's further fields and
// the state its work needs. Here: the list of kinds a table knows (one line
// a kind), the kind's fields read from its own class, and the reading of a
// row as its common fields plus those of its kind, refusing a field of
// another kind and naming a field of its kind that is missing.
#pragma once

#include "platform/objects/ClassInfo.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// A kind whose fields are those its class KIND declares in Describe, and
// the kind itself their record. BASE is the stage's kind of tool.
template <class Base, class Kind>
class KindWithFields : public Base {
public:
    const engine::ClassInfo& fields() const override { return engine::RecordInfo<Kind>(); }
    void* record() override { return static_cast<Kind*>(this); }
    const void* record() const override { return static_cast<const Kind*>(this); }
};

// One kind of a table: its name in "play", its class's name, how it is made
// and its fields.
template <class Base>
struct KindEntry {
    std::string_view name;
    std::string_view className;
    std::unique_ptr<Base> (*make)();
    const engine::ClassInfo& (*fields)();
};

template <class Base, class Kind>
constexpr KindEntry<Base> KindOf(std::string_view name, std::string_view className) {
    return {name, className, [] { return std::unique_ptr<Base>(std::make_unique<Kind>()); }, &engine::RecordInfo<Kind>};
}

// The kinds of one table, by the names rows give.
template <class Base, std::size_t N>
class KindList {
public:
    constexpr explicit KindList(std::array<KindEntry<Base>, N> kinds) : kinds_(kinds) {}

    // A new instance of the kind of that name, or nullptr.
    std::unique_ptr<Base> Make(std::string_view name) const {
        for (const auto& e : kinds_) {
            if (e.name == name) return e.make();
        }
        return nullptr;
    }
    // The names of every kind, as a message lists them ("cut, fit, weld, use").
    std::string Names() const {
        std::string all;
        for (const auto& e : kinds_) all.append(all.empty() ? "" : ", ").append(e.name);
        return all;
    }
    // The name of the kind whose fields include FIELD, or empty.
    std::string_view KindHavingField(std::string_view field) const {
        for (const auto& e : kinds_) {
            if (e.fields().FindField(field) != nullptr) return e.name;
        }
        return {};
    }
    // The fields of the kind whose class is CLASSNAME, or nullptr.
    const engine::ClassInfo* FieldsOfClass(std::string_view className) const {
        for (const auto& e : kinds_) {
            if (e.className == className) return &e.fields();
        }
        return nullptr;
    }

private:
    std::array<KindEntry<Base>, N> kinds_;
};

// What reading a row needs to know of its table's kinds.
struct RowKinds {
    std::string names;                                        // "cut, fit, weld, use"
    std::function<std::string_view(std::string_view)> havingField;  // the kind a field belongs to, or empty
};

// The record of a row's kind once made: its fields and where they go.
struct MadeKind {
    const engine::ClassInfo* fields = nullptr;  // nullptr: no kind of that name
    void* record = nullptr;
};

// Reads the row JSON into ROW (whose own fields are COMMON): "play" names
// its kind, MAKE makes it; the kind's fields go to its record and the
// sounds it plays are checked against the sound registry.
void ReadRowOfItsKind(const nlohmann::json& json, const engine::ClassInfo& common, void* row, const RowKinds& kinds,
                      const std::function<MadeKind(const std::string& kind)>& make, engine::LoadContext& ctx,
                      const std::string& where);

// Reads a ROW whose `kind` is made by MAKE from the name "play" gives.
template <class Row, class Make>
void ReadRowOfItsKind(const nlohmann::json& json, Row& row, const RowKinds& kinds, Make make, engine::LoadContext& ctx,
                      const std::string& where) {
    ReadRowOfItsKind(json, engine::RecordInfo<Row>(), &row, kinds, [&](const std::string& name) {
        row.kind = make(name);
        return row.kind ? MadeKind{&row.kind->fields(), row.kind->record()} : MadeKind{};
    }, ctx, where);
}

// Where a ROW's further fields are: those of its kind (for nested references).
template <class Row>
engine::RecordRef PartOfItsKind(const void* row) {
    const auto* r = static_cast<const Row*>(row);
    return r->kind ? engine::RecordRef{r->kind->record(), &r->kind->fields()} : engine::RecordRef{};
}

}  // namespace game
