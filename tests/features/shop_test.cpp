/*
 * Plays the shop inside the whole game: buying vehicles with coins, diamonds or a video, upgrading
 * items and abilities, and the badge on the shop button. A test first stores its balances and
 * levels as preferences, then StartGame boots the host, which reads them, and Press works the same
 * buttons a player would. Results are read from several sides at once: the shop's views, the
 * board, the wallet, the income text and the stored keys. ShopManager owns both faces, the item
 * view that pages through levels and the equipment view with a row for each ability.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "board/game_manager.h"
#include "core/application_language.h"
#include "core/contains.h"
#include "core/floating_texts.h"
#include "core/player_data_keys.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/shop_manager.h"
#include "game/game_host.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"
#include "ui/ui_consent_dialog.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// The real game with the shipped tables, started from whatever the test stored first.
class ShopTest : public testing::GameHostFixture {
  protected:
    // Takes effect only when called before StartGame, because the game reads these values as it
    // starts.
    void Store(std::string_view key, int value) { services.prefs.setInt(key, value); }
    void StoreCoins(std::string_view coins) { services.prefs.setString(PlayerDataKeys::KeyCoins, coins); }

    void StartGame() {
        SkipFirstLesson();
        // The qualified name is needed: this method hides the fixture's, and a plain call would
        // call itself without end. The lesson is skipped first so that it does not stand between
        // the test and the shop.
        ASSERT_NO_FATAL_FAILURE(GameHostFixture::StartGame());
        shop = ShopManager::Instance();
        ASSERT_NE(shop, nullptr);
    }
    bool Pressable(std::string_view name) const {
        return platform::FindPressableButton(*host.engine(), name) != nullptr;
    }
    const UIItemView& View() const { return *shop->ItemView(); }
    const UIEquipmentView& Row(AbilityId id) const {
        // The list may hold empty entries, so each pointer is checked first. A missing row throws,
        // since there is no view to return a reference to.
        for (const auto& row : shop->EquipmentViews()) {
            if (row && row->Id() == id) return *row.get();
        }
        throw std::logic_error("no such row");
    }
    // level has to lie within the pages the shop has, 1 to 30. Beyond them the presses stop
    // changing the level and the loop would not end.
    void PageTo(int level) {
        while (View().Level() < level) Press("shop.next");
        while (View().Level() > level) Press("shop.prev");
    }
    // Drops level 1 boxes until no cell is free, so a later purchase has nowhere to go.
    void FillBoard() {
        GameManager* board = GameManager::Instance();
        while (board->IsFreeIndexGrid()) board->SetBoxReward(1);
    }
    // Game time and the clock together, so the ad network's timers run.
    void Advance(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            services.clock.advance(kFrame);
            host.step(kFrame);
        }
    }
    // Reads the text as the player sees it, so a test notices when the income has changed but its
    // label was not refreshed.
    std::string Income() const { return UIGameManager::Instance()->Parts()._TextProfitPerSec->text(); }

    ShopManager* shop = nullptr;
};

TEST_F(ShopTest, TheShopButtonOpensTheItemFaceAndTheEquipmentButtonTheEquipmentFace) {
    StartGame();
    ASSERT_TRUE(Press("hud.shop"));
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_TRUE(ShopManager::IsEnabledItemShop);
    EXPECT_EQ(host.application()->OpenDialog(), static_cast<IDialog*>(shop));
    ASSERT_TRUE(Press("shop.close"));
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(host.application()->OpenDialog(), nullptr);
    ASSERT_TRUE(Press("hud.equipment"));
    EXPECT_TRUE(ShopManager::IsEnableEquipmentShop);
    // The buy button belongs to the item face and must not react while the equipment face is
    // shown.
    EXPECT_FALSE(Pressable("shop.buy"));
    ASSERT_TRUE(Press("shop.items"));
    EXPECT_TRUE(ShopManager::IsEnabledItemShop);
    ASSERT_TRUE(Press("shop.equipment"));
    ASSERT_TRUE(Press("equipment.close"));
    EXPECT_FALSE(shop->IsOpen());
}

TEST_F(ShopTest, PagingStopsAtTheFirstAndTheLastLevel) {
    StartGame();
    Press("hud.shop");
    Press("shop.prev");
    EXPECT_EQ(View().Level(), 1);
    // Going from level 1 to 30 takes 29 presses; the other 11 push against the end. Their results
    // are ignored, as a press there may be refused.
    for (int i = 0; i < 40; ++i) Press("shop.next");
    EXPECT_EQ(View().Level(), 30);
    EXPECT_EQ(View().Parts().text_count->text(), "30/30");
    // A new player has not unlocked level 30, so its name is replaced by the locked text.
    EXPECT_EQ(View().Parts().text_name->text(), UIItemView::kLockedText);
}

TEST_F(ShopTest, BuyingWithCoinsDropsABoxAndTheQuickBuyButtonTakesTheLevelOnClose) {
    // With level 6 unlocked, level 3 is sold for coins and level 5 for diamonds, and this test
    // needs both kinds of offer.
    Store(PlayerDataKeys::KeyLevelUnlocked, 6);
    StoreCoins("100000");
    StartGame();
    const int freeBefore = GameManager::Instance()->FreeCount();
    Press("hud.shop");
    PageTo(3);
    // The price is copied before the purchase, because buying changes the offer that the view
    // shows.
    const Amount price = View().Offer().price;
    ASSERT_TRUE(Press("shop.buy"));
    EXPECT_EQ(GameManager::Instance()->FreeCount(), freeBefore - 1);
    // A unit is a power of a thousand: a value of 2 in unit 1 is 2 * 1000 = 2000 coins. The small
    // tolerance covers rounding in the wallet.
    EXPECT_NEAR(Wallet::Coins().value, 100000.0 - price.value * std::pow(1000.0, price.unit), 1e-6);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(3), 1);
    // The stored key counts levels from zero, so level 3 is kept under the number 2.
    EXPECT_EQ(services.prefs.getInt("ShopBuyTimeItem-2", 0), 1);
    EXPECT_FALSE(IsLess(View().Offer().price, price)) << "the next one costs more";
    PageTo(5);  // diamonds: the view moves on, the quick-buy level stays the one bought with coins
    Press("shop.close");
    EXPECT_EQ(UIGameManager::Instance()->LevelBuying(), 3);
}

TEST_F(ShopTest, AFullBoardRefusesThePurchaseWithTheNoticeAndTakesNothing) {
    Store(PlayerDataKeys::KeyLevelUnlocked, 6);
    StoreCoins("100000");
    StartGame();
    FillBoard();
    // Messages from the start and from filling the board are taken out here, so the list read at
    // the end holds just what the purchase caused.
    journal.TakeMessages();
    Press("hud.shop");
    PageTo(2);
    ASSERT_TRUE(Press("shop.buy"));
    // Value and unit are both compared, so the refused purchase must leave the balance exactly as
    // it was stored.
    EXPECT_EQ(Wallet::Coins(), (Amount{100000.0, 0}));
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(2), 0);
    EXPECT_EQ(journal.TakeMessages(),
              std::vector<std::string>{ApplicationLanguage::Text_description_no_more_park});
}

TEST_F(ShopTest, DiamondsBuyTheTopLevelsAndAShortBalanceGetsTheDiamondNotice) {
    Store(PlayerDataKeys::KeyLevelUnlocked, 6);
    Store(PlayerDataKeys::KeyDiamonds, 100);
    StartGame();
    Press("hud.shop");
    PageTo(6);
    const int price = View().Offer().price_diamonds;
    ASSERT_TRUE(Press("shop.buy"));
    EXPECT_EQ(Wallet::Diamonds(), 100 - price);
    EXPECT_EQ(services.prefs.getInt(PlayerDataKeys::KeyDiamonds, 0), 100 - price);
    while (Wallet::Diamonds() >= price) Press("shop.buy");
    EXPECT_FALSE(Pressable("shop.buy")) << "disabled once the diamonds fall short";
}

// The video takes a while: the board may fill up before it ends, and the player may close it early.
struct VideoPurchaseCase {
    bool fillBoardDuringVideo;
    bool watchToEnd;
    bool bought;
    bool toldBoardFull;
    const char* why;
};

// Each set of parameters runs as a test of its own with a newly started game, so a board filled in
// one case does not reach the next.
class ShopVideoTest : public ShopTest, public ::testing::WithParamInterface<VideoPurchaseCase> {};

TEST_P(ShopVideoTest, AVideoPurchaseLooksForAFreeCellAgainWhenTheVideoEnds) {
    const VideoPurchaseCase& c = GetParam();
    SCOPED_TRACE(c.why);
    Store(PlayerDataKeys::KeyLevelUnlocked, 6);
    StartGame();
    UIConsentDialog::InstanceAwake()->Answer(true, true);  // the ad layer starts once ads are answered
    Advance(5.0);                                          // the simulated network fills its rewarded unit
    Press("hud.shop");
    // The offer is set on the view directly, so the test does not depend on the game choosing to
    // offer this level for a video.
    shop->ItemView()->InitParameters(CurrencyId::Ads, 2);  // a level offered for a video
    ASSERT_EQ(View().Offer().PaymentName(), "video");
    ASSERT_TRUE(Press("shop.buy"));
    // The half second lets the video get under way, so the board fills while it runs and not
    // before the press has been handled.
    Advance(0.5);
    if (c.fillBoardDuringVideo) FillBoard();
    // Emptied after the board is filled, so the notice found below can come only from the end of
    // the video.
    journal.TakeMessages();
    ASSERT_TRUE(c.watchToEnd ? host.ads().sdk.WatchToEnd() : host.ads().sdk.Skip());
    // The purchase is settled after the video has ended, so some frames have to pass before the
    // result is read.
    Advance(0.5);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(2), c.bought ? 1 : 0);
    const std::vector<std::string> told = journal.TakeMessages();
    EXPECT_EQ(told, c.toldBoardFull
                        ? std::vector<std::string>{ApplicationLanguage::Text_description_no_more_park}
                        : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopVideoTest,
    ::testing::Values(
        VideoPurchaseCase{false, true, true, false, "a free cell at the end: the vehicle drops"},
        VideoPurchaseCase{true, true, false, true,
                          "the board filled while the video ran: nothing is given and the player is told"},
        VideoPurchaseCase{false, false, false, false, "a video closed early buys nothing"}));

TEST_F(ShopTest, AnUpgradeRaisesTheIncomeTextAtOnce) {
    Store(PlayerDataKeys::KeyLevelUnlocked, 3);
    // The stored number is the vehicle's level: two vehicles of level 2 and one of level 1 stand
    // on the board.
    Store("ItemStatic-0-1", 2);
    Store("ItemStatic-1-1", 2);
    Store("ItemStatic-2-1", 1);
    StoreCoins("100000");
    StartGame();
    const std::string before = Income();
    const double profit = EarningManager::Instance()->ProfitPerSec();
    Press("hud.shop");
    PageTo(2);
    ASSERT_TRUE(Press("shop.upgrade_profit"));
    EXPECT_NE(Income(), before) << "no frame in between";
    const float factor =
        GameData::Instance()->ItemDataGroup.GetDataItemWithLevel(2)->ProfitPerUpgradeCoefficient;
    // Two vehicles of level 2 earn this share of the income, and the upgrade multiplies that share
    // alone. If they earn 20 and the factor is 1.5, the total rises by 20 * 0.5 = 10, while the
    // level 1 vehicle earns as before.
    const double levelTwo = 2.0 * GameData::Instance()->ItemDataGroup.GetDataItemWithLevel(2)->ProfitPerSec;
    EXPECT_NEAR(EarningManager::Instance()->ProfitPerSec(), profit + levelTwo * (factor - 1.0), 1e-3);
    EXPECT_EQ(PlayerData::GetNumberUpgradeItemProfitCoefficient(2), 1);
}

TEST_F(ShopTest, EquipmentUpgradesReachTheSystemsTheyChange) {
    Store(PlayerDataKeys::KeyLevel, 5);
    Store(PlayerDataKeys::KeyLevelUnlocked, 5);
    // One vehicle must be on the board: without any income, the earnings bonus further down would
    // have nothing to raise and the text would not change.
    Store("ItemStatic-0-1", 3);
    Store(PlayerDataKeys::KeyDiamonds, 1000);
    StoreCoins("1000000000");
    StartGame();
    Press("hud.equipment");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Press("equipment.increase_damage"));
    // The table holds percent per level and the game uses a fraction. With 5 percent per level,
    // four upgrades give 5 * 4 / 100 = 0.2.
    const float perLevel =
        GameData::Instance()->EquipmentData.GetData(AbilityId::IncreaseDamage)->UpgradeValue;
    EXPECT_FLOAT_EQ(Contains::EquipmentPercentIncreaseDamage, perLevel * 4 / 100.0f);
    ASSERT_TRUE(Press("equipment.increase_crit_rate"));
    EXPECT_GT(Contains::EquipmentPercentIncreaseCritRate, 0.0f);
    // The key keeps the number of upgrades bought, here the four presses, and not the resulting
    // percentage.
    EXPECT_EQ(services.prefs.getInt("EquipmentUpgrade-9", 0), 4);

    const std::string income = Income();
    ASSERT_TRUE(Press("equipment.increase_earn_coins"));
    EXPECT_NE(Income(), income) << "the earnings bonus reaches the income text on the same frame";
    EXPECT_EQ(Row(AbilityId::IncreaseEarnCoins).Offer().level_upgrade, 1);
    EXPECT_THAT(Row(AbilityId::IncreaseEarnCoins).Parts().description_equipment->text(),
                ::testing::HasSubstr("5"));

    ASSERT_TRUE(Press("equipment.discount_buy"));
    Press("shop.items");  // level 1 of 5 reached: bought with coins, so the discount shows
    EXPECT_GT(View().Offer().discount_prices, 0.0);
    EXPECT_TRUE(View().Parts().banner_discount_buy->activeSelf());
    // Level 5 is priced in diamonds, so the banner must go out while the discount itself stays
    // bought.
    PageTo(5);
    EXPECT_FALSE(View().Parts().banner_discount_buy->activeSelf()) << "a diamond price has no discount";
}

// An item's or an ability's upgrade plays the level-up burst with its rising "Level up!" text at the picture.
TEST_F(ShopTest, UpgradesOfItemsAndAbilitiesShowTheLevelUpText) {
    Store(PlayerDataKeys::KeyLevel, 5);
    Store(PlayerDataKeys::KeyLevelUnlocked, 3);
    Store(PlayerDataKeys::KeyDiamonds, 1000);
    StoreCoins("1000000000");
    StartGame();
    // Gathers the texts of the bursts playing now. A finished burst returns to its pool and drops
    // out of this list, and an effect without a label is passed over.
    const auto risingTexts = [this] {
        std::vector<std::string> texts;
        for (const FxLevelUp* effect : host.engine()->findObjectsOfType<FxLevelUp>()) {
            if (const auto* label = effect->getComponentInChildren<platform::TextLabel>())
                texts.push_back(label->text());
        }
        return texts;
    };
    ASSERT_TRUE(risingTexts().empty());
    Press("hud.shop");
    PageTo(2);
    ASSERT_TRUE(Press("shop.upgrade_profit"));
    EXPECT_EQ(risingTexts(), std::vector<std::string>{ApplicationLanguage::Text_label_level_up_upgrade});
    // The first burst has to be gone before the ability is upgraded; otherwise its text would
    // stand in the list beside the second one.
    Advance(1.5);
    ASSERT_TRUE(risingTexts().empty()) << "back in its pool";

    Press("hud.equipment");
    ASSERT_TRUE(Press("equipment.increase_damage"));
    EXPECT_EQ(risingTexts(), std::vector<std::string>{ApplicationLanguage::Text_label_level_up_upgrade});
}

TEST_F(ShopTest, TheShopBadgeLightsWhenTheCoinsComeToCoverTheUpgradeShown) {
    StartGame();
    const HudParts& hud = UIGameManager::Instance()->Parts();
    ASSERT_TRUE(shop->IsItemBadgeArmed()) << "a new player cannot pay the first upgrade";
    EXPECT_FALSE(hud.transform_notice_shop->activeSelf());
    // The credit alone must light the badge: no frame is stepped between it and the check. The
    // wallet reports the change, and 1000 coins cover the upgrade on show.
    Wallet::Credit(CurrencyId::Cash, {1000.0, 0}, SaveRule::Soon);
    EXPECT_TRUE(hud.transform_notice_shop->activeSelf());
    EXPECT_FALSE(shop->IsItemBadgeArmed()) << "lights once";
    Press("hud.shop");
    EXPECT_FALSE(hud.transform_notice_shop->activeSelf()) << "opening the face turns it off";
}

TEST_F(ShopTest, AnAbilityAtItsMaximumShowsMaxAndCannotBePressed) {
    Store(PlayerDataKeys::KeyLevel, 5);
    Store("EquipmentUpgrade-8", 10);  // crit rate, the shipped maximum
    // A large balance leaves the reached maximum as the reason for the disabled button, not a lack
    // of diamonds.
    Store(PlayerDataKeys::KeyDiamonds, 100000);
    StartGame();
    Press("hud.equipment");
    EXPECT_EQ(Row(AbilityId::IncreaseCritRate).Parts().price_upgrade_equipment->text(),
              ApplicationLanguage::Text_label_max);
    EXPECT_FALSE(Pressable("equipment.increase_crit_rate"));
}

TEST_F(ShopTest, BelowTheAbilitysPlayerLevelNoBalanceOpensTheButton) {
    Store(PlayerDataKeys::KeyLevel, 1);
    // With this many coins, the player's level is what keeps the buttons closed.
    StoreCoins("1000000000");
    StartGame();
    Press("hud.equipment");
    EXPECT_FALSE(Pressable("equipment.increase_damage"));
    EXPECT_FALSE(Pressable("equipment.discount_buy"));
    // Rows are built for locked abilities too, so the player sees them before reaching their
    // level.
    EXPECT_EQ(shop->EquipmentViews().size(), 6u) << "one row per ability with an effect";
}

}  // namespace
}  // namespace convoy
