/*
 * Reads the running game into one JSON object and writes single preference values in the same
 * style. DumpState fills in the run-wide members first, then asks one small builder for each part
 * of the game; most builders look up their manager through Instance() and answer null when there
 * is none. Builders that rely on the game are called only when the host has an engine. Members
 * appear in the order they are assigned, because ordered_json keeps insertion order. A dump also
 * has an effect: it takes the journal's messages and sounds.
 */
#include "driver/state_json.h"

#include <array>
#include <charconv>
#include <string>

#include "board/game_manager.h"
#include "combat/bullets_manager.h"
#include "combat/enemy_manager.h"
#include "core/application_language.h"
#include "core/contains.h"
#include "core/i_dialog.h"
#include "driver/ads_command.h"
#include "driver/mission_json.h"
#include "driver/publisher_command.h"
#include "economy/application_manager.h"
#include "economy/decimal_text.h"
#include "economy/earning_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/bonus_manager.h"
#include "features/more_cash_manager.h"
#include "features/offline_manager.h"
#include "features/shop_manager.h"
#include "features/speed_up_manager.h"
#include "features/wheel_lucky_manager.h"
#include "platform/date_time.h"
#include "platform/ui/text_label.h"
#include "services/firebase_logger.h"
#include "services/firebase_remote_config_controller.h"
#include "services/gdpr_consent.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_consent_dialog.h"
#include "ui/ui_game_manager.h"

