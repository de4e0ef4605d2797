// Prefs: what game code calls to keep small numbers between launches
// (unlocked stickers, the last chosen car, sound on or off).
//   if (!engine::Prefs::HasKey("car")) engine::Prefs::SetInt("car", 0);
//   int car = engine::Prefs::GetInt("car");
// Values live in the current Engine's store (PrefsSystem, in the data
// folder); every SetInt and DeleteKey is saved at once. Without a store
// (an engine made without its own systems) reads give the default and
// writes are dropped, each with one error line.
#pragma once

#include <string_view>

namespace engine {

class Prefs {
public:
    static bool HasKey(std::string_view key);
    // The stored value, or FALLBACK when there is none.
    static int GetInt(std::string_view key, int fallback = 0);
    // Stores and saves at once.
    static void SetInt(std::string_view key, int value);
    // Removes the key and saves at once.
    static void DeleteKey(std::string_view key);
    // Removes every key and saves at once.
    static void DeleteAll();
    // Writes every value again; false when it could not.
    static bool Save();
};

}  // namespace engine
