/*
 * Checks the reminders scheduled when the player leaves and cancelled on return, using a scheduler
 * that only records calls. The fixture installs a fake clock and that scheduler, and supplies one
 * title, one message and a random stream for texts. Each test sets the time, a setting or the
 * texts, calls EnableRetentionNotification and reads the two requests. The first delay runs to the
 * end of the player's local day plus an offset, and the second is 48 hours longer.
 */
#include "ui/local_notification.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/application_language.h"
#include "core/contains.h"
#include "platform/local_notifications.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using testing::At;

// Remembers every call the game makes on the device's scheduler.
class RecordingScheduler final : public platform::LocalNotificationService {
  public:
    void Schedule(const platform::LocalNotificationRequest& request) override {
        scheduled.push_back(request);
    }
    void Cancel(int id) override { cancelled.push_back(id); }

    std::vector<platform::LocalNotificationRequest> scheduled;
    std::vector<int> cancelled;
};

// The notification families, put back afterwards.
class NotificationTexts {
  public:
    // Swaps the new lists in while taking the old ones out, so the members hold whatever was there
    // before. Instances can nest: a test's own lists go back to the fixture's first, and the
    // fixture's destructor then restores the original ones.
    NotificationTexts(std::vector<std::string> titles, std::vector<std::string> messages)
        : titles_(std::exchange(ApplicationLanguage::Text_title_notification, std::move(titles))),
          messages_(std::exchange(ApplicationLanguage::Text_description_notification, std::move(messages))) {}
    ~NotificationTexts() {
        ApplicationLanguage::Text_title_notification = titles_;
        ApplicationLanguage::Text_description_notification = messages_;
    }
    // A copy would put the same lists back a second time, perhaps after someone else had changed
    // them.
    NotificationTexts(const NotificationTexts&) = delete;
    NotificationTexts& operator=(const NotificationTexts&) = delete;

  private:
    std::vector<std::string> titles_;
    std::vector<std::string> messages_;
};

class LocalNotificationTest : public ::testing::Test {
  protected:
    testing::TestServices services;
    RecordingScheduler scheduler;
    // Declared after the scheduler, so it is destroyed first and the installed scheduler outlives
    // its installation.
    platform::LocalNotificationScope installed{scheduler};
    NotificationTexts families{{"Your convoy misses you"}, {"The trucks are idle, come back!"}};
    // The stream that titles and messages are drawn from, kept apart from services.random, which
    // belongs to play.
    platform::Random texts{9};
};

