/*
 * Finds tool kinds by text through one constant table, whose entries pair the names with a factory
 * and a field description. Each lookup scans the table in order and gives nullptr or an empty view
 * when nothing matches.
 */
#include "game/stages/ToolKinds.h"

#include "game/stages/CutTool.h"
#include "game/stages/FitTool.h"
#include "game/stages/UseTool.h"
#include "game/stages/WeldTool.h"

#include <array>

namespace toolkinds {

namespace {

struct Entry {
    std::string_view name;
    std::string_view className;
    std::unique_ptr<ToolKind> (*make)();
    const engine::ClassInfo& (*fields)();
};

template <class Kind>
constexpr Entry Of(std::string_view name, std::string_view className) {
    // The lambda captures nothing, so it converts to the plain function pointer that a constexpr
    // entry can hold.
    return {name, className, [] { return std::unique_ptr<ToolKind>(std::make_unique<Kind>()); }, &engine::RecordInfo<Kind>};
}

// Every kind, one line each.
constexpr std::array kKinds{
    Of<CutTool>("cut", "CutTool"),
    Of<FitTool>("fit", "FitTool"),
    Of<WeldTool>("weld", "WeldTool"),
    Of<UseTool>("use", "UseTool"),
};

}  // namespace

std::unique_ptr<ToolKind> Make(std::string_view name) {
    for (const Entry& e : kKinds) {
        if (e.name == name) return e.make();
    }
    return nullptr;
}

const std::string& Names() {
    // Built on the first call and kept: "cut, fit, weld, use".
    static const std::string names = [] {
        std::string all;
        for (const Entry& e : kKinds) all.append(all.empty() ? "" : ", ").append(e.name);
        return all;
    }();
    return names;
}

// If several kinds have the field, the first in table order is named.
std::string_view KindHavingField(std::string_view field) {
    for (const Entry& e : kKinds) {
        if (e.fields().FindField(field) != nullptr) return e.name;
    }
    return {};
}

}  // namespace toolkinds

namespace toolkinds {

const engine::ClassInfo* FieldsOfClass(std::string_view className) {
    for (const Entry& e : kKinds) {
        if (e.className == className) return &e.fields();
    }
    return nullptr;
}

}  // namespace toolkinds
