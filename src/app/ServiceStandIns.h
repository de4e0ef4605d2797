// The stand-ins for the outside services the game talks to (the ad network
// and the analytics service), wired into an engine by the program: the
// engine layer itself knows no service.
//   config.addServices = AddServiceStandIns;
#pragma once

namespace engine {
class Engine;
}

namespace game {

// Adopts the analytics and ads systems into ENGINE (the analytics log in its data folder).
void AddServiceStandIns(engine::Engine& engine);

}  // namespace game