TEST_F(LocalNotificationTest, LeavingAtThreeInTheAfternoonRemindsNextMorningAndTwoDaysLater) {
    services.clock.setUtc(At("2026-03-10T15:00:00Z"));
    LocalNotification::EnableRetentionNotification(texts);
    ASSERT_EQ(scheduler.scheduled.size(), 2u);
    const auto& first = scheduler.scheduled[0];
    const auto& second = scheduler.scheduled[1];
    EXPECT_EQ(first.id, 0);
    // From 15:00:00 to 23:59:59 is 32,399 seconds, and the ten-hour offset adds 36,000, which
    // makes 68,399. The second reminder adds 172,800 more, which makes 241,199.
    EXPECT_DOUBLE_EQ(first.delaySeconds, 68'399.0) << "09:59:59 the next morning";
    EXPECT_EQ(second.id, 1);
    EXPECT_DOUBLE_EQ(second.delaySeconds, 241'199.0) << "48 hours after the first";
    for (const auto& request : scheduler.scheduled) {
        EXPECT_EQ(request.title, "Your convoy misses you");
        EXPECT_EQ(request.message, "The trucks are idle, come back!");
        EXPECT_EQ(request.background, (platform::Color{255, 68, 68, 255}));
        EXPECT_TRUE(request.sound && request.vibration && request.lights);
        EXPECT_EQ(request.largeIcon, "notify_icon_big");
        EXPECT_EQ(request.soundName, "notification_sound");
        EXPECT_EQ(request.channel, "default");
        EXPECT_TRUE(request.actions.empty());
    }
}

TEST_F(LocalNotificationTest, TheDayEndsAtThePlayersOwnMidnight) {
    struct Case {
        const char* utc;
        int offsetHours;
        double first;
        const char* why;
    };
    const Case cases[] = {
        {"2026-03-10T13:00:00Z", 2, 68'399.0, "15:00 two hours east of Greenwich"},
        {"2026-03-10T23:00:00Z", -8, 68'399.0, "15:00 on the American west coast, already tomorrow in UTC"},
        {"2026-03-10T23:59:59Z", 0, 36'000.0, "the last second of the day"},
        {"2026-03-11T00:00:00Z", 0, 122'399.0, "just after midnight: the end of the new day"},
    };
    // The offset is added to UTC before the day's end is found: 23:00 UTC at -8 hours is 15:00
    // local, hence 68,399 again. At 23:59:59 nothing of the day is left, so only the 36,000 offset
    // remains. One second later a whole new day of 86,399 seconds comes on top, giving 122,399.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The recorder keeps adding to its list, so each case starts from an empty one.
        scheduler.scheduled.clear();
        services.clock.setUtc(At(c.utc));
        services.clock.setUtcOffset(std::chrono::hours{c.offsetHours});
        LocalNotification::EnableRetentionNotification(texts);
        ASSERT_EQ(scheduler.scheduled.size(), 2u);
        EXPECT_DOUBLE_EQ(scheduler.scheduled[0].delaySeconds, c.first);
    }
}

TEST_F(LocalNotificationTest, RemoteOffsetMovesBothReminders) {
    const int shipped = std::exchange(Contains::time_to_push, 3'600);
    services.clock.setUtc(At("2026-03-10T15:00:00Z"));
    LocalNotification::EnableRetentionNotification(texts);
    // This is a global, so it is put back before the assertions: a failing ASSERT returns at once
    // and would leave the changed offset to later tests.
    Contains::time_to_push = shipped;
    ASSERT_EQ(scheduler.scheduled.size(), 2u);
    EXPECT_DOUBLE_EQ(scheduler.scheduled[0].delaySeconds, 32'399.0 + 3'600.0);
    EXPECT_DOUBLE_EQ(scheduler.scheduled[1].delaySeconds, 32'399.0 + 3'600.0 + 172'800.0);
}

TEST_F(LocalNotificationTest, SwitchedOffSchedulesNothingUntilSwitchedOnAgain) {
    testing::LogCapture log;
    Contains::SetIsNotificationOn(false);
    LocalNotification::EnableRetentionNotification(texts);
    EXPECT_TRUE(scheduler.scheduled.empty());
    // The log line is expected even with notifications off, so it tells that the call was made and
    // not that anything was scheduled.
    EXPECT_TRUE(log.contains("[Local-Notification] Start Register the local retention notification!"));
    Contains::SetIsNotificationOn(true);
    LocalNotification::EnableRetentionNotification(texts);
    EXPECT_EQ(scheduler.scheduled.size(), 2u);
}

TEST_F(LocalNotificationTest, AnEmptyFamilySchedulesNothing) {
    for (auto [titles, messages] : {std::pair{std::vector<std::string>{}, std::vector<std::string>{"m"}},
                                    std::pair{std::vector<std::string>{"t"}, std::vector<std::string>{}},
                                    std::pair{std::vector<std::string>{""}, std::vector<std::string>{"m"}}}) {
        // Each pass swaps in its own lists and gives the fixture's back when the pass ends. The
        // recorder is not cleared between passes, so the single check after the loop covers all
        // three.
        NotificationTexts empty(titles, messages);
        LocalNotification::EnableRetentionNotification(texts);
    }
    EXPECT_TRUE(scheduler.scheduled.empty());
}

TEST_F(LocalNotificationTest, TextsComeFromTheirOwnStreamMessageFirstAndPlayDrawsAsBefore) {
    const std::vector<std::string> titles{"t0", "t1", "t2", "t3", "t4"};
    const std::vector<std::string> messages{"m0", "m1", "m2", "m3", "m4"};
    NotificationTexts several(titles, messages);
    platform::Random game = services.random;
    for (int pause = 0; pause < 6; ++pause) {
        SCOPED_TRACE(pause);
        // Draws from a copy, which foretells the texts without moving the real stream on. The
        // message is drawn before the title, and one pair of draws serves both requests; another
        // order or an extra draw would break the match in this pass or a later one.
        platform::Random expected = texts;
        const std::string message = messages[static_cast<std::size_t>(expected.range(0, 5))];
        const std::string title = titles[static_cast<std::size_t>(expected.range(0, 5))];
        scheduler.scheduled.clear();
        LocalNotification::EnableRetentionNotification(texts);
        ASSERT_EQ(scheduler.scheduled.size(), 2u);
        for (const auto& request : scheduler.scheduled) {
            EXPECT_EQ(request.message, message);
            EXPECT_EQ(request.title, title);
        }
    }
    // The copy in game was taken before the first pause, so equal next values mean that scheduling
    // drew nothing from the source play uses.
    EXPECT_EQ(services.random.next(), game.next()) << "the game's random source was not read";
}

TEST_F(LocalNotificationTest, ReturningCancelsBothInOrder) {
    LocalNotification::DisableRetentionNotification();
    // Nothing was scheduled in this test: the same two ids are cancelled regardless, with 0 first.
    EXPECT_EQ(scheduler.cancelled, (std::vector<int>{0, 1}));
}

TEST(LocalNotification, WithoutASchedulerNothingHappens) {
    testing::TestServices services;
    platform::Random texts{9};
    // A plain TEST without the fixture, so no scheduler is installed here. The assertion makes
    // sure that none is left over from another test, as the two calls below would then prove
    // nothing.
    ASSERT_EQ(platform::InstalledNotifications(), nullptr);
    LocalNotification::EnableRetentionNotification(texts);
    LocalNotification::DisableRetentionNotification();
}

}  // namespace
}  // namespace convoy
