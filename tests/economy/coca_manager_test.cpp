/*
 * Checks the coin-to-coca exchange dialog by pressing its buttons and reading the chosen amount,
 * its price, the panel's text and colour, and both balances. The fixture puts an event dispatcher,
 * an application manager and a coca manager into a test engine, while a recording panel and a list
 * of posted events catch what the dialog sends out. Balances live in static player data, so a test
 * sets the coins first, then chooses an amount, then exchanges. The expected numbers rest on a
 * price of 10000 coins for one coca.
 */
#include "economy/coca_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"
#include "support/worth.h"

namespace convoy {
namespace {

// Keeps only the last text and colour, so the checks see the state after the final press and not
// the steps between.
class RecordingCocaPanel final : public ICocaPanel {
  public:
    void EnableHud() override { open = true; }
    void UpdateTextExchangeValue(std::string_view shown, platform::Color shownColor) override {
        text = shown;
        color = shownColor;
    }
    void Close() override { open = false; }

    bool open = false;
    std::string text;
    platform::Color color{};
};

// Folds value and unit into one number, so 25 in unit 1 and 25000 in unit 0 compare equal
// whichever way a balance is held.
double Magnitude(Amount amount) { return testing::Worth(amount.value, amount.unit); }

class CocaManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::Load();
        auto& engine = tester.engine;
        engine.createObject("ActionEventDispatcher").addComponent<ActionEventDispatcher>();
        for (auto id : {ActionEnums::ActionID::RefreshUICoins, ActionEnums::ActionID::RefreshUICoca}) {
            // The handler holds its id by value, so the list shows the order of the events as well
            // as their number.
            ActionManagerExtension::RegisterActionEvent(
                nullptr, id, EventCallback::Of([this, id](const EventPayload&) { posted.push_back(id); }));
        }
        ApplicationOutlets outlets;
        outlets.units = &units;
        app = &engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        coca = &engine.createObject("CocaManager").addComponent<CocaManager>();
        coca->SetPanel(&panel);
    }

    static void SetCoins(double value, int unit) { testing::HoldCoins({value, unit}); }
    static double Coins() { return Magnitude({Wallet::Coins().value, Wallet::Coins().unit}); }
    static double Coca() { return Magnitude({Wallet::Coca().value, Wallet::Coca().unit}); }

    // Members are built in this order and destroyed in reverse, so the services exist before the
    // engine and outlast it.
    testing::TestServices services;
    testing::TestEngine tester;
    Unit units{{{0, "K"}}};
    RecordingCocaPanel panel;
    ApplicationManager* app = nullptr;
    CocaManager* coca = nullptr;
    std::vector<ActionEnums::ActionID> posted;
};

// One manager serves all the cases, so a list of presses has to start with Min or Max, which set
// the amount outright; Plus and Minus work from what the case before left.
TEST_F(CocaManagerTest, EachButtonChoosesAnAmountAndShowsWhetherTheCoinsCoverIt) {
    enum class Press { Min, Minus, Plus, Max };
    struct Case {
        Amount coins;
        std::vector<Press> presses;
        double coca;
        double price;
        // The text is rounded to a whole number: 2.5 and 1.5 are both shown as 2, so the amount
        // itself has to be checked through Exchange.
        const char* shown;
        bool covered;
        const char* why;
    };
    const Case cases[] = {
        {{9999.0, 0}, {Press::Min}, 0.0, 0.0, "0", true, "too few coins for one: nothing at no price"},
        {{10000.0, 0}, {Press::Min}, 1.0, 10000.0, "1", true, "exactly one coca's worth"},
        {{25000.0, 0}, {Press::Max}, 2.5, 25000.0, "2", true, "max keeps the fraction, shows the whole part"},
        {{25.0, 1}, {Press::Max}, 2.5, 25000.0, "2", true, "coins in a higher unit"},
        {{25000.0, 0},
         {Press::Min, Press::Plus, Press::Plus},
         3.0,
         30000.0,
         "3",
         false,
         "plus past the coins"},
        {{25000.0, 0}, {Press::Min, Press::Minus, Press::Minus}, 0.0, 0.0, "0", true, "minus stops at zero"},
        {{25000.0, 0}, {Press::Max, Press::Minus}, 1.5, 15000.0, "2", true, "minus from a fraction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetCoins(c.coins.value, c.coins.unit);
        for (Press press : c.presses) {
            switch (press) {
                case Press::Min:
                    coca->MinValue();
                    break;
                case Press::Minus:
                    coca->MinusValue();
                    break;
                case Press::Plus:
                    coca->PlusValue();
                    break;
                case Press::Max:
                    coca->MaxValue();
                    break;
            }
        }
        EXPECT_DOUBLE_EQ(Magnitude(coca->Exchange()), c.coca);
        EXPECT_DOUBLE_EQ(Magnitude(coca->Price()), c.price);
        EXPECT_EQ(panel.text, c.shown);
        EXPECT_EQ(coca->CoinsCoverPrice(), c.covered);
        EXPECT_EQ(panel.color, c.covered ? CocaManager::AffordableColor : CocaManager::TooDearColor);
    }
}

TEST_F(CocaManagerTest, ExchangingAllTheCoinsBuysTheFractionToo) {
    SetCoins(25000.0, 0);
    coca->MaxValue();
    coca->ExchangeValue();
    EXPECT_DOUBLE_EQ(Coins(), 0.0);
    EXPECT_DOUBLE_EQ(Coca(), 2.5);
    EXPECT_EQ(posted,
              (std::vector{ActionEnums::ActionID::RefreshUICoins, ActionEnums::ActionID::RefreshUICoca}));
    // Stored at once, and the choice starts again from what is left.
    PlayerData::Load();
    // Load has just replaced the values in memory, so 2.5 can only have come from the store.
    EXPECT_DOUBLE_EQ(Coca(), 2.5);
    EXPECT_DOUBLE_EQ(Magnitude(coca->Exchange()), 0.0);
}

TEST_F(CocaManagerTest, ExchangingNothingLeavesBothBalances) {
    SetCoins(9999.0, 0);
    coca->MinValue();
    coca->ExchangeValue();
    EXPECT_DOUBLE_EQ(Coins(), 9999.0);
    EXPECT_DOUBLE_EQ(Coca(), 0.0);
}

// Min gives 1 and Plus raises it to 2, which costs 20000 against 15000 coins. Since Plus may pass
// the balance, ExchangeValue itself has to refuse, and a refusal posts no refresh events.
TEST_F(CocaManagerTest, AnAmountTheCoinsDoNotCoverIsNotExchanged) {
    SetCoins(15000.0, 0);
    coca->MinValue();
    coca->PlusValue();
    coca->ExchangeValue();
    EXPECT_DOUBLE_EQ(Coins(), 15000.0);
    EXPECT_DOUBLE_EQ(Coca(), 0.0);
    EXPECT_TRUE(posted.empty());
}

TEST_F(CocaManagerTest, OpensAsTheOneDialogAndClosesAgain) {
    SetCoins(12000.0, 0);
    coca->EnableHud();
    EXPECT_TRUE(panel.open);
    EXPECT_EQ(app->OpenDialog(), coca);
    EXPECT_TRUE(app->IsDialogEnable);
    // No button was pressed, so opening has to choose an amount and fill in the text itself.
    EXPECT_EQ(panel.text, "1");

    coca->DisableHud();
    EXPECT_FALSE(panel.open);
    EXPECT_EQ(app->OpenDialog(), nullptr);
    EXPECT_FALSE(app->IsDialogEnable);
}

}  // namespace
}  // namespace convoy
