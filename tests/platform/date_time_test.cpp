/*
 * Checks the conversions between UTC times and their three other forms: the stored month/day/year
 * text, ISO text and a tick count. Most tests convert there and back, and the parsers must return
 * nothing for text they do not accept.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include "support/test_services.h"

namespace convoy::platform {
namespace {

using testing::At;

// A date without a time is read as midnight UTC.
TEST(StoredTime, DefaultStampIsFirstOfJanuary2000) {
    auto parsed = ParseStoredTime("01/01/2000");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(FormatIsoTime(*parsed), "2000-01-01T00:00:00Z");
}

TEST(StoredTime, RoundTripsToTheSecond) {
    const UtcTime t = At("2026-12-22T20:07:15Z");
    EXPECT_EQ(FormatStoredTime(t), "12/22/2026 20:07:15");
    EXPECT_EQ(ParseStoredTime(FormatStoredTime(t)), t);
    // Written over an older, longer text, nothing of it is left.
    std::string stamp = "01/01/2000 00:00:00 and more";
    FormatStoredTime(t, stamp);
    EXPECT_EQ(stamp, "12/22/2026 20:07:15");
}

TEST(StoredTime, RejectsMalformedAndImpossibleDates) {
    // The time may be missing but not partial, fields keep their full width, and nothing may
    // follow. 02/30/2001 has the right shape but names no real day.
    for (const char* bad : {"", "1/1/2000", "13/01/2000", "02/30/2001", "01/01/2000 24:00:00", "01/01/2000 ",
                            "01/01/2000 10:00", "garbage", "01/01/20001"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseStoredTime(bad));
    }
}

TEST(IsoTime, RoundTripsAndRejectsOffsets) {
    EXPECT_EQ(FormatIsoTime(At("2026-01-01T10:00:00Z")), "2026-01-01T10:00:00Z");
    EXPECT_FALSE(ParseIsoTime("2026-01-01T10:00:00+01:00"));
    EXPECT_FALSE(ParseIsoTime("2026-01-01 10:00:00Z"));
}

TEST(TickCount, CountsFromYearOne) {
    // 719,162 days lie between 0001-01-01 and 1970-01-01. Times 86,400 seconds and 10,000,000
    // ticks a second, that gives this number, so a tick is 100 nanoseconds.
    EXPECT_EQ(ToTickCount(At("1970-01-01T00:00:00Z")), 621'355'968'000'000'000);
    const UtcTime t = At("2026-06-30T23:59:59Z");
    EXPECT_EQ(FromTickCount(ToTickCount(t)), t);
}

}  // namespace
}  // namespace convoy::platform
