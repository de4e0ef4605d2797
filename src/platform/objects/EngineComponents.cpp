/*
 * Fills two tables that the rest of the engine looks things up in: the class registry, keyed by a
 * string for each component class, and one Engine's list of owned systems. The first is shared by
 * the program, while the second is built anew for each Engine passed in. Both are plain sequences
 * of calls, but in the second the sequence itself carries meaning.
 */
#include "platform/objects/EngineComponents.h"

#include "platform/device/DeviceSystem.h"
#include "platform/device/LanguageSystem.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/LineRenderer.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/ScreenAnchor.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/drawing/Text.h"
#include "platform/drawing/TrailRenderer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Button.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/Input.h"
#include "platform/input/PhysicsSystem.h"
#include "platform/input/Rigidbody2D.h"
#include "platform/input/TouchSystem.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/sound/AudioListener.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/AudioSystem.h"
#include "platform/store/PrefsSystem.h"
#include "platform/time/Animator.h"
#include "platform/time/HangingCurve.h"
#include "platform/time/LoopingAnimation.h"

#include <memory>

namespace engine {

// The string, not the C++ type name, is the key a class is registered under, so renaming a class
// leaves content alone as long as its string stays the same.
void RegisterEngineComponents() {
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

// AdoptSystem stores each system under its exact type and also appends it to the turn list, so
// moving a line here changes who goes first within every step of the frame.
void InstallEngineSystems(Engine& engine) {
    engine.AdoptSystem(std::make_unique<DeviceSystem>());
    engine.AdoptSystem(std::make_unique<PrefsSystem>(engine.config().dataDir));
    engine.AdoptSystem(std::make_unique<LanguageSystem>(engine.config().contentDir, engine.config().language,
                                                        engine.config().deviceLanguages));
    // An empty std::function throws when called, hence the test. The callback can already find the
    // three systems above through FindSystem, but gets nullptr for the input system and those
    // after it.
    if (engine.config().addServices) engine.config().addServices(engine);
    engine.AdoptSystem(std::make_unique<InputSystem>());
    engine.AdoptSystem(std::make_unique<TouchSystem>());
    engine.AdoptSystem(std::make_unique<PhysicsSystem>());
    engine.AdoptSystem(std::make_unique<AudioSystem>());
    engine.AdoptSystem(std::make_unique<RenderSystem>());
}

}  // namespace engine
