/*
 * Checks that the ad tables in the data directory load and that a broken table is refused with an
 * error a person can act on. Broken tables are written to the temporary directory and passed to
 * the same loader as the real ones.
 */
#include "ads/ads_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/remote_values.h"
#include "core/data_table.h"

namespace convoy {
namespace {

// Replaces a file of the same name. The unnamed stream closes at the end of its statement, so the
// text is on disk before the path is returned.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path;
}

TEST(AdsTables, TheShippedTablesLoad) {
    const AdsSettings settings = LoadAdsSettings(DataDirectory() / "ads_units.json");
    EXPECT_FALSE(settings.interstitialUnits.adUnit->identifier().empty());
    EXPECT_EQ(LoadSimulatedSdk(DataDirectory() / "ads_sdk.json").units.size(), 3U);
    RemoteValues remote;
    LoadRemoteDefaults(DataDirectory() / "ads_remote.json", remote);
    EXPECT_TRUE(remote.Has("inter_delay"));
}

TEST(AdsTables, ABrokenEntryIsNamedByFileAndField) {
    const auto file = Write("convoy_ads_units_test.json",
                            R"([{"format": "banner", "default": true, "identifier": "b", "position": "middle",
                                 "showOnLoad": false}])");
    try {
        LoadAdsSettings(file);
        // Reached only if nothing was thrown, which without this line would pass unnoticed.
        FAIL() << "a banner in the middle of the screen loaded";
    } catch (const DataTableError& error) {
        EXPECT_NE(std::string(error.what()).find("convoy_ads_units_test.json"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("position"), std::string::npos);
    }
    // The rewarded entry is complete; the banner and interstitial defaults are absent.
    const auto missing =
        Write("convoy_ads_units_missing.json",
              R"([{"format": "rewarded", "default": true, "identifier": "r", "adsBreak": false}])");
    EXPECT_THROW(LoadAdsSettings(missing), DataTableError) << "every format needs its default unit";
}

}  // namespace
}  // namespace convoy
