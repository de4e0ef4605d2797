// GameManager: the little state the whole game shares across scenes, kept
// in static fields that outlive every scene and end with the process (never
// stored): the back-key permission, the interstitial cadence, the fruit game's
// base speed and the scene a mini-game returns to.
#pragma once

#include "platform/objects/Component.h"

#include <memory>
#include <string>

class GameManager : public engine::Component {
public:
    static inline GameManager* instance = nullptr;
    static inline int sceneCounter = 0;
    static inline int maxSceneCounter = 2;
    static inline bool interstitialDue = false;
    static inline bool homeTrip = false;
    static inline bool backKeyOpensExit = true;
    static inline float gameSpeed = 0.5f;
    static inline std::string currentSceneToReturnTo;
    // Routes back from a mini-game that nothing in the game sets; kept so the
    // exit routines can test them.
    static inline bool cameFromSelectionScene = false;
    static inline int sceneToReturnTo = 0;

    // The registered manager; a bare one (on no scene object) when no scene has one.
    static GameManager* Instance();

    // One step of the interstitial cadence: every third counted loading screen is due one.
    void StepAdCadence();

    void Awake() override;
    void OnDestroy() override;
    void OnSceneResumed() override;  // registers again, as at creation

    // Back to the start values (a new run; tests).
    static void ResetState();

    static void Describe(engine::ClassBuilder<GameManager>& c);

private:
    static inline std::unique_ptr<GameManager> bare_;
};
