/*
 * Holds a pointer to the Services copy inside the newest ServicesScope, and the accessors read
 * through it. Each scope puts back its predecessor's pointer when it ends, so nested scopes must
 * end in reverse order of creation.
 */
#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

namespace convoy::platform {
namespace {

Services* current = nullptr;

Services& Current() {
    if (current == nullptr) {
        std::fputs("convoy: no services installed (create a ServicesScope first)\n", stderr);
        std::abort();
    }
    return *current;
}

}  // namespace

ServicesScope::ServicesScope(Services services) : services_(services), previous_(current) {
    current = &services_;
}

ServicesScope::~ServicesScope() { current = previous_; }

PreferenceStore& Prefs() { return Current().prefs; }
Clock& GameClock() { return Current().clock; }
Random& Dice() { return Current().random; }
UtcTime UtcNow() { return Current().clock.utcNow(); }

}  // namespace convoy::platform
