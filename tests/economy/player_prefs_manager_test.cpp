/*
 * Checks how typed values are turned into entries of the preference store and back. Each test
 * first builds its own services, because the manager's static calls end up in the store those
 * services hold. Writes go through the manager and are checked in the raw store, or raw entries
 * are planted and read through the manager, so the key prefix and the stored form are tested apart
 * from the round trip.
 */
#include "economy/player_prefs_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "support/recording_preference_store.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::PrefValue;
using testing::At;

// The writes are kept as functions because the table is built before any store exists; each one
// runs only once the services of its own pass are up. The expected value carries its form too, so
// the double 2.25 has to arrive as the text "2.25" and true as the int 1. A date-time gets a
// suffix besides the prefix: "adnmc_time" becomes "__adnmc_time_dt".
TEST(PlayerPrefsManager, EveryValueLandsUnderThePrefixedKey) {
    const platform::UtcTime when = At("2026-03-04T05:06:07Z");
    const struct {
        const char* why;
        std::function<void()> write;
        const char* storedKey;
        PrefValue stored;
    } cases[] = {
        {"int", [] { PlayerPrefsManager::SetInt("adnmc_keys", 3); }, "__adnmc_keys", 3},
        {"text", [] { PlayerPrefsManager::SetString("name", "rv"); }, "__name", std::string("rv")},
        {"float", [] { PlayerPrefsManager::SetFloat("f", 0.5f); }, "__f", 0.5f},
        {"double as text", [] { PlayerPrefsManager::SetDouble("d", 2.25); }, "__d", std::string("2.25")},
        {"bool as 0/1", [] { PlayerPrefsManager::SetBool("b", true); }, "__b", 1},
        {"date-time as ticks", [when] { PlayerPrefsManager::SetDateTime("adnmc_time", when); },
         "__adnmc_time_dt", std::to_string(platform::ToTickCount(when))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        c.write();
        // Exactly one entry may appear, so a setter that also wrote the bare key or a second form
        // would fail here.
        ASSERT_EQ(services.prefs.values().size(), 1u);
        const PrefValue* stored = services.prefs.find(c.storedKey);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(*stored, c.stored);
    }
}

TEST(PlayerPrefsManager, ReadsBackWhatItWrote) {
    testing::TestServices services;
    PlayerPrefsManager::SetInt("i", -7);
    PlayerPrefsManager::SetString("s", "text");
    PlayerPrefsManager::SetFloat("f", 1.5f);
    // The sum is not the double nearest to 0.3, so it comes back equal only if the text keeps
    // every digit needed to rebuild the exact value.
    PlayerPrefsManager::SetDouble("d", 0.1 + 0.2);
    EXPECT_EQ(PlayerPrefsManager::GetInt("i", 0), -7);
    EXPECT_EQ(PlayerPrefsManager::GetString("s", ""), "text");
    EXPECT_EQ(PlayerPrefsManager::GetFloat("f", 0.0f), 1.5f);
    EXPECT_EQ(PlayerPrefsManager::GetDouble("d", 0.0), 0.1 + 0.2);
    EXPECT_EQ(PlayerPrefsManager::GetInt("missing", 9), 9);
    EXPECT_EQ(PlayerPrefsManager::GetString("missing", "none"), "none");
}

// The whole text must be a number apart from spaces around it: " 2.5 " reads as 2.5, while "2.5.1"
// is refused instead of being cut to 2.5. An int stored under the key is not converted either, so
// 7 gives the default of -1.
TEST(PlayerPrefsManager, DoubleFallsBackToTheDefaultWhenTheTextDoesNotRead) {
    const struct {
        std::optional<PrefValue> stored;
        double want;
    } cases[] = {
        {std::string("2.5"), 2.5}, {std::string(" 2.5 "), 2.5},  {std::string("abc"), -1.0},
        {std::string(""), -1.0},   {std::string("2.5.1"), -1.0}, {7, -1.0},
        {std::nullopt, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        testing::TestServices services;
        if (c.stored) services.prefs.set("__d", *c.stored);
        EXPECT_EQ(PlayerPrefsManager::GetDouble("d", -1.0), c.want);
    }
}

// The default counts only when the key is missing. A stored 0, 2 or -1 gives false even with a
// default of true.
TEST(PlayerPrefsManager, BoolIsTrueOnlyForAStoredOne) {
    const struct {
        std::optional<int> stored;
        bool defaultValue, want;
    } cases[] = {{1, false, true},  {0, true, false},           {2, true, false},
                 {-1, true, false}, {std::nullopt, true, true}, {std::nullopt, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-99));
        testing::TestServices services;
        if (c.stored) services.prefs.setInt("__flag", *c.stored);
        EXPECT_EQ(PlayerPrefsManager::GetBool("flag", c.defaultValue), c.want);
    }
}

TEST(PlayerPrefsManager, DateTimeRoundTripsToTheTick) {
    testing::TestServices services;
    // The extra ticks would be lost if the stored form were coarser than one tick.
    const platform::UtcTime when = At("2026-07-08T09:10:11Z") + platform::Ticks{1234567};
    PlayerPrefsManager::SetDateTime("adnmc_time", when);
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("adnmc_time"), when);
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("adnmc_time", At("2000-01-01T00:00:00Z")), when);
}

TEST(PlayerPrefsManager, DateTimeDefaultsWhenMissingOrUnreadable) {
    const platform::UtcTime fallback = At("2001-02-03T04:05:06Z");
    // Besides text that is not a whole number, the range is checked: "-1" is too low, the twenty
    // nines do not fit in 64 bits, and the last value does fit but is still refused.
    for (const char* stored : {"", "soon", "12x", "-1", "99999999999999999999", "3155378976000000000"}) {
        SCOPED_TRACE(stored);
        testing::TestServices services;
        services.prefs.setString("__t_dt", stored);
        EXPECT_EQ(PlayerPrefsManager::GetDateTime("t", fallback), fallback);
    }
    testing::TestServices services;
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("t", fallback), fallback);
    // Without a default the getter falls back to the current time of the services' clock.
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("t"), services.clock.utcNow());
}

// The raw key "plain" and the manager's "__plain" live side by side. Asking the manager for
// "__plain" finds nothing because the prefix is added again, and deleting through the manager
// leaves the raw 1 untouched.
TEST(PlayerPrefsManager, KeysAreCheckedAndDeletedUnderThePrefix) {
    testing::RecordingServices services;
    services.prefs.setInt("plain", 1);
    PlayerPrefsManager::SetInt("plain", 2);
    EXPECT_TRUE(PlayerPrefsManager::HasKey("plain"));
    EXPECT_FALSE(PlayerPrefsManager::HasKey("__plain"));
    PlayerPrefsManager::DeleteKey("plain");
    EXPECT_FALSE(PlayerPrefsManager::HasKey("plain"));
    EXPECT_EQ(services.prefs.getInt("plain"), 1);

    services.prefs.events.clear();
    PlayerPrefsManager::DeleteAll();
    EXPECT_TRUE(services.prefs.events.empty());
    EXPECT_EQ(services.prefs.getInt("plain"), 1);
    PlayerPrefsManager::Save();
    EXPECT_EQ(services.prefs.events, std::vector<std::string>{"save"});
}

}  // namespace
}  // namespace convoy
