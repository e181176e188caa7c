#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "driver/script_command.h"

namespace convoy::driver {

// The publisher layer's commands; answers a problem when one cannot be done now:
//   consent ads|analytics yes|no   the player's answer, as given in the consent dialog
//   remote set KEY VALUE           a remote value as if fetched; remote fail: the next fetch fails
//   vpn on|off                     a VPN interface ("tun0") appears or goes
//   dialog press BUTTON            presses the button with that text on the native dialog ("dismiss":
//                                  dismisses it)
std::optional<std::string> RunPublisherCommand(const ScriptCommand& command);

// Headless runs see the network interfaces the script sets, not the machine's: none is a VPN at start.
void UseScriptedInterfaces();

// The dump's publisher sections, each null when its component is not in the scene.
nlohmann::ordered_json VpnState();      // {"state": "blocked" | "checking" | "passed"}
nlohmann::ordered_json StatsState();    // {"sent": answered requests, "pending"}
nlohmann::ordered_json DialogsState();  // [the title on screen, then the waiting titles]
nlohmann::ordered_json ChainState();    // the ad start-up chain's step

}  // namespace convoy::driver
