// ItemType and ItemSet: what kind of thing a draggable item (and its
// place) is, and which set of a stage the item belongs to. A place takes
// only an item of its own kind; the set selects how the place reacts when
// the item is put in it. Scene files name the values ("sticker1",
// "sticker1Coll", ...).
#pragma once

#include "platform/objects/FieldCodec.h"

#include <cstdint>

enum class ItemType : std::int32_t {
    notDefine = 0,
    sticker1 = 1,  // decoration, set 1
    sticker2 = 2,  // decoration, set 2
    sticker3 = 3,  // decoration, set 3
    place = 4,     // puzzle, set 1
    grid2 = 5,     // puzzle, set 2
    grid3 = 6,     // puzzle, set 3
};

enum class ItemSet : std::int32_t {
    notDefine = 0,
    sticker1Coll = 1,  // decoration set 1
    sticker2Coll = 2,  // decoration set 2
    sticker3Coll = 3,  // decoration set 3 (the last)
    PlaceItems = 4,    // puzzle set 1
    grid2Coll = 5,     // puzzle set 2
    grid3Coll = 6,     // puzzle set 3 (the last)
};

namespace engine {

template <>
struct FieldCodec<ItemType> {
    static void Read(const nlohmann::json& j, ItemType& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(ItemType v);
};

template <>
struct FieldCodec<ItemSet> {
    static void Read(const nlohmann::json& j, ItemSet& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(ItemSet v);
};

}  // namespace engine
