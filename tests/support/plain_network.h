#pragma once

namespace convoy::testing {

// The network interfaces every test sees unless it sets its own: a loopback and a wired link, no VPN, so
// that no test depends on the machine it runs on.
void UsePlainInterfaces();

}  // namespace convoy::testing
