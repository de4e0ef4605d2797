/*
 * Turns the analytics enumerators into the text sent to the service. Each enum has a table of
 * names, and the overloaded NameOf uses the enumerator's number as the index. The tables must
 * therefore follow the order of the enumerators in the header.
 */
#include "game/services/AnalyticsEnums.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 6> kScenes = {"MainMenu", "LevelsSelection", "GamePlay",
                                                     "MiniGame", "Loading",         "PizzaSelection"};
constexpr std::array<std::string_view, 16> kGameEvents = {
    "EnterInGame",      "PlayButtonClicked",     "LevelsSelected",
    "LevelFailed",      "LevelCompleted",        "PauseClicked",
    "ResumedFromPause", "ReturnToMenuFromPause", "LevelRestarted",
    "NextLevelClicked", "MovedToMainMenuFromLevelFail", "MovedToMainMenuFromLevelComplete",
    "QuitedGame",       "GamePlayStartWithLevel", "LevelSelectionStart",
    "ConsentChanged"};
constexpr std::array<std::string_view, 4> kAdsEvents = {"Banner", "Interstitial", "RewardedAdShown", "RewardGiven"};
}  // namespace

// A value outside the table makes at() throw std::out_of_range instead of reading past the end.
std::string_view NameOf(analyticsScenes value) { return kScenes.at(static_cast<std::size_t>(value)); }
std::string_view NameOf(analyticsGameEvents value) { return kGameEvents.at(static_cast<std::size_t>(value)); }
std::string_view NameOf(analyticsAdsEvents value) { return kAdsEvents.at(static_cast<std::size_t>(value)); }
