// Registers the engine's own component classes (sprites, images, buttons,
// colliders, audio sources, ...) so that scene files can name them.
#pragma once

namespace engine {
void RegisterEngineComponents();
}
