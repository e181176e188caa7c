/*
 * Owns one run of the game at a time. The constructor loads the tables and settings, which outlive
 * single runs; start() makes an engine, loads the save and opens the start scene, and step(),
 * pause() and resume() pass through to that engine, doing nothing without one. The game scene is
 * put together in a fixed order, because later pieces use earlier ones and the interface draws in
 * order of creation. A run ends through quit(), which saves, or crash(), which does not; both
 * share tearDown(), after which start() may be called again.
 */
#include "game/game_host.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "board/game_manager.h"
#include "combat/wave_flow.h"
#include "core/action_event_dispatcher.h"
#include "core/application_language.h"
#include "core/data_table.h"
#include "core/game_instance.h"
#include "core/loading_manager.h"
#include "core/pool_manager.h"
#include "core/scene_looks.h"
#include "core/sound_scene.h"
#include "core/time_manager.h"
#include "economy/application_manager.h"
#include "economy/coca_manager.h"
#include "economy/diamond_manager.h"
#include "economy/earning_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/wallet_saver.h"
#include "game/board_scene.h"
#include "game/combat_scene.h"
#include "game/feature_scene.h"
#include "game/level_scene.h"
#include "game/mission_scene.h"
#include "game/pool_recipes.h"
#include "game/publisher_scene.h"
#include "game/safe_area_scene.h"
#include "game/shop_scene.h"
#include "game/tutorial_scene.h"
#include "game/wave_scene.h"
#include "platform/application_events.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/touch_areas.h"
#include "services/app_install_checker.h"
#include "ui/hud_layout.h"
#include "ui/language_picker_layout.h"
#include "ui/local_notification.h"
#include "ui/message_manager.h"
#include "ui/message_overlays.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// The interface covers the field along the top and the bottom. The board shrinks until none of its cells
// lies under a button or a bar, and enemies take hits only once they are out from under the top bar.
void FitFieldToHud(const platform::Engine& engine, const platform::SceneObject& hud, GameManager& board,
                   WaveFlow& flow) {
    // Areas are in screen units with 0 at the upper edge. Only those that reach that edge make up
    // the top band: one at top 0 and 120 high gives 120, one at top 20 is passed over. With none
    // of them the band stays 0 and the hit line is the screen's upper edge.
    std::vector<platform::ScreenRect> areas = platform::TouchCatchingAreas(hud);
    float topBand = 0.0f;
    for (const platform::ScreenRect& area : areas) {
        if (area.top <= 0.0f) topBand = std::max(topBand, area.top + area.height);
    }
    flow.hitLine = platform::MainCamera(engine).screenToWorld({0.0f, topBand}).y;
    board.SetButtonAreas(std::move(areas));
}

}  // namespace

// One seed serves the whole host; the hints and the reminder texts get values derived from it by
// xor, so theirs differ from the main one and still follow from it.
GameHost::GameHost(platform::PreferenceStore& prefs, platform::Clock& clock, std::uint64_t seed,
                   PlayJournal& journal)
    : prefs_(prefs),
      clock_(clock),
      random_(seed),
      hintSeed_(seed ^ 0x7e11a11ULL),
      reminderTexts_(seed ^ 0x4e3141d5ULL),
      services_({prefs_, clock_, random_}),
      notifications_(prefs_, clock_),
      notificationsInstalled_(notifications_),
      journal_(journal),
      units_(Unit::LoadShipped()),
      catalogue_(LoadCatalogue(DataDirectory())),
      features_(LoadFeatureTables(DataDirectory())),
      storeUrl_(ResolveStoreUrl(platform::ProcessEnvironment)),
      publisher_(ResolvePublisherSettings(platform::ProcessEnvironment)),
      ads_(clock, seed),
      installedApps_(publisher_.installedApps),
      installedAppsScope_(installedApps_) {
    AppInstallChecker::Configure({publisher_.storeBase, publisher_.packageId, [this](std::string_view url) {
                                      // Checked when an address is opened, so an opener set after
                                      // construction is used; with none, the address only goes to
                                      // the debug log.
                                      if (openUrl_) {
                                          openUrl_(url);
                                      } else {
                                          platform::LogDebug("open web address: " + std::string(url));
                                      }
                                  }});
}

