#include "platform/core/EngineComponents.h"

#include "platform/core/Animator.h"
#include "platform/core/AudioListener.h"
#include "platform/core/AudioSource.h"
#include "platform/core/AudioSystem.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/LoopingAnimation.h"
#include "platform/core/ParticleSystem.h"

#include <memory>

namespace engine {

void RegisterEngineComponents() {
    ClassRegistry::Register<AudioSource>("AudioSource");
    ClassRegistry::Register<AudioListener>("AudioListener");
    ClassRegistry::Register<ParticleSystem>("ParticleSystem");
    ClassRegistry::Register<Animator>("Animator");
    ClassRegistry::Register<LoopingAnimation>("LoopingAnimation");
}

void InstallEngineSystems(Engine& engine) {
    engine.AdoptSystem(std::make_unique<AudioSystem>());
}

}  // namespace engine
