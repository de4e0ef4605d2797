/*
 * Stores the two item enums as names, with one table per enum shared by reading and writing.
 */
#include "game/stages/ItemKinds.h"

namespace engine {

namespace {
// The position in the list is the enum's value, so both must keep the same order: ItemType::place
// is 4 and takes the fifth name, "place".
constexpr NamedValues<ItemType, 7> kItemTypes{
    "an item kind", {"notDefine", "sticker1", "sticker2", "sticker3", "place", "grid2", "grid3"}};
constexpr NamedValues<ItemSet, 7> kItemSets{
    "an item set",
    {"notDefine", "sticker1Coll", "sticker2Coll", "sticker3Coll", "PlaceItems", "grid2Coll", "grid3Coll"}};
}  // namespace

void FieldCodec<ItemType>::Read(const nlohmann::json& j, ItemType& v, LoadContext& ctx, const std::string& where) {
    ReadNamedValue(j, v, ctx, where, kItemTypes);
}

// Indexes the table directly, so v must be a declared enumerator, 0 to 6.
nlohmann::json FieldCodec<ItemType>::Write(ItemType v) { return kItemTypes.names[static_cast<std::size_t>(v)]; }

void FieldCodec<ItemSet>::Read(const nlohmann::json& j, ItemSet& v, LoadContext& ctx,
                                   const std::string& where) {
    ReadNamedValue(j, v, ctx, where, kItemSets);
}

nlohmann::json FieldCodec<ItemSet>::Write(ItemSet v) {
    return kItemSets.names[static_cast<std::size_t>(v)];
}

}  // namespace engine
