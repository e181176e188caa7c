#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "ads/ads_scene.h"
#include "core/play_journal.h"
#include "core/scene_enums.h"
#include "economy/application_outlets.h"
#include "economy/catalogue.h"
#include "economy/unit.h"
#include "features/feature_tables.h"
#include "platform/analytics_file_sink.h"
#include "platform/asset_caches.h"
#include "platform/clock.h"
#include "platform/device_settings.h"
#include "platform/engine.h"
#include "platform/installed_apps.h"
#include "platform/local_notifications.h"
#include "platform/preference_store.h"
#include "platform/profile_notifications.h"
#include "platform/random.h"
#include "platform/services.h"
#include "services/publisher_settings.h"

namespace convoy {

class ApplicationManager;

// Everything that starts the game, shared by the window and the headless driver. It installs the
// services (the given store and clock, a seeded random source) for its lifetime; `start` makes the engine,
// registers the scenes, loads the player's save and opens the start scene, which loads the game scene.
// The caller then steps frames until `isReady`.
class GameHost {
  public:
    static constexpr SceneEnums::SceneID StartScene = SceneEnums::SceneID::SceneInit;
    static constexpr SceneEnums::SceneID GameScene = SceneEnums::SceneID::SceneDev;

    // The store, clock and journal must outlive the host. Reads the shipped unit table and catalogue (a
    // broken file throws DataTableError).
    GameHost(platform::PreferenceStore& prefs, platform::Clock& clock, std::uint64_t seed,
             PlayJournal& journal);
    // Drops a running game as crash() does; call quit() first for a clean exit.
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Seams for the parts built elsewhere; set them before start. The level table defaults to the
    // catalogue's.
    void setLevelTable(PlayerLevelTable levels) { levels_ = std::move(levels); }
    void setOpenUrl(std::function<void(std::string_view)> openUrl) { openUrl_ = std::move(openUrl); }
    // The player's profile folder, where analytics.jsonl is kept; none: analytics are written nowhere.
    void setProfileDir(std::optional<std::filesystem::path> dir) { profileDir_ = std::move(dir); }
    PublisherSettings& publisher() { return publisher_; }

    // Ignored (with a warning) while a game runs.
    void start();
    // One frame of `seconds` real time; nothing when no game runs.
    void step(double seconds);
    // The application goes to the background and comes back.
    void pause();
    void resume();
    // Moves every panel clear of the display's cut-outs again, after the display changed.
    void applySafeArea();
    // A clean exit: the pause handling runs (the last-online stamp is saved), then everything is torn down.
    void quit();
    // As a killed process: everything is dropped with no pause or quit handling, and nothing the teardown
    // writes reaches the store.
    void crash();

    bool isRunning() const { return engine_ != nullptr; }
    // The game asked to end (the player dismissed the VPN warning); the window closes.
    bool quitAsked() const { return quitAsked_; }
    bool isReady() const;

    // Only while a game runs.
    platform::Engine* engine() const { return engine_.get(); }
    ApplicationManager* application() const;

    platform::AssetCaches& caches() { return caches_; }
    // The mediation SDK and remote values of the ad layer; they outlive every game the host starts.
    AdsServices& ads() { return ads_; }
    const AdsServices& ads() const { return ads_; }
    const platform::DeviceSettings& device() const { return device_; }
    // The notifications waiting in the player's profile; they outlive every game the host starts.
    const platform::ProfileNotifications& notifications() const { return notifications_; }
    platform::ProfileNotifications& notifications() { return notifications_; }

  private:
    void registerScenes();
    void buildStartScene(platform::Engine& engine);
    void buildGameScene(platform::Engine& engine);
    void tearDown();

    platform::PreferenceStore& prefs_;
    platform::Clock& clock_;
    platform::Random random_;
    // The tutorial's hints draw from a stream of their own, seeded from the game's seed.
    std::uint64_t hintSeed_;
    // So do the reminders' texts, drawn at every pause: leaving the game must not change what play draws.
    platform::Random reminderTexts_;
    platform::ServicesScope services_;
    platform::ProfileNotifications notifications_;
    platform::LocalNotificationScope notificationsInstalled_;
    PlayJournal& journal_;
    Unit units_;
    Catalogue catalogue_;
    FeatureTables features_;
    std::string storeUrl_;
    PlayerLevelTable levels_;
    std::function<void(std::string_view)> openUrl_;
    std::optional<std::filesystem::path> profileDir_;
    PublisherSettings publisher_;
    std::unique_ptr<platform::AnalyticsFileSink> analytics_;
    std::optional<platform::AnalyticsServiceScope> analyticsScope_;
    AdsServices ads_;
    platform::ListedApps installedApps_;
    platform::InstalledAppsScope installedAppsScope_;
    bool quitAsked_ = false;
    platform::AssetCaches caches_;
    platform::DeviceSettings device_;
    std::unique_ptr<platform::Engine> engine_;
    std::optional<platform::EngineScope> engineScope_;
};

}  // namespace convoy
