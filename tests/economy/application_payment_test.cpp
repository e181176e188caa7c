/*
 * Checks how IsMinusCurrency decides on a price and takes it from the wallet. A table case writes
 * the balances, tries the payment and then reloads PlayerData, so the balance compared is the one
 * that was saved and not merely the one in memory. Two listeners on the event dispatcher count the
 * display refreshes that a coin or coca payment sends out.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "support/amount_matchers.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using enum CurrencyEnums::CurrencyId;
using testing::AmountIs;

class PaymentTest : public ::testing::Test {
  protected:
    // The dispatcher exists before the listeners register, and both listeners are in place before
    // the manager is created, so no refresh caused by a payment is missed.
    void SetUp() override {
        PlayerData::Load();
        tester.engine.createObject("ActionEventDispatcher").addComponent<ActionEventDispatcher>();
        ActionManagerExtension::RegisterActionEvent(
            nullptr, ActionEnums::ActionID::RefreshUICoca,
            EventCallback::Of([this](const EventPayload&) { ++cocaRefreshes; }));
        ActionManagerExtension::RegisterActionEvent(
            nullptr, ActionEnums::ActionID::RefreshUICoins,
            EventCallback::Of([this](const EventPayload&) { ++coinRefreshes; }));
        ApplicationOutlets outlets;
        outlets.units = &units;
        app = &tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    }

    // The balances as the store holds them, read back as the next start would.
    static void Reload() { PlayerData::Load(); }

    testing::TestServices services;
    testing::TestEngine tester;
    Unit units{{{0, "K"}}};
    ApplicationManager* app = nullptr;
    // Both counters run on for the whole test; a test with several payments has to compare against
    // the count it took before each one.
    int cocaRefreshes = 0;
    int coinRefreshes = 0;
};

// The full price is compared with the balance, but only its whole part is taken: 4 covers 3.9 and
// keeps 4 - 3 = 1. Truncating first would let a balance of 3 pay for 3.9.
TEST_F(PaymentTest, DiamondPricesAreTruncatedOnlyAfterTheCheck) {
    struct Case {
        int balance;
        double price;
        bool paid;
        int left;
        const char* why;
    };
    const Case cases[] = {
        {3, 3.9, false, 3, "3 is less than 3.9"},
        {4, 3.9, true, 1, "pays the whole part, 3"},
        {5, 5.0, true, 0, "exactly the balance"},
        {0, 0.0, true, 0, "a free price"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Coins and coca are stored as zero, so nothing but the diamonds can cover the price.
        testing::StoreBalances(services.prefs, {}, {}, c.balance);
        EXPECT_EQ(app->IsMinusCurrency(c.price, 0, Diamonds), c.paid);
        Reload();
        EXPECT_EQ(Wallet::Diamonds(), c.left);
    }
}

TEST_F(PaymentTest, AmountPricesCompareByMagnitudeWhateverTheForm) {
    struct Case {
        CurrencyEnums::CurrencyId id;
        Amount balance;
        Amount price;
        bool paid;
        Amount left;
        const char* why;
    };
    // One unit step is a factor of a thousand, so {5000, 1} and {5, 2} are both 5,000,000. In the
    // third row 2,000,000 less 1,500,000 leaves 500,000, held at unit 0. A refused price leaves
    // the balance in the form it had.
    const Case cases[] = {
        {Cash, {5000.0, 1}, {5.0, 2}, true, {0.0, 0}, "expanded balance, compact price, equal"},
        {Cash, {4999.0, 1}, {5.0, 2}, false, {4999.0, 1}, "a unit higher is not enough on its own"},
        {Cash, {2.0, 2}, {1500.0, 1}, true, {500000.0, 0}, "compact balance, expanded price"},
        {Cash, {999.0, 0}, {1.0, 1}, false, {999.0, 0}, "just short"},
        {Coca, {6.0, 1}, {1000.0, 0}, true, {5000.0, 0}, "coca, expanded result"},
        {Coca, {5.0, 1}, {6.0, 1}, false, {5.0, 1}, "coca, too few"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const bool coca = c.id == Coca;
        // The other currency is stored as zero, so a payment that looked at the wrong balance
        // would be refused and show up here.
        testing::StoreBalances(services.prefs, coca ? Amount{} : c.balance, coca ? c.balance : Amount{}, 0);
        const int cocaBefore = cocaRefreshes;
        const int coinsBefore = coinRefreshes;

        EXPECT_EQ(app->IsMinusCurrency(c.price.value, c.price.unit, c.id), c.paid);
        Reload();
        EXPECT_THAT(Wallet::Balance(c.id), AmountIs(c.left));
        // A paid price refreshes the display of its own currency, and nothing refreshes when it fails.
        EXPECT_EQ(cocaRefreshes - cocaBefore, coca && c.paid ? 1 : 0);
        EXPECT_EQ(coinRefreshes - coinsBefore, !coca && c.paid ? 1 : 0);
    }
}

// Neither id touches a balance. A video price passes without taking anything, and a locked item is
// refused even at price 0 with every balance at 100.
TEST_F(PaymentTest, VideoPricesPassAndLockedItemsNeverSell) {
    testing::HoldCoins({100.0, 0});
    testing::HoldCoca({100.0, 0});
    testing::HoldDiamonds(100);
    EXPECT_TRUE(app->IsMinusCurrency(1.0, 0, Ads));
    EXPECT_FALSE(app->IsMinusCurrency(0.0, 0, Lock));
    EXPECT_EQ(Wallet::Coins().value, 100.0);
    EXPECT_EQ(Wallet::Coca().value, 100.0);
    EXPECT_EQ(Wallet::Diamonds(), 100);
    EXPECT_EQ(cocaRefreshes, 0);
    EXPECT_EQ(coinRefreshes, 0);
}

}  // namespace
}  // namespace convoy
