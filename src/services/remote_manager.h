#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_config.h"
#include "core/singleton.h"

namespace convoy {

// Reads the remote values the application itself uses: the notification delay, and whether a newer
// version is out, which it offers once per run through the update prompt when the game is ready.
class RemoteManager : public Singleton<RemoteManager> {
  public:
    static constexpr std::string_view KeyNotificationTime = "notification_time";
    static constexpr std::string_view KeyUpdateVersion = "update_version";
    static constexpr std::string_view KeyUpdateSkip = "update_skip";

    // Shows the update prompt for a version, closable or not.
    using PromptUpdate = void (*)(std::int64_t version, bool canClose);

    explicit RemoteManager(PromptUpdate promptUpdate,
                           std::string bundleVersion = std::string(GameConfig::BundleVersion))
        : promptUpdate_(promptUpdate), bundleVersion_(std::move(bundleVersion)) {}

    // The update check has been started in this run.
    bool is_check_update = false;  // NOLINT(readability-identifier-naming): the design's name

    // Offers the remote version when it is newer than this build and than the one the player closed.
    void CheckUpdate();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void OnCompleted();
    platform::Routine CheckUpdateWhenReady();

    PromptUpdate promptUpdate_;
    std::string bundleVersion_;
    int listener_ = 0;
};

}  // namespace convoy
