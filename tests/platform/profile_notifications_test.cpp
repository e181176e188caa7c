/*
 * Checks that local notifications are kept in the preferences until they are due, and handed to
 * the desktop once. Scheduling turns a delay into a due time on the test clock and stores the list
 * under one key; delivery shows what is due and takes it off that list. The tests move the clock
 * by hand, so nothing waits in real time. Preferences and clock are shared through the fixture,
 * which lets a second object stand for a later run.
 */
#include "platform/profile_notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/test_services.h"

namespace convoy::platform {
namespace {

using testing::At;

LocalNotificationRequest Request(int id, double delay, std::string title) {
    LocalNotificationRequest request;
    request.id = id;
    request.delaySeconds = delay;
    request.title = std::move(title);
    request.message = "come back";
    return request;
}

// Remembers what the desktop was asked to show.
class RecordingPopup final : public NotificationPopup {
  public:
    // Joins both texts into one line, so a single comparison covers title and message.
    void Show(std::string_view title, std::string_view text) override {
        shown.push_back(std::string(title) + " / " + std::string(text));
    }
    std::vector<std::string> shown;
};

class ProfileNotificationsTest : public ::testing::Test {
  protected:
    // Must stay declared before the notifications, which are built from its preferences and clock.
    testing::TestServices services;
    ProfileNotifications notifications{services.prefs, services.clock};
};

TEST_F(ProfileNotificationsTest, KeepsWhatWaitsInTheProfileWithItsDueTime) {
    testing::LogCapture log;
    // Scheduled with the higher id first, so the order read back below cannot be mere insertion
    // order.
    notifications.Schedule(Request(1, 241'199.0, "second"));
    notifications.Schedule(Request(0, 68'399.0, "first"));
    EXPECT_TRUE(log.contains("scheduled 0 for 2026-01-02T04:59:59Z (in 68399 s): first / come back"));

    // Another run on the same profile reads the same list, ordered by id.
    ProfileNotifications later(services.prefs, services.clock);
    const auto waiting = later.Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].id, 0);
    EXPECT_EQ(waiting[0].title, "first");
    EXPECT_EQ(waiting[0].message, "come back");
    EXPECT_EQ(waiting[0].due, At("2026-01-02T04:59:59Z"));
    EXPECT_EQ(waiting[1].id, 1);
    // Only the clock moves here. The due time is stored as a fixed moment, so an hour later 64,799
    // of the 68,399 seconds remain.
    services.clock.addUtcSeconds(3'600);
    EXPECT_EQ(later.SecondsUntil(waiting[0]), 68'399 - 3'600);
}

TEST_F(ProfileNotificationsTest, TheSameIdReplacesAndCancellingEmptiesTheKey) {
    notifications.Schedule(Request(0, 10.0, "old"));
    notifications.Schedule(Request(0, 20.0, "new"));
    ASSERT_EQ(notifications.Waiting().size(), 1u);
    EXPECT_EQ(notifications.Waiting()[0].title, "new");

    notifications.Cancel(5);  // nothing waits under it
    notifications.Cancel(0);
    EXPECT_TRUE(notifications.Waiting().empty());
    // An emptied list removes the key itself rather than leaving an empty list stored.
    EXPECT_FALSE(services.prefs.hasKey(ProfileNotifications::Key));
}

TEST_F(ProfileNotificationsTest, TheDesktopShowsEachOnceWhenItIsDue) {
    RecordingPopup popup;
    notifications.Schedule(Request(0, 10.0, "first"));
    notifications.Schedule(Request(1, 100.0, "second"));
    notifications.DeliverDue(popup);
    EXPECT_TRUE(popup.shown.empty());

    services.clock.addUtcSeconds(50);
    notifications.DeliverDue(popup);
    // The repeated call at the same moment must add nothing, since the first one took the entry
    // off the list.
    notifications.DeliverDue(popup);
    EXPECT_EQ(popup.shown, std::vector<std::string>{"first / come back"});
    ASSERT_EQ(notifications.Waiting().size(), 1u);
    EXPECT_EQ(notifications.Waiting()[0].id, 1);

    services.clock.addUtcSeconds(50);
    // The clock now stands exactly 100 seconds on, the second one's due time, and that moment
    // already counts as due.
    notifications.DeliverDue(popup);
    EXPECT_EQ(popup.shown.size(), 2u);
    EXPECT_FALSE(services.prefs.hasKey(ProfileNotifications::Key));
}

TEST_F(ProfileNotificationsTest, DamagedStoredListsReadAsWhatCanBeRead) {
    struct Case {
        const char* stored;
        std::size_t kept;
    };
    // The last list has five entries and only the first is kept: the others have an id that is
    // text, are no object at all, lack an id, or carry a due time that is no date.
    const Case cases[] = {
        {"not json", 0},
        {R"({"id":0})", 0},
        {R"([{"id":0,"title":"a","text":"b","due":"2026-01-02T00:00:00Z"},{"id":"1"},7,{"due":"2026-01-02T00:00:00Z"},
            {"id":2,"title":"a","text":"b","due":"tomorrow"}])",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A fresh capture for each case, so one case's message cannot satisfy the next.
        testing::LogCapture log;
        services.prefs.setString(ProfileNotifications::Key, c.stored);
        EXPECT_EQ(notifications.Waiting().size(), c.kept);
        EXPECT_FALSE(log.lines.empty()) << "the damage is logged";
    }
    // Builds on the last case's damaged list: its one readable entry plus this one make two.
    notifications.Schedule(Request(3, 1.0, "fresh"));
    EXPECT_EQ(notifications.Waiting().size(), 2u) << "a new one joins what could be read";
}

}  // namespace
}  // namespace convoy::platform
