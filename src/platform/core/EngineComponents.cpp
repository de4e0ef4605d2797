/*
 * Sets up what an engine runs on, in two steps. RegisterEngineComponents pairs component types
 * with names given as strings and takes no engine, while InstallEngineSystems builds the systems
 * for the one engine it is given, partly from that engine's configuration, and hands them over to
 * it.
 */
#include "platform/core/EngineComponents.h"

#include "platform/ads/AdsSystem.h"
#include "platform/analytics/AnalyticsSystem.h"
#include "platform/core/Animator.h"
#include "platform/core/AudioListener.h"
#include "platform/core/AudioSource.h"
#include "platform/core/AudioSystem.h"
#include "platform/core/BoxCollider2D.h"
#include "platform/core/Button.h"
#include "platform/core/Canvas.h"
#include "platform/core/CircleCollider2D.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/HangingCurve.h"
#include "platform/core/Image.h"
#include "platform/core/Input.h"
#include "platform/core/LineRenderer.h"
#include "platform/core/LoopingAnimation.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/PhysicsSystem.h"
#include "platform/core/LanguageSystem.h"
#include "platform/core/PrefsSystem.h"
#include "platform/core/RenderSystem.h"
#include "platform/core/ScreenAnchor.h"
#include "platform/core/Rigidbody2D.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Text.h"
#include "platform/core/TouchSystem.h"
#include "platform/core/TrailRenderer.h"

#include <memory>

namespace engine {

void RegisterEngineComponents() {
    // The name is a literal separate from the type, so renaming a class leaves its string as it
    // is, and changing the string changes the name it is registered under. A new component class
    // needs its include above and a line here.
    ClassRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ClassRegistry::Register<LineRenderer>("LineRenderer");
    ClassRegistry::Register<TrailRenderer>("TrailRenderer");
    ClassRegistry::Register<Canvas>("Canvas");
    ClassRegistry::Register<Image>("Image");
    ClassRegistry::Register<Text>("Text");
    ClassRegistry::Register<Button>("Button");
    ClassRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ClassRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ClassRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ClassRegistry::Register<AudioSource>("AudioSource");
    ClassRegistry::Register<AudioListener>("AudioListener");
    ClassRegistry::Register<ParticleSystem>("ParticleSystem");
    ClassRegistry::Register<Animator>("Animator");
    ClassRegistry::Register<LoopingAnimation>("LoopingAnimation");
    ClassRegistry::Register<ScreenAnchor>("ScreenAnchor");
    ClassRegistry::Register<HangingCurve>("HangingCurve");
}

// Each system is built and handed over in its own statement, so the constructors run in the order
// listed, and ownership passes to the engine with the unique_ptr. The configuration must be filled
// in before this call, since the folders and languages are read from it here.
void InstallEngineSystems(Engine& engine) {
    engine.AdoptSystem(std::make_unique<DeviceSystem>());
    engine.AdoptSystem(std::make_unique<PrefsSystem>(engine.config().dataDir));
    engine.AdoptSystem(std::make_unique<LanguageSystem>(engine.config().contentDir, engine.config().language,
                                                        engine.config().deviceLanguages));
    // Shares the data folder with the preferences system above. The constructor also registers a
    // callback that removes the analytics log when stored data is forgotten, and keeps its keeper
    // as a member.
    engine.AdoptSystem(std::make_unique<AnalyticsSystem>(engine.config().dataDir));
    engine.AdoptSystem(std::make_unique<AdsSystem>());
    engine.AdoptSystem(std::make_unique<InputSystem>());
    engine.AdoptSystem(std::make_unique<TouchSystem>());
    engine.AdoptSystem(std::make_unique<PhysicsSystem>());
    engine.AdoptSystem(std::make_unique<AudioSystem>());
    engine.AdoptSystem(std::make_unique<RenderSystem>());
}

}  // namespace engine
