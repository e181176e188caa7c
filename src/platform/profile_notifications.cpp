/*
 * Keeps the waiting notifications as one JSON array under a single store key. There is no copy in
 * memory: scheduling, cancelling and delivering each read the whole list through Waiting, change
 * it and put it back through Write. Due times are absolute UTC, so they keep their meaning across
 * restarts.
 */
#include "platform/profile_notifications.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/date_time.h"
#include "platform/log.h"

namespace convoy::platform {
namespace {

const LogChannel kLog{"### [LocalNotification]: "};

// One stored entry, or none when a field is missing or of the wrong kind.
std::optional<ScheduledNotification> Read(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    // A missing field becomes a JSON null, which then fails the type checks below, so an absent
    // field and one of the wrong kind take the same path without an exception.
    const nlohmann::json id = entry.value("id", nlohmann::json());
    const nlohmann::json title = entry.value("title", nlohmann::json());
    const nlohmann::json text = entry.value("text", nlohmann::json());
    const nlohmann::json due = entry.value("due", nlohmann::json());
    if (!id.is_number_integer() || !title.is_string() || !text.is_string() || !due.is_string())
        return std::nullopt;
    const std::optional<UtcTime> when = ParseIsoTime(due.get<std::string>());
    if (!when) return std::nullopt;
    return ScheduledNotification{id.get<int>(), title.get<std::string>(), text.get<std::string>(), *when};
}

}  // namespace

void ProfileNotifications::Schedule(const LocalNotificationRequest& request) {
    std::vector<ScheduledNotification> waiting = Waiting();
    // An id stands for one waiting notification, so scheduling it again replaces the earlier text
    // and time.
    std::erase_if(waiting, [&](const ScheduledNotification& kept) { return kept.id == request.id; });
    const UtcTime due = clock_.utcNow() + SecondsToTicks(request.delaySeconds);
    waiting.push_back({request.id, request.title, request.message, due});
    // The stored order is the order Waiting returns, so sorting here is what keeps the list by id.
    std::ranges::sort(waiting, {}, &ScheduledNotification::id);
    Write(waiting);
    kLog.Debug("scheduled " + std::to_string(request.id) + " for " + FormatIsoTime(due) + " (in " +
               std::to_string(std::llround(request.delaySeconds)) + " s): " + request.title + " / " +
               request.message);
}

void ProfileNotifications::Cancel(int id) {
    std::vector<ScheduledNotification> waiting = Waiting();
    // When nothing matched, the store is left untouched and nothing is logged.
    if (std::erase_if(waiting, [id](const ScheduledNotification& kept) { return kept.id == id; }) == 0)
        return;
    Write(waiting);
    kLog.Debug("cancelled " + std::to_string(id));
}

std::vector<ScheduledNotification> ProfileNotifications::Waiting() const {
    std::vector<ScheduledNotification> waiting;
    // A missing key and a value that is not a string both give empty text, which counts as nothing
    // waiting and logs no warning.
    const std::string text = store_.getString(Key);
    if (text.empty()) return waiting;
    // With exceptions turned off, malformed text parses to a discarded value. That is not an
    // array, so the check below covers broken JSON as well as JSON of another shape.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        kLog.Warning("the stored list is not a JSON array; it reads as empty");
        return waiting;
    }
    for (const nlohmann::json& entry : list) {
        // One bad entry does not cost the others. It does not come back from here, so the next
        // Write drops it from the store too.
        if (auto notification = Read(entry)) {
            waiting.push_back(std::move(*notification));
        } else {
            kLog.Warning("a stored entry lacks its id, title, text or due time; it is left out");
        }
    }
    return waiting;
}

long long ProfileNotifications::SecondsUntil(const ScheduledNotification& notification) const {
    // Rounds to the nearest second, halves away from zero: 1.5 s left reads as 2, and 0.4 s past
    // reads as 0, so a zero does not tell whether the time has come.
    return std::llround(SecondsBetween(clock_.utcNow(), notification.due));
}

void ProfileNotifications::DeliverDue(NotificationPopup& popup) {
    std::vector<ScheduledNotification> waiting = Waiting();
    // The time is read once, so the entries shown and the entries erased are the same set even if
    // the clock moves on while popups are shown.
    const UtcTime now = clock_.utcNow();
    const auto due = [now](const ScheduledNotification& notification) { return notification.due <= now; };
    // Without this check, each call with nothing due would rewrite the unchanged list.
    if (std::ranges::none_of(waiting, due)) return;
    for (const ScheduledNotification& notification : waiting) {
        if (!due(notification)) continue;
        kLog.Debug("shown " + std::to_string(notification.id) + ": " + notification.title);
        popup.Show(notification.title, notification.message);
    }
    // The list is written after the popups, so a run killed in between still has these entries
    // stored and shows them again at a later delivery.
    std::erase_if(waiting, due);
    Write(waiting);
}

void ProfileNotifications::Write(const std::vector<ScheduledNotification>& waiting) {
    if (waiting.empty()) {
        // An empty list is stored as no key at all, which Waiting reads back as empty.
        store_.deleteKey(Key);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const ScheduledNotification& notification : waiting) {
        list.push_back({{"id", notification.id},
                        {"title", notification.title},
                        {"text", notification.message},
                        {"due", FormatIsoTime(notification.due)}});
    }
    // Titles and messages have to be valid UTF-8, because dump throws on other bytes.
    store_.setString(Key, list.dump());
}

}  // namespace convoy::platform
