/*
 * Pins down the text forms of durations and timestamps. ConvertToTime picks its layout by argument
 * type: a double gives hours, minutes and seconds, an int only minutes and seconds. The stamp
 * functions read the test clock and must write text that ParseStoredTime can read back.
 */
#include <gtest/gtest.h>

#include "economy/helper.h"
#include "platform/date_time.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using testing::At;

TEST(HelperTime, ConvertToTimeFromSeconds) {
    struct Case {
        // The type selects the overload, so an int here would test the other layout. Hours do not
        // wrap at a day: 90,000 seconds gives 25.
        double seconds;
        const char* want;
    };
    const Case cases[] = {
        {59.0, "00:00:59"},
        {0.0, "00:00:00"},
        {3725.0, "01:02:05"},
        {90'000.0, "25:00:00"},
        {36'000.0, "10:00:00"},
        {600.4, "00:10:00"},
        // Countdowns pass fractional seconds: a part must never round up to a third digit or to 60.
        {9.6, "00:00:09"},
        {59.6, "00:00:59"},
        {3599.9, "00:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Helper::ConvertToTime(c.seconds), c.want);
    }
}

TEST(HelperTime, ConvertToTimeFromWholeSeconds) {
    struct Case {
        int seconds;
        const char* want;
    };
    // Minutes run on past 59 because there is no hour part: 3725 is 62 times 60 plus 5.
    const Case cases[] = {{600, "10:00"}, {3725, "62:05"}, {59, "00:59"}, {5, "00:05"}, {0, "00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Helper::ConvertToTime(c.seconds), c.want);
    }
}

TEST(HelperTime, UtcStampsUseTheStoredForm) {
    testing::TestServices services;
    services.clock.setUtc(At("2026-03-04T05:06:07Z"));
    EXPECT_EQ(Helper::GetUtcTime(), At("2026-03-04T05:06:07Z"));
    EXPECT_EQ(Helper::GetUtcTimeString(), "03/04/2026 05:06:07");
    // This form carries the hours too and equals the one above.
    EXPECT_EQ(Helper::GetUtcTimeStringNonHours(), "03/04/2026 05:06:07");
    EXPECT_EQ(platform::ParseStoredTime(Helper::GetUtcTimeString()), Helper::GetUtcTime());
}

TEST(HelperTime, DefaultStampIsFirstOfJanuary2000) {
    // The default holds a date only, which parses as midnight UTC.
    EXPECT_EQ(Helper::GetDefaultUTCTimeString(), "01/01/2000");
    EXPECT_EQ(platform::ParseStoredTime(Helper::GetDefaultUTCTimeString()), At("2000-01-01T00:00:00Z"));
}

}  // namespace
}  // namespace convoy
