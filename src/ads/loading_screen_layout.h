#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"

namespace convoy {

class LoadingScreenPopup;
class RemoteValues;

// The spinner's screen: a shade over the game, a title and the ad-break countdown.
LoadingScreenPopup& AddLoadingScreenPopup(platform::Engine& engine, const RemoteValues* remote,
                                          std::function<std::string()> titleText);

}  // namespace convoy
