/*
 * Checks the settings that are kept in the preference store, first as they read when nothing is
 * stored, then with various stored values, and last by writing through the setters and looking at
 * the raw store. The on/off settings share one test driven by a table of key, getter, setter and
 * default.
 */
#include "core/contains.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/player_data_keys.h"
#include "support/test_services.h"

namespace convoy {
namespace {

struct Flag {
    std::string_view key;
    std::function<bool()> read;
    std::function<void(bool)> write;
    bool whenMissing;
};

// A value of another type reads as a missing key, as every typed read of the store does.
TEST(Contains, SettingsFlagsAreOnOnlyForAStoredOne) {
    const Flag flags[] = {
        {PlayerDataKeys::KeyIsSoundOn, Contains::IsSoundOn, Contains::SetIsSoundOn, true},
        {PlayerDataKeys::KeyIsMusicOn, Contains::IsMusicOn, Contains::SetIsMusicOn, true},
        {PlayerDataKeys::KeyIsBatteryOn, Contains::IsBatteryOn, Contains::SetIsBatteryOn, false},
        {PlayerDataKeys::KeyIsNotificationOn, Contains::IsNotificationOn, Contains::SetIsNotificationOn,
         true},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(std::string(flag.key));
        // A new set of services for each flag gives it an empty store, so the first read shows the
        // default.
        testing::TestServices services;
        EXPECT_EQ(flag.read(), flag.whenMissing);
        struct Stored {
            platform::PrefValue value;
            bool on;
        };
        // An integer counts as on just when it is exactly 1, so 2 and -1 are off. The float 1.0
        // and the text "1" fall back to the default, which is on for sound and off for battery.
        const Stored stored[] = {{1, true},
                                 {0, false},
                                 {2, false},
                                 {-1, false},
                                 {1.0f, flag.whenMissing},
                                 {"1", flag.whenMissing}};
        for (const auto& s : stored) {
            services.prefs.set(flag.key, s.value);
            EXPECT_EQ(flag.read(), s.on) << "stored index " << s.value.index();
        }
        flag.write(true);
        EXPECT_EQ(services.prefs.getInt(flag.key), 1);
        flag.write(false);
        EXPECT_EQ(services.prefs.getInt(flag.key), 0);
    }
}

TEST(Contains, LastVersionUpdateDefaultsToTheBuildNumber) {
    testing::TestServices services;
    // Nothing is stored yet, so the "1" is the build number of the test services.
    EXPECT_EQ(Contains::LastVersionUpdate(), "1");
    Contains::SetLastVersionUpdate("42");
    EXPECT_EQ(services.prefs.getString(PlayerDataKeys::KeyVersionUpdate), "42");
}

}  // namespace
}  // namespace convoy
