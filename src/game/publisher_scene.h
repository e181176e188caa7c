#pragma once

#include "services/publisher_settings.h"

namespace convoy::platform {
class Engine;
}  // namespace convoy::platform

namespace convoy {

// The consent component and its dialog, the analytics service, remote configuration and the manager of
// the remote values the application reads, with the update prompt. The key table is read from the data
// folder (a broken one throws DataTableError).
void AddPublisherServices(platform::Engine& engine, const PublisherSettings& settings);

}  // namespace convoy
