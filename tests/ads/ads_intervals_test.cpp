/*
 * Checks when enough time has passed to show the next interstitial, and how remote texts turn into
 * the numbers behind that rule. An IntervalsSetting holds the delays, while the manager's
 * AdsIntervals keeps the shared clock: the last ad closed and whether one was shown yet. Tests set
 * that state, move time in frames and ask the rule again.
 */
#include "ads/ads_intervals.h"

#include <gtest/gtest.h>

#include "ads/remote_values.h"
#include "ads_test_world.h"

namespace convoy {
namespace {

using testing::AdsWorld;

// Arguments are the normal delay and the first one, in seconds; other fields keep their defaults.
IntervalsSetting Rule(float normal, float first) {
    IntervalsSetting rule;
    rule.delayBetweenAds = normal;
    rule.delayFirst = first;
    return rule;
}

TEST(AdsIntervals, ANegativeFirstIntervalUsesTheNormalOne) {
    AdsWorld ads;
    // No ad has been shown yet, so the first delay applies: -1 falls back to 30, while 45 is used
    // as it is.
    EXPECT_EQ(Rule(30.0f, -1.0f).DelayCurrent(ads.manager->intervals()), 30.0);
    EXPECT_TRUE(ads.log.contains("delay1+ 30"));
    EXPECT_EQ(Rule(30.0f, 45.0f).DelayCurrent(ads.manager->intervals()), 45.0);
    EXPECT_TRUE(ads.log.contains("delay0 45"));
}

TEST(AdsIntervals, TheFirstInterstitialWaitsForTheFirstIntervalFromTheStart) {
    AdsWorld ads;
    const IntervalsSetting rule = Rule(30.0f, 60.0f);
    ads.Advance(59.0);
    EXPECT_FALSE(rule.isAllowedToShow(ads.manager->intervals()));
    ads.Advance(2.0);
    EXPECT_TRUE(rule.isAllowedToShow(ads.manager->intervals()));
}

TEST(AdsIntervals, AFullScreenAdClosedRecentlyBlocksTheNextInterstitial) {
    AdsWorld ads;
    AdsIntervals& clock = ads.manager->intervals();
    // Marks the first ad as past, so the normal 30 s delay counts.
    clock.isShowedOnce = true;
    const IntervalsSetting rule = Rule(30.0f, -1.0f);
    ads.Advance(100.0);
    clock.OnAdsWatch();
    ads.Advance(10.0);
    EXPECT_FALSE(rule.isAllowedToShow(clock)) << "a rewarded video closed 10 s ago";
    // 10 + 21 = 31 s since the close, just over the 30 s.
    ads.Advance(21.0);
    EXPECT_TRUE(rule.isAllowedToShow(clock));
}

TEST(AdsIntervals, SettingTheDeviceClockBackOrForwardChangesNothing) {
    AdsWorld ads;
    AdsIntervals& clock = ads.manager->intervals();
    clock.isShowedOnce = true;
    const IntervalsSetting rule = Rule(30.0f, -1.0f);
    ads.Advance(40.0);
    clock.OnAdsWatch();
    // Shifts the UTC time alone; the time that the frames advance is untouched.
    ads.services.clock.addUtcSeconds(-6 * 3600.0);
    ads.Advance(31.0);
    EXPECT_TRUE(rule.isAllowedToShow(clock)) << "back by hours: still 31 s later";
    clock.OnAdsWatch();
    ads.services.clock.addUtcSeconds(6 * 3600.0);
    ads.Advance(5.0);
    EXPECT_FALSE(rule.isAllowedToShow(clock)) << "forward by hours: only 5 s later";
}

TEST(AdsIntervals, RemoteValuesOverrideOnlyOnceTheyAreIn) {
    AdsWorld ads;
    IntervalsSetting rule = Rule(30.0f, -1.0f);
    rule.isRemote = true;
    ads.remote.Set("inter_delay", "12,5");
    AdsIntervals& clock = ads.manager->intervals();
    clock.isShowedOnce = true;
    // The remote value is stored but not yet marked as updated, so the local 30 holds.
    EXPECT_EQ(rule.DelayCurrent(clock), 30.0);
    ads.remote.MarkUpdated();
    EXPECT_EQ(rule.DelayCurrent(clock), 12.5);
}

struct ParseCase {
    const char* text;
    int asInt;
    float asFloat;
};
// "2,5" gives 0 as an integer, not 2. Unreadable text gives 0 as well: the fallback of 99 is for a
// missing key.
const ParseCase kParseCases[] = {{"2,5", 0, 2.5f}, {"abc", 0, 0.0f}, {"7", 7, 7.0f}, {"-3", -3, -3.0f}};

TEST(RemoteValues, ReadTextsAsNumbersTheWayRemoteConfigurationDoes) {
    RemoteValues values;
    for (const auto& c : kParseCases) {
        SCOPED_TRACE(c.text);
        values.Set("key", c.text);
        EXPECT_EQ(values.GetInt("key", 99), c.asInt);
        EXPECT_FLOAT_EQ(values.GetFloat("key", 99.0f), c.asFloat);
    }
    EXPECT_EQ(values.GetInt("missing", 99), 99);
}

}  // namespace
}  // namespace convoy