// Ends a running game as a kill would; a caller who wants the progress saved calls quit() first.
GameHost::~GameHost() { crash(); }

void GameHost::start() {
    if (isRunning()) {
        platform::LogWarning("the game is already running");
        return;
    }
    quitAsked_ = false;
    engine_ = std::make_unique<platform::Engine>();
    engineScope_.emplace(*engine_);
    analytics_ = std::make_unique<platform::AnalyticsFileSink>(profileDir_, publisher_.analyticsUrl,
                                                               platform::InstalledHttp());
    analyticsScope_.emplace(*analytics_);
    registerScenes();
    // Nothing may read the player's save before it is loaded.
    PlayerData::Load();
    // Works on the level just loaded, so it follows Load(). A level table set from outside goes
    // before the catalogue's.
    PlayerData::FitLevelToTable(levels_.GetMaxLevel ? levels_.GetMaxLevel()
                                                    : catalogue_.LevelData.GetMaxLevel());
    engine_->scenes().loadScene(SceneEnums::SceneString(StartScene));
}

void GameHost::registerScenes() {
    auto& scenes = engine_->scenes();
    scenes.registerScene(std::string(SceneEnums::SceneString(StartScene)),
                         [this](platform::Engine& engine) { buildStartScene(engine); });
    scenes.registerScene(std::string(SceneEnums::SceneString(GameScene)),
                         [this](platform::Engine& engine) { buildGameScene(engine); });
}

void GameHost::buildStartScene(platform::Engine& engine) {
    auto& loading = engine.createObject("LoadingManager");
    auto& screen = engine.createObject("LoadingScreen", &loading);
    screen.addComponent<platform::CanvasGroup>();
    SceneLooks::DressLoadingScreen(engine, screen);
    screen.setActive(false);
    loading.addComponent<LoadingManager>()._IsPersistent = true;
    engine.createObject("GameInstance").addComponent<GameInstance>(GameScene);
    SceneLooks::AddCamera(engine);
}

void GameHost::buildGameScene(platform::Engine& engine) {
    AddSound(engine);
    engine.createObject("ApplicationLanguage").addComponent<ApplicationLanguage>();
    // Made this early because the message manager refers to them and the application's outlets
    // need that manager; they move to a later root further down, to be drawn on top.
    UIMessageManager& overlays = BuildMessageOverlays(engine);
    auto& messages = engine.createObject("MessageManager")
                         .addComponent<MessageManager>(overlays.sceneObject().refTo(overlays), &journal_);

    ApplicationOutlets outlets;
    outlets.units = &units_;
    outlets.messages = &messages;
    outlets.levels = levels_;
    // Levels set from outside need both functions: this tests only GetExpWithLevel, and start()
    // only GetMaxLevel. The fallback lambdas refer to the catalogue's table, which belongs to the
    // host and so outlives the scene.
    if (!outlets.levels.GetExpWithLevel) {
        const LevelData& table = catalogue_.LevelData;
        outlets.levels = {[&table](int level) { return table.GetExpWithLevel(level); },
                          [&table] { return table.GetMaxLevel(); }};
    }
    outlets.caches = &caches_;
    outlets.device = &device_;
    outlets.storeUrl = storeUrl_;
    outlets.openUrl = openUrl_;
    // Looks for the ads when called, because AddAds runs only further down; without a manager no
    // banner is shown.
    outlets.showBanner = [](bool isForced) {
        if (IAdnetworksManager* ads = AdNetworksManager::Current()) ads->ShowBanner("", "", isForced);
    };
    outlets.scheduleRetention = [this] { LocalNotification::EnableRetentionNotification(reminderTexts_); };
    outlets.cancelRetention = &LocalNotification::DisableRetentionNotification;
    engine.createObject("ActionEventDispatcher").addComponent<ActionEventDispatcher>();
    engine.createObject("ApplicationManager").addComponent<ApplicationManager>(std::move(outlets));
    engine.createObject("TimeManager").addComponent<TimeManager>();
    engine.createObject("GameData").addComponent<GameData>(catalogue_);
    engine.createObject("EarningManager").addComponent<EarningManager>();
    engine.createObject("WalletSaver").addComponent<WalletSaver>();
    engine.createObject("CocaManager").addComponent<CocaManager>();
    engine.createObject("DiamondManager").addComponent<DiamondManager>();
    engine.createObject("PoolManager").addComponent<PoolManager>();
    AddCombat(engine);
    AddPoolRegister(engine.createObject("Pools"), GamePoolRecipes());
    GameManager& board = AddBoard(engine);
    WaveFlow& flow = BuildWaveScene(engine);
    SceneLooks::AddCamera(engine);
    SceneLooks::AddRoad(engine);
    UIGameManager& hud = BuildHud(engine);
    hud.SetBoard(HudBoard::OfScene());
    AddBonusBalloon(engine, features_);
    AddLevelAndRewards(engine);
    AddShop(engine, catalogue_.EquipmentData);
    OpenShopFromHud(hud);
    AdNetworksManager& ads = AddAds(engine, ads_, [] { return ApplicationLanguage::Text_label_ad_break; });
    BuildLanguagePicker(engine);
    // Needs the HUD, the coca manager and the diamond manager, all made above: it looks them up
    // and skips the joining of whatever it does not find.
    AddProgressionFeatures(engine, features_);
    AddMissions(engine, features_.Missions);
    AddTutorial(engine, hintSeed_);
    AddPublisherServices(engine, publisher_);
    ConnectPublisherToAds(engine, ads_, ads, publisher_);
    // The interface draws in the order its roots were made: the messages go over every screen, and the
    // VPN veil with the native dialogs over them.
    overlays.sceneObject().setParent(&engine.createObject("Overlays"));
    // Only sets a flag: tearing down from here would destroy the engine while its own dialog is
    // calling.
    AddPublisherOverlays(engine, publisher_, [this] { quitAsked_ = true; });
    // Comes before the fitting, which has to measure the HUD where it finally stands.
    KeepInterfaceSafe(engine);
    FitFieldToHud(engine, hud.sceneObject(), board, flow);
}