namespace convoy::driver {
namespace {

using nlohmann::ordered_json;

// The shortest text that reads back as the same float, as a double: 0.1f prints as 0.1.
double ShortestFloat(float value) {
    // The shortest form of a float fits easily in 32 characters, so the error code of to_chars is
    // not looked at.
    std::array<char, 32> text{};
    auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    // Widening 0.1f directly would print 0.10000000149011612; going through the text "0.1" gives
    // the double nearest to 0.1. Plain widening remains the fallback for text that ParseDecimal
    // refuses.
    return ParseDecimal({text.data(), static_cast<std::size_t>(end - text.data())}).value_or(value);
}

// Sums are written as [value, unit]. The outer list becomes a JSON object because each of its
// entries is a pair that starts with a string; an entry of another form would turn the whole list
// into an array.
ordered_json Player() {
    return {
        {"coins", {Wallet::Coins().value, Wallet::Coins().unit}},
        {"coca", {Wallet::Coca().value, Wallet::Coca().unit}},
        {"diamonds", Wallet::Diamonds()},
        {"level", PlayerData::Level},
        {"exp", PlayerData::Exp},
        {"lastLevelUnlocked", PlayerData::LastLevelUnlocked},
        {"levelRound", PlayerData::LevelRound},
        {"highLevelRound", PlayerData::HighLevelRound},
    };
}

ordered_json ProfitPerSec() {
    const EarningManager* earning = EarningManager::Instance();
    if (earning == nullptr) return nullptr;
    return {{"value", {earning->ProfitPerSec(), earning->ProfitUnit()}},
            {"text", earning->GetProfitPerSec()}};
}

ordered_json Language() {
    const ApplicationLanguage* language = ApplicationLanguage::Instance();
    if (language == nullptr) return nullptr;
    return std::string(language->share_instance.currentLanguageCode());
}

// Lists the occupied cells column by column as [column, row, level, kind], so [2, 0, 5, "box"] is
// a level 5 box in column 2, row 0. Cells without a node are left out, and an empty board gives an
// empty array.
ordered_json Board() {
    const GameManager* board = GameManager::Instance();
    if (board == nullptr) return nullptr;
    ordered_json cells = ordered_json::array();
    for (int x = 0; x < board->Columns(); ++x) {
        for (int y = 0; y < board->Rows(); ++y) {
            const NodeComponent* node = board->GetNodeInGrid(x, y);
            if (node != nullptr)
                cells.push_back({x, y, node->GetLevel(), node->IsUnbox() ? "vehicle" : "box"});
        }
    }
    return {{"columns", board->Columns()},
            {"rows", board->Rows()},
            {"usable", board->MaxNodeActive()},
            {"free", board->FreeCount()},
            {"cells", cells}};
}

// The two round numbers come from PlayerData and repeat those in the player part, but they too
// disappear when there is no EnemyManager, as the whole part is then null.
ordered_json Wave() {
    const EnemyManager* enemies = EnemyManager::Instance();
    if (enemies == nullptr) return nullptr;
    return {
        {"levelRound", PlayerData::LevelRound},
        {"highLevelRound", PlayerData::HighLevelRound},
        {"waveLevel", enemies->WaveLevel()},
        {"waveIndex", enemies->WaveIndex()},
        {"alive", enemies->Size()},
        {"destroyed", enemies->Destroyed()},
        {"total", enemies->TotalInWave()},
        {"ready", enemies->Ready()},
    };
}

ordered_json Bullets() {
    const BulletsManager* bullets = BulletsManager::Instance();
    if (bullets == nullptr) return nullptr;
    return bullets->size_bullets();
}

// Gives null without an application, for a null OpenDialog(), since dynamic_cast passes null
// through, and for a dialog that is not a Component.
ordered_json DialogName(const ApplicationManager* application) {
    if (application == nullptr) return nullptr;
    // Every dialog is a panel component; its object's name is the one scripts see.
    if (const auto* panel = dynamic_cast<const platform::Component*>(application->OpenDialog())) {
        return panel->sceneObject().name();
    }
    return nullptr;
}

// A label that is gone reads as an empty string, the same as a label with no text.
std::string Shown(const platform::ObjectRef<platform::TextLabel>& label) {
    const platform::TextLabel* text = label.get();
    return text != nullptr ? text->text() : std::string();
}

// The HUD's texts as the player reads them.
ordered_json Hud() {
    const UIGameManager* hud = UIGameManager::Instance();
    if (hud == nullptr) return nullptr;
    const HudParts& parts = hud->Parts();
    // These are the labels' own texts, not values computed from the wallet, so they can differ
    // from the player part if a label has not been refreshed.
    return {
        {"coins", Shown(parts._TextCoins)},
        {"coca", Shown(parts._TextCoca)},
        {"diamonds", Shown(parts._TextDiamonds)},
        {"level", Shown(parts._TextLevel)},
        {"exp", Shown(parts._TextExp)},
        {"income", Shown(parts._TextProfitPerSec)},
        {"buyLevel", Shown(parts.item_level_buy)},
        {"buyPrice", Shown(parts.item_price_buy)},
    };
}

// A discount banner's text while it is up, null while it is hidden.
ordered_json Banner(const platform::ObjectRef<platform::SceneObject>& banner,
                    const platform::ObjectRef<platform::TextLabel>& text) {
    // An unset banner reference counts as hidden. A banner that is up but has no label gives "",
    // which keeps it distinct from null.
    return banner && banner->activeSelf() ? ordered_json(Shown(text)) : ordered_json(nullptr);
}

// The shop's item face: the level shown, how every level is offered, and the shown level's upgrade.
ordered_json Shop() {
    const ShopManager* shop = ShopManager::Instance();
    const UIItemView* view = shop != nullptr ? shop->ItemView() : nullptr;
    const GameData* data = GameData::Instance();
    if (view == nullptr || data == nullptr) return nullptr;
    ordered_json items = ordered_json::array();
    // Levels count from 1, and total_items is itself a valid level, hence the inclusive bound.
    for (int level = 1; level <= UIItemView::total_items; ++level) {
        // The view holds only the offer of the level on its page, so the offer of each level is
        // built here, using the currency of the shown one.
        const ItemOffer offer = MakeItemOffer(*data, level, view->Offer().currency_id);
        items.push_back({level, offer.PaymentName(), BuyPriceText(offer)});
    }
    const ItemOffer& shown = view->Offer();
    const ItemViewParts& parts = view->Parts();
    // If both flags are set, "items" wins; if neither is, the face is null while the rest of the
    // part is still written.
    const char* face = ShopManager::IsEnabledItemShop
                           ? "items"
                           : (ShopManager::IsEnableEquipmentShop ? "equipment" : nullptr);
    // A null char pointer must not reach the JSON constructor, which would try to build a string
    // from it.
    return {{"face", face != nullptr ? ordered_json(face) : ordered_json(nullptr)},
            {"page", shown.level},
            {"items", items},
            {"upgrades",
             {{"times", shown.number_upgrade_times},
              {"price", Shown(parts.text_price_upgrade)},
              {"earning", Shown(parts.text_earning)},
              {"damage", Shown(parts.text_damage)},
              {"discountBuy", Banner(parts.banner_discount_buy, parts.text_discount_buy)},
              {"discountUpgrade", Banner(parts.banner_discount_upgrade, parts.text_discount_upgrade)}}}};
}

// The level of every ability the equipment face sells.
ordered_json Equipment() {
    const ShopManager* shop = ShopManager::Instance();
    if (shop == nullptr) return nullptr;
    // Starts as an object so that a shop without rows prints {}; a default JSON value would print
    // null, which here means that there is no shop.
    ordered_json levels = ordered_json::object();
    for (const auto& row : shop->EquipmentViews()) {
        // Empty rows are skipped. The row's id is used as an index into EquipmentKey, so the two
        // must stay in the same order. If two rows shared an id, the later one would overwrite the
        // earlier.
        if (row)
            levels[std::string(EquipmentEnums::EquipmentKey[static_cast<std::size_t>(row->Id())])] =
                row->Offer().level_upgrade;
    }
    return levels;
}

// The consent answers as the services heard them (null until one arrived) and whether the player has
// answered the question at all.
ordered_json Consent() {
    const GDPRConsent* consent = GDPRConsent::Instance();
    const UIConsentDialog* dialog = UIConsentDialog::Instance();
    if (consent == nullptr) return nullptr;
    // Each answer is read only once it is set, which keeps a refusal (false) apart from no answer
    // yet (null). Without the dialog "asked" is false, but without GDPRConsent the whole part is
    // null.
    return {
        {"ads", consent->isConsentAdsSet() ? ordered_json(consent->isConsentAds()) : ordered_json(nullptr)},
        {"analytics", consent->isConsentAnalyticsSet() ? ordered_json(consent->isConsentAnalytics())
                                                       : ordered_json(nullptr)},
        {"asked", dialog != nullptr && dialog->Asked()},
    };
}

ordered_json Analytics() {
    const FirebaseLogger* logger = FirebaseLogger::Instance();
    if (logger == nullptr) return nullptr;
    return {{"queued", logger->queued()}, {"sent", logger->sent()}};
}

// A remote value as its key's type reads it; null when neither a default nor a fetch gave one.
ordered_json RemoteValue(const RemoteConfigValues& values, const std::string& key) {
    // Tested first so that the fallbacks passed to Get below are not reported as if they were real
    // values.
    if (!values.Has(key)) return nullptr;
    const RemoteKey* entry = values.Table().Find(key);
    // A key that is missing from the table is read as text.
    switch (entry != nullptr ? entry->type : RemoteType::Text) {
        case RemoteType::Bool:
            return values.Get<bool>(key, false);
        case RemoteType::Int:
            return values.Get<int>(key, 0);
        case RemoteType::Int64:
            return values.Get<std::int64_t>(key, 0);
        case RemoteType::Float:
            return ShortestFloat(values.Get<float>(key, 0.0f));
        // Leaves the switch for the return below, which reads the value as text.
        case RemoteType::Text:
            break;
    }
    return values.Get<std::string>(key, {});
}

ordered_json Remote() {
    const FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::Instance();
    if (remote == nullptr) return nullptr;
    ordered_json values = ordered_json::object();
    // A key in use that has no value is still listed, with null.
    for (const std::string& key : remote->Values().InUse()) values[key] = RemoteValue(remote->Values(), key);
    return values;
}

// The seconds each timed boost has left.
ordered_json Boosts() {
    const SpeedUpManager* speedUp = SpeedUpManager::Instance();
    const MoreCashManager* moreCash = MoreCashManager::Instance();
    // A missing manager gives 0 here, not null, so a boost that is not running and one whose
    // manager is absent look alike.
    return {
        {"speedUp", speedUp != nullptr ? speedUp->SecondsLeft() : 0},
        {"moreCash", moreCash != nullptr ? moreCash->SecondsLeft() : 0},
        {"multiReward", moreCash != nullptr ? moreCash->RewardCoinsSecondsLeft() : 0},
    };
}

// The welcome-back offer waiting to be collected, and the time away it pays for.
ordered_json Offline() {
    const OfflineManager* offline = OfflineManager::Instance();
    // The part stays an object even when there is nothing to collect, so a reader can look up both
    // members without testing for null first. The offer is optional and must be tested before it
    // is dereferenced below.
    if (offline == nullptr || !offline->Offer()) return {{"offered", nullptr}, {"seconds", 0}};
    const OfflineOffer& offer = *offline->Offer();
    return {{"offered", {offer.sum.value, offer.sum.unit}}, {"seconds", offer.awaySeconds}};
}

// The wheel's spins, the seconds until the next one comes back and the drawn prize not yet paid.
ordered_json Wheel() {
    const WheelLuckyManager* wheel = WheelLuckyManager::Instance();
    if (wheel == nullptr) return nullptr;
    // Kept in a local so that the test and the dereference below see the same value. The prize
    // serves as an index into RewardString, so the enum and the names must stay in the same order.
    const auto pending = wheel->Pending();
    return {{"spins", wheel->Spins()},
            {"nextSpinIn", wheel->NextSpinIn()},
            {"pending", pending ? ordered_json(RewardEnums::RewardString[static_cast<std::size_t>(*pending)])
                                : ordered_json(nullptr)}};
}

// The bonus balloon: whether it is out to be tapped, its prize, and the seconds until it comes out.
ordered_json Bonus() {
    const BonusManager* bonus = BonusManager::Instance();
    if (bonus == nullptr) return nullptr;
    // Read once so that "visible" and "prize" agree within one dump. The prize is asked for only
    // while the balloon is out and is null otherwise.
    const bool visible = bonus->IsVisible();
    return {
        {"visible", visible},
        {"prize", visible ? ordered_json(BonusEnums::BonusString[static_cast<std::size_t>(bonus->Prize())])
                          : ordered_json(nullptr)},
        {"nextIn", bonus->NextIn()}};
}

// The settings flags as the store holds them, and the frame rate the game runs at.
ordered_json Settings() {
    // The flags are written as 1 or 0, not as true or false. The frame rate comes from
    // Engine::current(), so this builder belongs behind the engine check in DumpState.
    return {
        {"sound", Contains::IsSoundOn() ? 1 : 0},
        {"music", Contains::IsMusicOn() ? 1 : 0},
        {"batterySaver", Contains::IsBatteryOn() ? 1 : 0},
        {"notifications", Contains::IsNotificationOn() ? 1 : 0},
        {"frameRate", platform::Engine::current().time().targetFrameRate()},
    };
}

// The notifications waiting in the profile: id, seconds until due, title.
ordered_json Notifications(const GameHost& host) {
    // These belong to the host, so they are listed even when it has no engine. Each entry is [id,
    // seconds, title], in the order Waiting() gives them; with none waiting the array is empty.
    const platform::ProfileNotifications& notifications = host.notifications();
    ordered_json waiting = ordered_json::array();
    for (const platform::ScheduledNotification& notification : notifications.Waiting())
        waiting.push_back({notification.id, notifications.SecondsUntil(notification), notification.title});
    return waiting;
}

// The lesson running, its step and what the hand shows the player to press or drag.
ordered_json Tutorial() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr) return nullptr;
    // An empty step or target is written as null, so a reader need not treat "" as a special case.
    const auto orNull = [](std::string_view text) {
        return text.empty() ? ordered_json(nullptr) : ordered_json(std::string(text));
    };
    return {{"lesson", std::string(TutorialEnums::GetTutorialKey(tutorial->Lesson()))},
            {"step", orNull(tutorial->Step())},
            {"target", orNull(tutorial->Target())}};
}

}  // namespace

