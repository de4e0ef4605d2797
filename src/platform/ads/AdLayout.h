// AdLayout: the size and screen place of a banner.
#pragma once

namespace engine {

// SmartBanner: the full width of the screen, the height the network picks.
enum class AdSize { SmartBanner, Banner };

enum class AdPosition { Top, Bottom };

// Where the stand-in network's banner sits on screen, in interface-canvas
// units (the 1920 x 1080 reference, scaled with the screen): a strip along
// the top edge, centred. Layouts keep the title and every button below it.
inline constexpr float kBannerStripHeight = 86.0f;
inline constexpr float kBannerStripWidth = 1152.0f;

}  // namespace engine
