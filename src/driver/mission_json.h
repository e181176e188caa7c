#pragma once

#include <nlohmann/json.hpp>

namespace convoy::driver {

// The dump's "missions": one [id, progress, goal, state] per mission kind of the tables, daily quests
// first, state "open", "done" (waiting for its claim) or "claimed" (every level claimed until the next
// reset); null without missions.
nlohmann::ordered_json MissionsState();
// The dump's "daily": {"resetIn": whole seconds to the next daily reset}; null without missions. The
// seconds are null too while the script has not set the clock: the reset's stamp is then a real time.
nlohmann::ordered_json DailyState(bool clockSet);

}  // namespace convoy::driver
