/*
 * Checks the offer made for time spent away and the table of time brackets behind it.
 * ComputeOfflineOffer picks a bracket by the hours away, limits the time to the longest bracket
 * and multiplies the bracket's share of that time by the income rate; it returns no value when
 * nothing is to be paid. The load test writes broken brackets to a file and expects an error that
 * names the file and the field.
 */
#include "features/offline_earning.h"

#include <gtest/gtest.h>

#include "core/data_table.h"
#include "features/offline_data.h"
#include "support/temp_dir.h"

namespace convoy {
namespace {

struct OfferCase {
    double awaySeconds;
    Amount rate;
    bool offered;
    double wantSum;
    double wantPaidSeconds;
    const char* why;
};

// The numbers are start hour, end hour and percentage: up to 2 hours pay in full, and from there
// up to 8 hours pay half.
const OfflineData kTwoBrackets({{0, 2, 100.0f}, {2, 8, 50.0f}});

TEST(OfflineOffer, PaysTheBracketShareOfTheCappedTimeAway) {
    // The percentage covers the whole time away, not just the part inside the later bracket. Three
    // hours are 10800 seconds, half of them is 5400, and at 2 coins a second that pays 10800.
    // Thirty days shrink to 8 hours, 28800 seconds, of which 14400 are paid.
    const OfferCase cases[] = {
        {7200.0, {2.0, 0}, true, 14400.0, 7200.0, "the boundary hour belongs to the earlier bracket"},
        {10800.0, {2.0, 0}, true, 10800.0, 5400.0, "three hours at half"},
        {30.0 * 86400.0,
         {2.0, 0},
         true,
         28800.0,
         14400.0,
         "longer than the longest bracket pays its 8 hours"},
        {-3600.0, {2.0, 0}, false, 0.0, 0.0, "a clock set back pays nothing"},
        {3600.0, {0.5, 0}, false, 0.0, 0.0, "a rate below one coin a second pays nothing"},
        {3600.0, {0.5, 1}, true, 1800000.0, 3600.0, "half a thousand a second is a rate"},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.why);
        const auto offer = ComputeOfflineOffer(kTwoBrackets, c.rate, c.awaySeconds);
        ASSERT_EQ(offer.has_value(), c.offered);
        if (!offer) continue;
        // Unit 1 counts in thousands, so a rate of 0.5 in unit 1 is 500 a second and one hour pays
        // 1800000. Comparing plain coins lets the sum come back in unit 0 or unit 1.
        EXPECT_DOUBLE_EQ(offer->sum.value * (offer->sum.unit == 1 ? 1000.0 : 1.0), c.wantSum);
        EXPECT_DOUBLE_EQ(offer->paidSeconds, c.wantPaidSeconds);
    }
}

TEST(OfflineOffer, ThirtyMinutesInAHalfBracketPayNineHundredSeconds) {
    const OfflineData half({{0, 1, 50.0f}});
    const auto offer = ComputeOfflineOffer(half, {1.0, 0}, 1800.0);
    ASSERT_TRUE(offer);
    EXPECT_DOUBLE_EQ(offer->paidSeconds, 900.0);
}

TEST(OfflineDataLoad, BrokenBracketsNameTheFileAndField) {
    testing::TempDir dir;
    const struct {
        const char* json;
        // In order: a bracket that ends where it starts, a share above 100 percent, and a second
        // bracket starting at hour 2 while the first still runs to hour 4.
        const char* field;
    } cases[] = {
        {R"([{"Min_Time": 0, "Max_time": 0, "PercentProfit": 50}])", "Max_time"},
        {R"([{"Min_Time": 0, "Max_time": 2, "PercentProfit": 150}])", "PercentProfit"},
        {R"([{"Min_Time": 0, "Max_time": 4, "PercentProfit": 50}, {"Min_Time": 2, "Max_time": 8, "PercentProfit": 5}])",
         "Min_Time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto file = dir.write("offline.json", c.json);
        try {
            OfflineData::Load(file);
            ADD_FAILURE() << "loaded a broken table";
        } catch (const DataTableError& error) {
            EXPECT_NE(std::string(error.what()).find("offline.json"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace convoy
