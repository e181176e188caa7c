/*
 * Runs the diamond and coca panels against fake ads, recorded messages and recorded preferences.
 * SetUp builds the event bus, the application, and each manager with its panel; the tests then
 * press buttons by name and step frames so that the results reach the wallet and the labels. A
 * free-diamond tap goes through a video answer before it pays, while the coca exchange settles at
 * once. Both managers register as the application's open dialog while their panel is shown.
 */
#include "features/currency_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/action_event_dispatcher.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "economy/wallet.h"
#include "platform/ui/button.h"
#include "support/fake_ad_networks.h"
#include "support/recording_messages.h"
#include "support/recording_preference_store.h"
#include "support/scoped_texts.h"
#include "support/test_engine.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

class CurrencyPanelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texts.ShowKeys();
        // Loading comes before the balances are held, since it would otherwise overwrite the zeros
        // that the tests count from.
        PlayerData::Load();
        testing::HoldCoins({0.0, 0});
        testing::HoldCoca({0.0, 0});
        testing::HoldDiamonds(0);
        platform::Engine& engine = world.engine;
        engine.createObject("bus").addComponent<ActionEventDispatcher>();
        ApplicationOutlets outlets;
        // The outlets point at the fixture's own members, which lets a test read the notices the
        // application shows.
        outlets.units = &units;
        outlets.messages = &messages;
        app = &engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        ads = &testing::InstallFakeAds(engine);
        diamonds = &engine.createObject("DiamondManager").addComponent<DiamondManager>();
        diamondPanel = &BuildDiamondPanel(engine.createObject("DiamondPanel"));
        diamonds->SetPanel(diamondPanel);
        coca = &engine.createObject("CocaManager").addComponent<CocaManager>();
        cocaPanel = &BuildCocaPanel(engine.createObject("CocaPanel"));
        coca->SetPanel(cocaPanel);
        // A few frames let the new components run before a test touches them.
        Run(0.05);
    }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            services.clock.advance(1.0 / 60.0);
            world.engine.step(1.0 / 60.0);
        }
    }

    bool Press(std::string_view name) {
        platform::Button* button = platform::FindPressableButton(world.engine, name);
        // False means either that no button of this name can be pressed now or that the click was
        // refused.
        return button != nullptr && button->click();
    }

    // Taps the free item and answers the video, when one shows.
    void TakeFreeDiamonds(bool watched) {
        Press("diamonds.free");
        Run(0.05);
        // Without a loaded video nothing is pending, so there is no request to answer.
        if (!ads->pendingVideos.empty()) ads->Answer(watched);
    }

    std::string Shown(const platform::ObjectRef<platform::Label>& label) const {
        // A missing label gives a readable mismatch in place of a null access.
        return label ? label->text() : std::string("(none)");
    }

    testing::ScopedTexts texts;
    testing::RecordingServices services;
    testing::TestEngine world;
    Unit units{{{0, ""}, {1, "K"}, {2, "M"}}};
    testing::RecordingMessages messages;
    ApplicationManager* app = nullptr;
    testing::FakeAdNetworks* ads = nullptr;
    DiamondManager* diamonds = nullptr;
    UIDiamondManager* diamondPanel = nullptr;
    CocaManager* coca = nullptr;
    UICocaManager* cocaPanel = nullptr;
};

TEST_F(CurrencyPanelsTest, AWatchedVideoPaysTheFreeDiamondsAndLocksTheItemForTwoMinutes) {
    ads->rewardedLoaded = true;
    diamonds->EnableHud();
    EXPECT_EQ(app->OpenDialog(), diamonds);
    // ShowKeys makes a text appear as its key in angle brackets, so the check does not depend on a
    // language.
    EXPECT_EQ(Shown(diamondPanel->GetParts()._TextNextTimeViewFree), "<Text_label_watch_now>");
    TakeFreeDiamonds(true);
    EXPECT_EQ(Wallet::Diamonds(), 5);
    EXPECT_EQ(services.prefs.memory.getInt(PlayerData::KeyDiamonds, -1), 5);
    EXPECT_TRUE(diamondPanel->GetParts()._ItemViewFree->Locked());
    // The stamp keeps whole seconds, so the wait shows the full two minutes or a second less.
    EXPECT_EQ(Shown(diamondPanel->GetParts()._TextNextTimeViewFree).rfind("01:59", 0) == 0 ||
                  Shown(diamondPanel->GetParts()._TextNextTimeViewFree) == "02:00",
              true);

    // A tap on the locked item is only a tap: no second video.
    Press("diamonds.free");
    Run(0.05);
    EXPECT_TRUE(ads->pendingVideos.empty());
    // Just over the 120 seconds of the lock. The panel has to unlock the item by itself, as
    // nothing is pressed or reopened.
    Run(120.1);
    EXPECT_FALSE(diamondPanel->GetParts()._ItemViewFree->Locked());
}

