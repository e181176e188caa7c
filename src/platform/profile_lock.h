#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace convoy::platform {

// An exclusive lock on a profile directory, held for as long as the object lives, so that two copies of
// the game never play on one save. The lock is an flock on "profile.lock" in the directory; the system
// drops it when the process ends however it ends, so a killed game never leaves a stale lock behind.
class ProfileLock {
  public:
    enum class Outcome {
        Held,       // this process holds the profile
        InUse,      // another process holds it
        Unlockable  // no lock file can be made (a read-only directory): nothing to guard
    };

    static std::unique_ptr<ProfileLock> Take(const std::filesystem::path& dir, Outcome& outcome);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

  private:
    explicit ProfileLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

inline constexpr const char* kProfileLockFileName = "profile.lock";

// What a second copy tells the player.
std::string ProfileInUseMessage(const std::filesystem::path& dir);

}  // namespace convoy::platform
