/*
 * Turns a line of script words into one alert. RunAlert splits the words and lets RunMessage try
 * the notice and the update prompt first; the rest is matched by word count and first word and
 * goes to the ApplicationManager. A returned string is the problem to report, and nothing returned
 * means the call was made.
 */
#include "driver/alert_command.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "core/application_language.h"
#include "core/currency_enums.h"
#include "economy/application_manager.h"
#include "services/firebase_remote_config_controller.h"
#include "services/remote_manager.h"
#include "ui/message_manager.h"
#include "ui/update_prompt.h"

namespace convoy::driver {
namespace {

std::vector<std::string> Split(std::string_view words) {
    std::istringstream stream{std::string(words)};
    std::vector<std::string> parts;
    for (std::string word; stream >> word;) parts.push_back(word);
    return parts;
}

// The position in CurrencyString is cast straight to the id, so the table has to keep the order of
// CurrencyId. The match is exact, including case.
std::optional<CurrencyId> ParseCurrency(std::string_view name) {
    const auto& names = CurrencyEnums::CurrencyString;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<CurrencyId>(i);
    }
    return std::nullopt;
}

// from_chars stops at the first character that does not fit, so the end check is what rejects
// "12a"; a number too large for int fails through the error code. No range is applied: "-3"
// parses.
std::optional<int> ParseLevel(std::string_view word) {
    int level = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), level);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return level;
}

// The messages no game screen raises yet: a completed mission's notice and the update prompt, whose
// accept button opens the store page as the real one will.
bool RunMessage(const std::vector<std::string>& parts) {
    MessageManager* messages = MessageManager::InstanceAwake();
    // With no message manager awake, "notice" and "update" go unhandled here and end in RunAlert's
    // list of accepted words.
    if (messages == nullptr) return false;
    if (parts.size() == 1 && parts[0] == "notice") {
        messages->ShowNotice(ApplicationLanguage::Text_completed_mission, "icon_missions");
        return true;
    }
    const bool forced = parts.size() == 2 && parts[1] == "forced";
    // "update" and "update forced" pass; "update now" leaves forced false with two words, so it is
    // turned down.
    if (parts[0] != "update" || (parts.size() != 1 && !forced)) return false;
    // The prompt offers the version remote configuration announces; closing it keeps that version.
    const auto* remote = FirebaseRemoteConfigController::InstanceAwake();
    const std::int64_t version =
        remote != nullptr ? remote->GetValue<std::int64_t>(RemoteManager::KeyUpdateVersion, 0) : 0;
    ShowUpdatePrompt(version, !forced);
    return true;
}

}  // namespace

std::optional<std::string> RunAlert(ApplicationManager& application, std::string_view words) {
    const auto parts = Split(words);
    // at() throws on an empty list, so the words must not be blank. It also has to come before
    // RunMessage, which reads the first word unchecked.
    const std::string& kind = parts.at(0);
    if (RunMessage(parts)) return std::nullopt;
    // The word count picks the branch, so "level" alone or "rate 3" runs nothing and reaches the
    // list of accepted words.
    if (parts.size() == 1) {
        if (kind == "no-ads") {
            application.AlertNoAdsAvailable();
            return std::nullopt;
        }
        if (kind == "no-park") {
            application.AlertNoMorePark();
            return std::nullopt;
        }
        if (kind == "mission") {
            application.AlertCompletedMission();
            return std::nullopt;
        }
        if (kind == "rate") {
            application.CheckPlayerLevelRate();
            return std::nullopt;
        }
    } else if (parts.size() == 2) {
        if (kind == "level") {
            const auto level = ParseLevel(parts[1]);
            if (!level) return "'" + parts[1] + "' is not a level";
            application.AlertLevelRequire(*level);
            return std::nullopt;
        }
        if (kind == "currency") {
            const auto currency = ParseCurrency(parts[1]);
            if (!currency) return "'" + parts[1] + "' is not Diamonds, Coca, Cash, Ads or Lock";
            application.AlertNotEnoughCurrency(*currency);
            return std::nullopt;
        }
    }
    return "alert needs 'level N', 'no-ads', 'no-park', 'mission', 'rate', 'currency NAME', 'notice', "
           "'update' or 'update forced'";
}

}  // namespace convoy::driver