TEST_F(CurrencyPanelsTest, TheDiamondsAreStoredBeforeTheStampInOneBatch) {
    ads->rewardedLoaded = true;
    diamonds->EnableHud();
    // Cleared after the panel opens, so only the writes of the payment are judged.
    services.prefs.events.clear();
    TakeFreeDiamonds(true);
    // The writes in order, each with the number of the outermost batch it fell in (0: outside any).
    std::vector<std::pair<std::string, int>> writes;
    int depth = 0;
    int outer = 0;
    for (const std::string& event : services.prefs.events) {
        // Only a begin at depth 0 starts a new number; nested ones just deepen it. For begin, set,
        // begin, set, commit, commit both writes get 1, while two separate batches would give 1
        // and 2.
        if (event == "begin" && depth++ == 0) ++outer;
        if (event == "commit") --depth;
        if (event.starts_with("set ")) writes.emplace_back(event.substr(4), depth > 0 ? outer : 0);
    }
    const std::vector<std::pair<std::string, int>> expected{
        {std::string(PlayerData::KeyDiamonds), 1},
        {std::string(PlayerData::KeyTimeWatchAdsFreeDiamonds), 1},
    };
    // Sharing a batch keeps the payment and its lock together: a stored stamp without the diamonds
    // would make the player wait for nothing.
    EXPECT_EQ(writes, expected) << "the diamonds first, then the stamp, inside one batch";
}

TEST_F(CurrencyPanelsTest, NoVideoOrAnUnwatchedOneLeavesTheOfferAsItWas) {
    struct Case {
        bool ready;
        bool watched;
        std::size_t notices;
        const char* why;
    };
    const Case cases[] = {{false, false, 1, "no video ready: the no-ads notice"},
                          {true, false, 0, "a skipped video pays nothing"}};
    // Both cases share one fixture, which works because neither may use up the offer: the second
    // depends on the first leaving it open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        messages.shown.clear();
        ads->rewardedLoaded = c.ready;
        diamonds->EnableHud();
        TakeFreeDiamonds(c.watched);
        EXPECT_EQ(Wallet::Diamonds(), 0);
        EXPECT_EQ(messages.shown.size(), c.notices);
        EXPECT_TRUE(diamonds->IsOfferAvailable());
        // A null here means the key was not written at all, which is stricter than comparing with
        // a default.
        EXPECT_EQ(services.prefs.memory.find(PlayerData::KeyTimeWatchAdsFreeDiamonds), nullptr);
    }
}

TEST_F(CurrencyPanelsTest, TheCocaPanelExchangesWhatTheCoinsBuy) {
    testing::HoldCoins({25'000.0, 0});
    coca->EnableHud();
    EXPECT_EQ(app->OpenDialog(), coca);
    const auto& amount = cocaPanel->GetParts()._IPValueExchange;
    EXPECT_EQ(amount->text(), "1");
    // At 10,000 coins for one coca, 25,000 buy 2.5. The label shows only the whole part, 2, while
    // the fraction is kept for the exchange.
    ASSERT_TRUE(Press("coca.max"));
    EXPECT_EQ(amount->text(), "2");
    EXPECT_EQ(amount->color, CocaManager::AffordableColor);
    // Plus adds one without stopping at what the coins allow: 2.5 becomes 3.5, which costs 35,000.
    ASSERT_TRUE(Press("coca.plus"));
    EXPECT_EQ(amount->color, CocaManager::TooDearColor) << "3.5 coca cost more than the coins";
    EXPECT_EQ(cocaPanel->GetParts().price->text(), app->AppendFromCashUnit(35'000.0, 0))
        << "the button shows what the chosen amount costs, so the red has a reason";
    Press("coca.exchange");
    EXPECT_DOUBLE_EQ(Wallet::Coca().value, 0.0) << "a purchase the coins do not cover does nothing";
    // Back to 2.5, whose price is exactly the 25,000 held, so the exchange goes through and leaves
    // no coins.
    Press("coca.minus");
    Press("coca.exchange");
    EXPECT_DOUBLE_EQ(Wallet::Coins().value, 0.0);
    EXPECT_DOUBLE_EQ(Wallet::Coca().value, 2.5);
    EXPECT_EQ(amount->text(), "0") << "starts again from the least the coins buy";
    Press("coca.close");
    EXPECT_FALSE(cocaPanel->IsShown());
    EXPECT_EQ(app->OpenDialog(), nullptr);
}

}  // namespace
}  // namespace convoy
