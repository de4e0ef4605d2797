// AdLayout: the size and screen place of a banner.
#pragma once

namespace engine {

// SmartBanner: the full width of the screen, the height the network picks.
enum class AdSize { SmartBanner, Banner };

enum class AdPosition { Top, Bottom };

}  // namespace engine
