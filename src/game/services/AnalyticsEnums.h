// The categories and kinds of analytics events. Their enumerator names are
// sent to the analytics service as text, so they are part of the event
// format: never rename them.
#pragma once

#include <string_view>

enum class analyticsScenes { MainMenu, LevelsSelection, GamePlay, MiniGame, Loading, PizzaSelection };

enum class analyticsGameEvents {
    EnterInGame,
    PlayButtonClicked,
    LevelsSelected,
    LevelFailed,
    LevelCompleted,
    PauseClicked,
    ResumedFromPause,
    ReturnToMenuFromPause,
    LevelRestarted,
    NextLevelClicked,
    MovedToMainMenuFromLevelFail,
    MovedToMainMenuFromLevelComplete,
    QuitedGame,
    GamePlayStartWithLevel,
    LevelSelectionStart,
    // A grown-up changed the advertising consent in the grown-ups' corner;
    // the value is the new answer, "1" (ads may be picked for the player) or "0".
    ConsentChanged,
};

enum class analyticsAdsEvents { Banner, Interstitial, RewardedAdShown, RewardGiven };

// The enumerator's name, as the service receives it.
std::string_view NameOf(analyticsScenes value);
std::string_view NameOf(analyticsGameEvents value);
std::string_view NameOf(analyticsAdsEvents value);
