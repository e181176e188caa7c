/*
 * Checks how balances change, when they reach the preference store and who hears about it. A
 * change goes into the wallet first; its save rule decides whether it is written at once or waits
 * for SaveUnsaved, which the WalletSaver component calls for in play. Tests compare the wallet
 * with the raw store, or with the recorded list of store events where the order and number of
 * writes matter. Services and engine are created before any wallet call, and the balances are then
 * loaded or planted.
 */
#include "economy/wallet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "economy/decimal_text.h"
#include "economy/player_data.h"
#include "economy/wallet_saver.h"
#include "platform/application_events.h"
#include "support/amount_matchers.h"
#include "support/recording_preference_store.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using enum CurrencyEnums::CurrencyId;
using platform::PrefMap;
using testing::AmountIs;

// The balance keys as a game of today writes them: mantissas as text, units and diamonds as ints.
const PrefMap kTodaysSave = {
    {"PlayerCoins", std::string("4999999.5")},
    {"PlayerCoinsUnit", 1},
    {"PlayerCoca", std::string("12.5")},
    {"PlayerCocaUnit", 0},
    {"PlayerDiamonds", 42},
};

void Put(platform::PreferenceStore& prefs, const PrefMap& values) {
    for (const auto& [key, value] : values) prefs.set(key, value);
}

TEST(Wallet, LoadsTodaysSaveAndWritesTheSameKeysAndForms) {
    testing::TestServices services;
    testing::TestEngine world;
    Put(services.prefs, kTodaysSave);
    PlayerData::Load();
    EXPECT_THAT(Wallet::Coins(), AmountIs(Amount{4999999.5, 1}));
    EXPECT_THAT(Wallet::Coca(), AmountIs(Amount{12.5, 0}));
    EXPECT_EQ(Wallet::Diamonds(), 42);
    EXPECT_FALSE(Wallet::HasUnsaved()) << "what was loaded is what the store holds";

    // The credit brings the coins to 5000000 in unit 1, which is carried over to 5000 in unit 2, a
    // unit being worth a thousand of the one below. Mantissa and unit must therefore both be
    // rewritten. The coca stay in unit 0 and only their mantissa moves, from 12.5 to 13.
    Wallet::Credit(Cash, {0.5, 1}, SaveRule::AtOnce);
    Wallet::Credit(Coca, {0.5, 0}, SaveRule::AtOnce);
    Wallet::Credit(Diamonds, {3, 0}, SaveRule::AtOnce);
    const PrefMap want = {
        {"PlayerCoins", std::string("5000")},
        {"PlayerCoinsUnit", 2},
        {"PlayerCoca", std::string("13")},
        {"PlayerCocaUnit", 0},
        {"PlayerDiamonds", 45},
    };
    EXPECT_EQ(services.prefs.values(), want);
    // Loading again replaces the balances in memory, so the check that follows sees what the store
    // really gives back.
    PlayerData::Load();
    EXPECT_THAT(Wallet::Coins(), AmountIs(Amount{5000, 2}));
}

// The coins as the store holds them.
Amount StoredCoins(const platform::PreferenceStore& prefs) {
    // Text that does not parse becomes -1, a value none of the balances here has, so it cannot
    // pass for a match. A missing key reads as 0.
    return {ParseDecimal(prefs.getString(PlayerData::KeyCoins, "0")).value_or(-1.0),
            prefs.getInt(PlayerData::KeyCoinsUnit)};
}

