/*
 * Checks that a profile directory has one lock holder at a time, from taking it, through a refused
 * second try, to taking it again.
 */
#include "platform/profile_lock.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace convoy::platform {
namespace {

TEST(ProfileLock, OneHolderAtATimeAndFreeAgainOnceItGoes) {
    const testing::TempDir root;
    const auto dir = root.path() / "profile";
    // Starts on a value the test never expects, so Held can only come from Take.
    auto outcome = ProfileLock::Outcome::Unlockable;
    auto first = ProfileLock::Take(dir, outcome);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(outcome, ProfileLock::Outcome::Held);

    EXPECT_EQ(ProfileLock::Take(dir, outcome), nullptr);
    EXPECT_EQ(outcome, ProfileLock::Outcome::InUse);
    EXPECT_NE(ProfileInUseMessage(dir).find(dir.string()), std::string::npos);

    // Destroying the holder is what frees the directory.
    first.reset();
    EXPECT_NE(ProfileLock::Take(dir, outcome), nullptr);
    EXPECT_EQ(outcome, ProfileLock::Outcome::Held);
}

}  // namespace
}  // namespace convoy::platform
