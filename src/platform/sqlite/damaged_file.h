#pragma once

#include <filesystem>
#include <optional>

#include "platform/clock.h"

namespace convoy::platform {

// Renames a damaged SQLite file and its companions (-wal, -shm, -journal) to "<name>.corrupt-<time>",
// replacing nothing that exists. Gives the main file's new path, or nothing when it could not be moved.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, UtcTime now);

}  // namespace convoy::platform