ordered_json DumpState(const GameHost* host, std::optional<platform::UtcTime> utc, PlayJournal& journal) {
    // A host without an engine is treated like no host at all wherever the engine is needed.
    platform::Engine* engine = host != nullptr ? host->engine() : nullptr;
    ordered_json state;
    // Frame and time fall back to 0 without an engine, unlike the game's parts, which become null.
    state["frame"] = engine != nullptr ? engine->time().frameCount() : 0;
    state["time"] = engine != nullptr ? engine->time().time() : 0.0;
    state["utc"] = utc ? ordered_json(platform::FormatIsoTime(*utc)) : ordered_json(nullptr);
    state["ready"] = host != nullptr && host->isReady();
    // An engine that has no active scene yet reports an empty name, which is written as null.
    if (engine != nullptr && !engine->scenes().activeSceneName().empty()) {
        state["scene"] = engine->scenes().activeSceneName();
    } else {
        state["scene"] = nullptr;
    }
    // Depends on the host's application alone, so it is not tied to the engine as the parts below
    // are.
    state["dialog"] = DialogName(host != nullptr ? host->application() : nullptr);
    state["timeScale"] =
        engine != nullptr ? ordered_json(ShortestFloat(engine->time().timeScale())) : nullptr;
    // The game's parts exist only once it has an engine; before that each reads null.
    const auto inGame = [engine](ordered_json (*part)()) {
        // Takes only builders without parameters. Those that need an argument, such as AdsState
        // and DailyState, repeat the engine check at their own call.
        return engine != nullptr ? part() : ordered_json(nullptr);
    };
    state["player"] = inGame(Player);
    state["board"] = inGame(Board);
    state["profitPerSec"] = inGame(ProfitPerSec);
    state["language"] = inGame(Language);
    state["hud"] = inGame(Hud);
    state["wave"] = inGame(Wave);
    state["bullets"] = inGame(Bullets);
    state["shop"] = inGame(Shop);
    state["equipment"] = inGame(Equipment);
    // The ad layer: its units, the interstitial interval, the daily cap counters and the ad on screen.
    state["ads"] = engine != nullptr ? AdsState(host->ads()) : ordered_json(nullptr);
    state["boosts"] = inGame(Boosts);
    state["offline"] = inGame(Offline);
    state["consent"] = inGame(Consent);
    state["analytics"] = inGame(Analytics);
    state["remote"] = inGame(Remote);
    state["wheel"] = inGame(Wheel);
    state["bonus"] = inGame(Bonus);
    state["settings"] = inGame(Settings);
    // The rest of the publisher layer: the VPN check, the stats sender, the native dialogs and the ad
    // start-up chain.
    state["vpn"] = inGame(VpnState);
    state["stats"] = inGame(StatsState);
    state["dialogs"] = inGame(DialogsState);
    state["chain"] = inGame(ChainState);
    state["notifications"] = host != nullptr ? Notifications(*host) : ordered_json(nullptr);
    state["tutorial"] = inGame(Tutorial);
    state["missions"] = inGame(MissionsState);
    // DailyState is told only whether a time was given, not the time itself.
    state["daily"] = engine != nullptr ? DailyState(utc.has_value()) : ordered_json(nullptr);
    // Both calls run even without a host or an engine, so every dump takes from the journal. Code
    // that wants these entries must use the dump that took them.
    state["messages"] = journal.TakeMessages();
    state["sounds"] = journal.TakeSounds();
    return state;
}

// All three members are written in every case; a null pointer gives a null type and a null value,
// so a missing key can be told from an empty text.
ordered_json PrefEntry(std::string_view key, const platform::PrefValue* value) {
    ordered_json entry;
    entry["key"] = key;
    if (value == nullptr) {
        entry["type"] = nullptr;
        entry["value"] = nullptr;
    } else if (const int* number = std::get_if<int>(value)) {
        entry["type"] = "int";
        entry["value"] = *number;
    } else if (const float* real = std::get_if<float>(value)) {
        entry["type"] = "float";
        // Shortened as in the state dump, so a stored 0.1f reads 0.1 in both.
        entry["value"] = ShortestFloat(*real);
    } else {
        entry["type"] = "text";
        // Reached for whatever is neither int nor float. If PrefValue gained another alternative,
        // std::get would throw std::bad_variant_access here, so a new type needs its own branch
        // above.
        entry["value"] = std::get<std::string>(*value);
    }
    return entry;
}

}  // namespace convoy::driver
