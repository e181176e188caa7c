/*
 * Checks the buy price against a table: the base times the coefficient once per purchase, less a
 * discount held between 0 and 0.9, in compact mantissa and unit form.
 */
#include "ui/hud_price.h"

#include <gtest/gtest.h>

namespace convoy {
namespace {

TEST(HudPrice, BuyPrice) {
    struct Case {
        const char* why;
        Amount base;
        float coefficient;
        int purchases;
        double discount;
        Amount want;
    };
    const Case cases[] = {
        {"the base price first", {100.0, 0}, 1.5f, 0, 0.0, {100.0, 0}},
        {"grows once per purchase", {100.0, 0}, 1.5f, 2, 0.0, {225.0, 0}},
        {"a quarter off", {100.0, 0}, 2.0f, 1, 0.25, {150.0, 0}},
        {"kept in compact form", {900000.0, 1}, 2.0f, 3, 0.0, {7200.0, 2}},
        {"a negative discount is none", {100.0, 0}, 1.0f, 0, -0.5, {100.0, 0}},
        {"a whole discount still leaves a tenth", {100.0, 0}, 1.0f, 0, 1.0, {10.0, 0}},
        {"beyond whole is capped the same", {100.0, 0}, 1.0f, 0, 3.0, {10.0, 0}},
    };
    // In the compact case 900000 doubled three times is 7,200,000 of unit 1, which becomes 7200 of
    // unit 2. A quarter off 200 leaves 150.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Amount price = HudPrice::BuyPrice(c.base, c.coefficient, c.purchases, c.discount);
        EXPECT_NEAR(price.value, c.want.value, 1e-9);
        EXPECT_EQ(price.unit, c.want.unit);
        EXPECT_GT(price.value, 0.0);
    }
}

}  // namespace
}  // namespace convoy