// The balance starts at 5 in unit 3, which is 5 times 1000 to the third power. One coin moves that
// mantissa by only 0.000000001, so text rounded to a few digits would no longer equal the balance
// in the wallet.
TEST(Wallet, EachChangeFollowsItsSaveRuleAndIsWrittenExactly) {
    struct Case {
        const char* why;
        void (*change)();
        bool writtenAtOnce;
    };
    const Case cases[] = {
        {"income waits for the batch",
         [] {
             Wallet::Credit(Cash, {1, 0}, SaveRule::Soon);
         },
         false},
        {"a reward written at once",
         [] {
             Wallet::Credit(Cash, {1, 0}, SaveRule::AtOnce);
         },
         true},
        {"a purchase is written at once, however small against the balance",
         [] {
             EXPECT_TRUE(Wallet::Pay(Cash, {4, 0}));
         },
         true},
        {"a payment not covered changes nothing",
         [] {
             EXPECT_FALSE(Wallet::Pay(Cash, {6, 3}));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        testing::TestEngine world;
        testing::StoreBalances(services.prefs, {5, 3}, {}, 0);
        c.change();
        // Compares store and wallet instead of counting writes. That is why the refused payment is
        // listed as true: nothing changed, so the two still agree although nothing was written.
        EXPECT_EQ(StoredCoins(services.prefs) == Wallet::Coins(), c.writtenAtOnce);
        Wallet::SaveUnsaved();
        EXPECT_EQ(StoredCoins(services.prefs), Wallet::Coins()) << "the batch writes the balance exactly";
        EXPECT_FALSE(Wallet::HasUnsaved());
    }
}

TEST(Wallet, UnsavedBalancesAreWrittenInOneBatchOnlyWhenTheyChanged) {
    testing::RecordingServices services;
    testing::TestEngine world;
    PlayerData::Load();
    Wallet::Credit(Cash, {12.5, 1}, SaveRule::Soon);
    Wallet::Credit(Coca, {3, 0}, SaveRule::Soon);
    Wallet::Credit(Diamonds, {2, 0}, SaveRule::Soon);
    EXPECT_TRUE(services.prefs.events.empty()) << "nothing is written before the batch";

    Wallet::SaveUnsaved();
    // Only keys whose value changed are set. The coins moved from unit 0 to unit 1, so their unit
    // is written too, while the coca stayed in unit 0 and their unit key is left out.
    EXPECT_EQ(services.prefs.events,
              (std::vector<std::string>{"begin", "set PlayerCoins", "set PlayerCoinsUnit", "set PlayerCoca",
                                        "set PlayerDiamonds", "commit"}));
    services.prefs.events.clear();
    Wallet::SaveUnsaved();
    EXPECT_TRUE(services.prefs.events.empty());
}

// The refused exchange asks for 30000 out of 25000 and must touch neither currency. The accepted
// one writes without a call to SaveUnsaved, with payment and credit between the same begin and
// commit, so they reach the store together.
TEST(Wallet, AnExchangePaysAndCreditsInOneBatch) {
    testing::RecordingServices services;
    testing::TestEngine world;
    testing::StoreBalances(services.prefs, {25000, 0}, {}, 0);
    // Planting the balances writes to the store as well, and those events must not count.
    services.prefs.events.clear();
    EXPECT_FALSE(Wallet::Exchange(Cash, {30000, 0}, Coca, {3, 0}));
    EXPECT_TRUE(services.prefs.events.empty());
    EXPECT_TRUE(Wallet::Exchange(Cash, {25000, 0}, Coca, {2.5, 0}));
    EXPECT_EQ(services.prefs.events,
              (std::vector<std::string>{"begin", "set PlayerCoins", "set PlayerCoca", "commit"}));
    EXPECT_THAT(Wallet::Coins(), AmountIs(Amount{0, 0}));
    EXPECT_THAT(Wallet::Coca(), AmountIs(Amount{2.5, 0}));
}

TEST(Wallet, EveryChangePostsItsRefreshWithTheNewBalance) {
    testing::TestServices services;
    testing::TestEngine world;
    // The dispatcher has to exist before the callbacks are registered, as it is what carries the
    // refresh events to them.
    world.engine.createObject("ActionEventDispatcher").addComponent<ActionEventDispatcher>();
    PlayerData::Load();
    std::vector<EventPayload> heard;
    for (ActionEnums::ActionID id :
         {ActionEnums::ActionID::RefreshUICoins, ActionEnums::ActionID::RefreshUICoca,
          ActionEnums::ActionID::RefreshUIDiamonds}) {
        ActionManagerExtension::RegisterActionEvent(
            nullptr, id,
            EventCallback::Of([&heard](const EventPayload& payload) { heard.push_back(payload); }));
    }
    Wallet::Credit(Cash, {7, 0}, SaveRule::Soon);
    Wallet::Credit(Coca, {2, 1}, SaveRule::Soon);
    Wallet::Credit(Diamonds, {9, 0}, SaveRule::Soon);
    EXPECT_TRUE(Wallet::Pay(Cash, {3, 0}));
    EXPECT_FALSE(Wallet::Pay(Diamonds, {10, 0}));
    // Four payloads for five calls, because the diamond payment of 10 out of 9 fails and posts
    // nothing. Each payload is the balance after the change, so paying 3 of 7 coins posts 4.
    // Diamonds travel as a plain int, the other two as an Amount.
    const std::vector<EventPayload> want = {Amount{7, 0}, Amount{2, 1}, 9, Amount{4, 0}};
    EXPECT_EQ(heard, want);
}

TEST(Wallet, TheSaverWritesWithinItsPeriodAndAtOnceOnPause) {
    testing::TestServices services;
    testing::TestEngine world;
    world.engine.createObject("WalletSaver").addComponent<WalletSaver>();
    PlayerData::Load();
    const double frame = 1.0 / 60.0;
    // Adding 0.5 rounds to the nearest whole frame; a bare cast would lose a frame when the
    // division lands just under a whole number.
    const int framesInPeriod = static_cast<int>(Wallet::SavePeriod / frame + 0.5);
    world.engine.step(frame);

    Wallet::Credit(Cash, {3, 0}, SaveRule::Soon);
    world.engine.time().setTimeScale(0.0f);  // a paused game still writes: the period is real time
    // Stops one frame short of the period, so nothing may have been written yet.
    for (int i = 1; i < framesInPeriod; ++i) world.engine.step(frame);
    EXPECT_FALSE(services.prefs.hasKey(PlayerData::KeyCoins)) << "not before the period is up";
    world.engine.step(frame);
    // One frame of slack, since the summed frame times can fall just short of the period in
    // floating point.
    world.engine.step(frame);  // the period is up within a frame
    EXPECT_EQ(services.prefs.getString(PlayerData::KeyCoins), "3");

    Wallet::Credit(Cash, {0.25, 0}, SaveRule::Soon);
    // No frame is stepped after this credit, so the write can come only from the pause notice and
    // not from the period running out.
    platform::NotifyApplicationPause(world.engine, true);
    EXPECT_EQ(services.prefs.getString(PlayerData::KeyCoins), "3.25") << "a pause writes at once, exactly";
}

}  // namespace
}  // namespace convoy