void GameHost::applySafeArea() {
    if (!isRunning()) return;
    KeepInterfaceSafe(*engine_);
    auto* hud = UIGameManager::Instance();
    auto* board = GameManager::Instance();
    auto* flow = WaveFlow::Instance();
    if (hud == nullptr || board == nullptr || flow == nullptr) return;
    FitFieldToHud(*engine_, hud->sceneObject(), *board, *flow);
    board->InstanceBase();
}

void GameHost::step(double seconds) {
    if (isRunning()) engine_->step(seconds);
}

void GameHost::pause() {
    if (isRunning()) platform::NotifyApplicationPause(*engine_, true);
}

void GameHost::resume() {
    if (isRunning()) platform::NotifyApplicationPause(*engine_, false);
}

void GameHost::quit() {
    if (!isRunning()) return;
    // Whatever the pause hooks store has to be in the preferences before save(); the other way
    // round it would miss the save.
    pause();
    prefs_.save();
    tearDown();
}

void GameHost::crash() {
    if (!isRunning()) return;
    // A killed process writes nothing more: whatever the last hooks store lands in a scratch store.
    platform::MemoryPreferenceStore scratch;
    // Replaces the real services until this function returns, so hooks that run in tearDown()
    // write to scratch. Being declared later, it is also removed before scratch is destroyed.
    const platform::ServicesScope cut_off({scratch, clock_, random_});
    tearDown();
}

void GameHost::tearDown() {
    // The engine stays installed while the objects' last hooks run.
    engine_.reset();
    // The analytics go after the engine, so the last hooks can still report, and their scope goes
    // before the sink it refers to.
    engineScope_.reset();
    analyticsScope_.reset();
    analytics_.reset();
    // A static flag outlives the engine; left true, it would make isReady() report the next run as
    // ready too early.
    ApplicationManager::IsGameReady = false;
}

bool GameHost::isReady() const { return isRunning() && ApplicationManager::IsGameReady; }

// The object belongs to the engine: the pointer is null without a run and must not be kept past
// its end.
ApplicationManager* GameHost::application() const {
    return isRunning() ? engine_->findObjectOfType<ApplicationManager>() : nullptr;
}

}  // namespace convoy
