/*
 * Turns game results into analytics events: each method builds a parameter list and passes it to
 * the inherited LogEvent, which sends it at once, queues it or drops it, depending on consent and
 * on whether the channel is ready. Level completions, scores and amounts share one event name, so
 * only their parameters tell them apart.
 */
#include "services/firebase_logger.h"

namespace convoy {

namespace {
constexpr std::string_view kLevelComplete = "level_complete";
}  // namespace

void FirebaseLogger::SubmitCustomStats(const std::map<std::string, std::string>& stats,
                                       std::string_view eventName) {
    platform::LogDebug("FirebaseLogger: Submit firebase stats");
    platform::AnalyticsParameters parameters{{std::string(ItemIdParameter), std::int64_t{0}},
                                             {"game_id", std::string(GameId())}};
    // Entries go in behind the two fixed parameters, so a stats key of game_id adds a second entry
    // and does not replace the first.
    for (const auto& [key, value] : stats) parameters.emplace_back(key, value);
    LogEvent(eventName, std::move(parameters));
}

void FirebaseLogger::LogLevelComplete(int level, double time, std::string_view gamemode, int difficulty) {
    LogEvent(kLevelComplete, {{std::string(ItemIdParameter), std::string(kLevelComplete)},
                              {"level", std::int64_t{level}},
                              {"completition_time", time},
                              {"game_mode", std::string(gamemode)},
                              {"difficulty", std::to_string(difficulty)}});
}

void FirebaseLogger::SubmitScore(int score, bool /*isNewRecord*/) {
    LogEvent(kLevelComplete, {{"score", std::int64_t{score}}});
}

void FirebaseLogger::SubmitAmount(int amount, bool /*isNewRecord*/) {
    LogEvent(kLevelComplete, {{"amount", std::int64_t{amount}}});
}

void FirebaseLogger::SubmitScoreAmount(int score, int amount, bool /*isNewRecord*/) {
    LogEvent(kLevelComplete, {{"score", std::int64_t{score}}, {"amount", std::int64_t{amount}}});
}

}  // namespace convoy
