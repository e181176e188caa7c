/*
 * Checks when a cached flag is answered from memory and when the preference store has to be asked.
 * The tests write the store directly, under the key with its "__" prefix, then read through the
 * cached manager, so a difference between the two shows which one answered. The cached values are
 * static and outlive a test, so the fixture forgets them before each of its tests.
 */
#include "economy/player_prefs_manager_cached.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_preference_store.h"
#include "support/test_services.h"

namespace convoy {
namespace {

class PlayerPrefsManagerCachedTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefsManagerCached::ForgetCachedValues(); }
    testing::TestServices services;
};

TEST_F(PlayerPrefsManagerCachedTest, BoolIsReadFromTheStoreOnce) {
    services.prefs.setInt("__shown", 1);
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("shown"));
    services.prefs.setInt("__shown", 0);  // behind the cache's back
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("shown"));
}

TEST_F(PlayerPrefsManagerCachedTest, SetBoolWritesTheStoreAndTheCache) {
    services.prefs.setInt("__shown", 1);
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("shown"));
    PlayerPrefsManagerCached::SetBool("shown", false);
    EXPECT_EQ(services.prefs.getInt("__shown"), 0);
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("shown", true));
}

// A default is handed back but not remembered: had the first call cached its true, the second
// would answer true as well.
TEST_F(PlayerPrefsManagerCachedTest, MissingFlagAnswersEachCallersDefault) {
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("absent", true));
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("absent", false));
}

// With a default of true, the false can only mean that the key was found and its 2 was not taken
// for 1.
TEST_F(PlayerPrefsManagerCachedTest, OnlyAStoredOneIsTrue) {
    services.prefs.setInt("__two", 2);
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("two", true));
}

TEST_F(PlayerPrefsManagerCachedTest, WritingOrDeletingTheKeyOtherwiseIsNotAnsweredStale) {
    PlayerPrefsManagerCached::SetBool("flag", true);
    PlayerPrefsManagerCached::DeleteKey("flag");
    EXPECT_FALSE(PlayerPrefsManagerCached::HasKey("flag"));
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("flag", false));

    // The key now holds 1 again through the int setter, so GetBool has to answer from that write
    // and not from the false it gave just before.
    PlayerPrefsManagerCached::SetInt("flag", 1);
    EXPECT_EQ(PlayerPrefsManagerCached::GetInt("flag", 0), 1);
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("flag", false));
}

TEST(PlayerPrefsManagerCached, SaveAsksTheStoreAndDeleteAllDoesNothing) {
    testing::RecordingServices services;
    PlayerPrefsManagerCached::SetInt("n", 4);
    services.prefs.events.clear();
    PlayerPrefsManagerCached::DeleteAll();
    PlayerPrefsManagerCached::Save();
    EXPECT_EQ(services.prefs.events, std::vector<std::string>{"save"});
    EXPECT_EQ(services.prefs.getInt("__n"), 4);
}

}  // namespace
}  // namespace convoy
