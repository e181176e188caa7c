#pragma once

#include "platform/clock.h"
#include "platform/preference_store.h"
#include "platform/random.h"

namespace convoy::platform {

// The outside world as the game sees it. The running application (or a test) installs one set with a
// ServicesScope; game code reaches it through the accessors below and never owns any of it.
struct Services {
    PreferenceStore& prefs;
    Clock& clock;
    Random& random;
};

class ServicesScope {
  public:
    explicit ServicesScope(Services services);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

  private:
    Services services_;
    Services* previous_;
};

// Each aborts with a clear message when no services are installed: that is a programming error.
PreferenceStore& Prefs();
Clock& GameClock();
Random& Dice();
UtcTime UtcNow();

}  // namespace convoy::platform
