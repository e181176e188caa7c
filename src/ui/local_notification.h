#pragma once

#include "platform/random.h"

namespace convoy {

// The notifications that bring a player back: one the morning after they leave and one two days after
// that, scheduled when the game goes to the background and cancelled when it returns.
class LocalNotification {
  public:
    LocalNotification() = delete;

    static constexpr int FirstId = 0;
    static constexpr int SecondId = 1;
    static constexpr double SecondsBetweenReminders = 172'800.0;

    // Nothing when the player switched notifications off or a text family is empty. The texts are drawn
    // from `texts`, a stream kept apart from the game's, so leaving the game shifts no draw of play.
    static void EnableRetentionNotification(platform::Random& texts);
    static void DisableRetentionNotification();
};

}  // namespace convoy
