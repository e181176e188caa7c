/*
 * Checks how text from a remote server turns into typed values and how the table of known keys is
 * loaded. Text is parsed strictly, clamped to the key's range, and replaced by the registered
 * default or, failing that, by the caller's fallback. The value tests start from the small table
 * in Sample, feed it through Activate and AddDefault, and read it back with Get. The table tests
 * load the shipped JSON file and then a series of broken ones, which have to fail with a message
 * that points at the mistake.
 */
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/data_table.h"
#include "support/temp_dir.h"

namespace convoy {
namespace {

// One key for each kind of value. The entry ending in a star covers a whole family of keys,
// update_version has a lower bound only, and max_placement has no default, so reads of it can
// reach the caller's fallback.
RemoteConfigValues Sample() {
    return RemoteConfigValues(RemoteKeyTable({
        {"inter_delay", RemoteType::Float, "30", 0.0, 3600.0},
        {"adShowCap_*", RemoteType::Int, "999999", 0.0, 999999.0},
        {"update_skip", RemoteType::Bool, "false", {}, {}},
        {"update_version", RemoteType::Int64, "0", 0.0, {}},
        {"max_placement", RemoteType::Text, {}, {}, {}},
    }));
}

TEST(ParseRemote, ReadsWhatTheServerMeantAndNothingElse) {
    EXPECT_EQ(ParseRemoteFloat("2,5"), 2.5);
    EXPECT_EQ(ParseRemoteFloat(" 2.5 "), 2.5);
    EXPECT_EQ(ParseRemoteFloat("abc"), std::nullopt);
    // Floating-point parsers commonly accept "nan", and 1e999 is too large for a double. Both
    // count as unreadable, because neither could be clamped to a sensible number.
    EXPECT_EQ(ParseRemoteFloat("nan"), std::nullopt);
    EXPECT_EQ(ParseRemoteFloat("1e999"), std::nullopt);
    EXPECT_EQ(ParseRemoteInt("42"), 42);
    EXPECT_EQ(ParseRemoteInt("+7"), 7);
    EXPECT_EQ(ParseRemoteInt("abc"), std::nullopt);
    // A fraction is refused rather than cut to 4. An empty result also keeps unreadable text apart
    // from a real 0.
    EXPECT_EQ(ParseRemoteInt("4.2"), std::nullopt);
    EXPECT_EQ(ParseRemoteInt(""), std::nullopt);
    EXPECT_EQ(ParseRemoteBool("TRUE"), true);
    EXPECT_EQ(ParseRemoteBool("True"), true);
    EXPECT_EQ(ParseRemoteBool("0"), false);
    EXPECT_EQ(ParseRemoteBool("yes"), std::nullopt);
}

// The expected value is a double for integer keys too, since the test reads every case as double
// and these numbers are exact in it.
struct FetchedCase {
    const char* key;
    const char* fetched;
    double want;
    const char* why;
};

const FetchedCase kFetched[] = {
    {"inter_delay", "2,5", 2.5, "a decimal comma reads as a point"},
    {"inter_delay", "abc", 30.0, "garbage gives way to the registered default"},
    {"inter_delay", "-5", 0.0, "below the range: clamped"},
    {"inter_delay", "1e9", 3600.0, "above the range: clamped"},
    {"adShowCap_rewarded", "3", 3.0, "a family member reads its own value"},
    {"adShowCap_rewarded", "lots", 999999.0, "a family member falls back to the family's default"},
    {"update_version", "42", 42.0, "64-bit ints read exactly"},
};

TEST(RemoteConfigValues, FetchedValuesFallBackAndClamp) {
    for (const FetchedCase& c : kFetched) {
        SCOPED_TRACE(c.why);
        // A fresh object per case keeps one activation from showing up in the next.
        RemoteConfigValues values = Sample();
        values.Activate({{c.key, c.fetched}});
        // No case expects -1, so getting it would mean the read fell through to the caller's
        // fallback.
        EXPECT_DOUBLE_EQ(values.Get<double>(c.key, -1.0), c.want);
    }
}

TEST(RemoteConfigValues, DefaultsAndTheCallersFallback) {
    RemoteConfigValues values = Sample();
    // The registered default of 30 wins over the caller's 99. The caller's value counts only when
    // the key is unknown or has no default.
    EXPECT_FLOAT_EQ(values.Get<float>("inter_delay", 99.0f), 30.0f);
    EXPECT_EQ(values.Get<int>("adShowCap_interstitial", 5), 999999);
    EXPECT_EQ(values.Get<std::string>("max_placement", "none"), "none") << "no default: the reader's own";
    EXPECT_EQ(values.Get<int>("not_a_key", 7), 7);
    EXPECT_FALSE(values.Get<bool>("update_skip", true));

    // This key is not in the sample table, so the first call registers it and returns true. The
    // second returns false and leaves 30 in place.
    EXPECT_TRUE(values.AddDefault("rate_dialog_delay", "30"));
    EXPECT_FALSE(values.AddDefault("rate_dialog_delay", "99")) << "a registered default stays";
    EXPECT_EQ(values.Get<int>("rate_dialog_delay", 0), 30);

    values.Activate({{"update_skip", "TRUE"}, {"max_placement", "a,b"}});
    EXPECT_TRUE(values.Get<bool>("update_skip", false));
    // A comma is read as a decimal point in numbers only; text comes back unchanged.
    EXPECT_EQ(values.Get<std::string>("max_placement", ""), "a,b");
    EXPECT_TRUE(values.InUse().contains("max_placement"));
    EXPECT_TRUE(values.InUse().contains("rate_dialog_delay"));
}

TEST(RemoteConfigValues, ReadsStaySoundWhileAnotherThreadActivates) {
    RemoteConfigValues values = Sample();
    std::atomic<bool> done{false};
    std::thread fetcher([&] {
        // The writer cycles inter_delay through 0 to 99 and keeps adding new keys, so the storage
        // changes while the other thread reads. The default of 30 lies in the same range, so a
        // read outside it, such as the fallback of -1, means a torn or missing value.
        for (int i = 0; i < 2000; ++i) {
            values.Activate({{"inter_delay", std::to_string(i % 100)}, {"key_" + std::to_string(i), "1"}});
            values.AddDefault("default_" + std::to_string(i), "2");
        }
        done.store(true);
    });
    while (!done.load()) {
        const float delay = values.Get<float>("inter_delay", -1.0f);
        EXPECT_GE(delay, 0.0f);
        EXPECT_LE(delay, 99.0f);
        (void)values.InUse();
    }
    // The thread has to be joined before it goes out of scope, as destroying a joinable
    // std::thread ends the program.
    fetcher.join();
}

TEST(RemoteKeyTable, TheShippedTableLoadsEveryKey) {
    const RemoteKeyTable table = RemoteKeyTable::Load(DataDirectory() / "remote_defaults.json");
    // The adShowCap_x entry stands for any member of its family. The other spellings have to match
    // the table letter for letter.
    for (const char* key :
         {"max_placement", "inter_delay", "first_inter_delay", "adShowCap_x", "rate_dialog_show_percentage",
          "rate_dialog_matches_required", "rate_dialog_delay", "facebook_login_button_enable",
          "rewarded_count_1", "sessionLenghtToInvokeBonusMessage", "isPartOfBonusExperiment",
          "notification_time", "update_version", "update_skip"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(table.Find(key), nullptr);
    }
    EXPECT_EQ(table.Find("rewarded_count_1")->defaultValue, "2");
    EXPECT_EQ(table.Find("isPartOfBonusExperiment")->defaultValue, "false");
}

struct BrokenCase {
    const char* json;
    const char* message;
};

TEST(RemoteKeyTable, ABrokenTableNamesTheEntryAndField) {
    // Entries are numbered from 0, so the third case, whose second entry lacks a key, reports
    // entry 1.
    const BrokenCase cases[] = {
        {R"([{"key": "a", "type": "int"}])", "entry 0: \"default\" is missing"},
        {R"([{"key": "a", "type": "number", "default": 1}])", "entry 0: \"type\" must be"},
        {R"([{"key": "a", "type": "int", "default": 1}, {"type": "int", "default": 1}])",
         "entry 1: \"key\" must be a non-empty text"},
        {R"([{"key": "a", "type": "int", "default": 1, "min": 5, "max": 1}])", "\"min\" is above \"max\""},
        {R"({"key": "a"})", "non-empty list"},
        {R"([{"key": "a", "type": "int", "default": 1, "ads": "yes"}])",
         "entry 0: \"ads\" must be true or false"},
    };
    const testing::TempDir dir;
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.json);
        const auto file = dir.write("remote_defaults.json", c.json);
        try {
            RemoteKeyTable::Load(file);
            // Reached only when the load did not throw. The failure is recorded and the loop goes
            // on, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const DataTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("remote_defaults.json"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace convoy
