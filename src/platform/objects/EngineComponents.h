// The engine's own parts, in one place: the component classes that scene
// files can name (sprites, images, buttons, colliders, audio sources, ...)
// and the systems every Engine gets (input, physics, audio, ...), with the
// outside services the program wires in at their place (EngineConfig).
#pragma once

namespace engine {

class Engine;

// Registers every engine component class; once, at program start.
void RegisterEngineComponents();

// Adds the engine's own systems to a new Engine, in frame-turn order.
void InstallEngineSystems(Engine& engine);

}  // namespace engine
