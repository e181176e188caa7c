#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "core/play_journal.h"
#include "game/game_host.h"
#include "platform/clock.h"
#include "platform/preference_store.h"

namespace convoy::driver {

// The state of a run as one JSON object: frame, time, utc, ready, scene, dialog, timeScale, player,
// board, profitPerSec ({"value": [v, unit], "text": "$12.5K"}), language (the current code), hud (the texts
// the HUD shows: coins, coca, diamonds, level, exp, income, buyLevel, buyPrice), wave, bullets, boosts,
// offline, consent ({"ads", "analytics": the answers heard or null, "asked"}), analytics ({"queued",
// "sent"}), remote (every remote key in use, typed), messages, sounds (the names of what the player heard
// start, as heard_sounds.h writes them). Members that need a running game are null without one; "utc" is null
// unless `utc` is given (the driver gives it once a script set the clock, so output never depends on the wall
// clock). Takes the journal's messages and sounds.
nlohmann::ordered_json DumpState(const GameHost* host, std::optional<platform::UtcTime> utc,
                                 PlayJournal& journal);

// {"key":…,"type":"int"|"float"|"text"|null,"value":…|null}
nlohmann::ordered_json PrefEntry(std::string_view key, const platform::PrefValue* value);

}  // namespace convoy::driver
