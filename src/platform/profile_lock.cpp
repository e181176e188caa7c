/*
 * Takes the profile lock without waiting and ties it to an open descriptor, which the ProfileLock
 * object owns and closes.
 */
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace convoy::platform {

std::unique_ptr<ProfileLock> ProfileLock::Take(const std::filesystem::path& dir, Outcome& outcome) {
    std::error_code error;
    // The error is not looked at: if the directory could not be made, the open below fails and
    // reports Unlockable.
    std::filesystem::create_directories(dir, error);
    const std::filesystem::path file = dir / kProfileLockFileName;
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after the game has ended.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        outcome = Outcome::Unlockable;
        return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno has to be read before close, which may overwrite it.
        outcome = errno == EWOULDBLOCK ? Outcome::InUse : Outcome::Unlockable;
        ::close(descriptor);
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::unique_ptr<ProfileLock>(new ProfileLock(descriptor));
}

// Closing the descriptor gives up the flock; the file itself stays in the directory.
ProfileLock::~ProfileLock() { ::close(descriptor_); }

std::string ProfileInUseMessage(const std::filesystem::path& dir) {
    return "The profile " + dir.string() +
           " is in use by another copy of Convoy. Close that copy first, or start this one on another "
           "profile with --profile DIR.";
}

}  // namespace convoy::platform
