#include "ui/hud_layout.h"

#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/render/geometry.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

constexpr Color kBar{16, 22, 34, 225};
constexpr Color kChip{0, 0, 0, 110};
constexpr Color kGold{255, 210, 74, 255};
constexpr Color kMint{124, 232, 160, 255};
constexpr Color kInk{40, 30, 10, 255};
constexpr Color kBadge{232, 56, 64, 255};
constexpr Color kBanner{12, 16, 26, 215};
constexpr Color kLostBanner{58, 14, 22, 230};
constexpr Color kMist{206, 212, 222, 255};

// Corners and edges of a parent, as anchors.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};

// The board's delete house sits in the bottom-left corner; the bottom bar's buttons start right of it.
constexpr float kDeleteHouseRoom = 108.0f;
constexpr float kTopBarHeight = 112.0f;
constexpr float kBottomBarHeight = 96.0f;
constexpr float kIconButton = 72.0f;
constexpr float kSideButton = 60.0f;

SceneObject& Element(platform::Engine& engine, SceneObject& parent, std::string name, Vec2 anchor, Vec2 pivot,
                     Vec2 position, Vec2 size) {
    SceneObject& object = engine.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<platform::UiRect>();
    rect.setAnchor(anchor);
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.size = size;
    return object;
}

// Edge to edge across the parent, `height` tall, against its top or bottom edge.
SceneObject& Strip(platform::Engine& engine, SceneObject& parent, std::string name, float edge,
                   float height) {
    SceneObject& object = engine.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<platform::UiRect>();
    rect.anchorMin = {0.0f, edge};
    rect.anchorMax = {1.0f, edge};
    rect.pivot = {0.5f, edge};
    rect.size = {0.0f, height};
    return object;
}

SceneObject& Fill(platform::Engine& engine, SceneObject& parent, std::string name, float inset = 0.0f) {
    SceneObject& object = engine.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<platform::UiRect>();
    rect.stretchToParent();
    rect.size = {-2.0f * inset, -2.0f * inset};
    return object;
}

// A decoration: drawn, but touches pass to whatever lies under it.
platform::UiImage& Picture(SceneObject& object, std::string picture) {
    auto& image = object.addComponent<platform::UiImage>(std::move(picture));
    image.catchesTouches = false;
    return image;
}

platform::UiImage& Plain(SceneObject& object, Color color, bool catchesTouches) {
    auto& image = object.addComponent<platform::UiImage>(color);
    image.catchesTouches = catchesTouches;
    return image;
}

platform::ObjectRef<platform::TextLabel> Text(SceneObject& object, float fontSize, Color color,
                                              platform::TextAlign align = platform::TextAlign::Centre,
                                              bool bold = false) {
    auto& label = object.addComponent<platform::TextLabel>();
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    label.bold = bold;
    return object.refTo(label);
}

// The handler runs on the HUD's controller; the button lives under the HUD, so the HUD outlives it.
void Press(SceneObject& object, SceneObject& hud, std::string name, void (UIGameManager::*handler)()) {
    object.addComponent<platform::Button>(std::move(name)).addOnClick([&hud, handler] {
        if (auto* controller = hud.getComponent<UIGameManager>()) (controller->*handler)();
    });
}

// A round icon button; answers its icon, whose position the tutorial and flying rewards may aim at.
SceneObject& IconButton(platform::Engine& engine, SceneObject& parent, SceneObject& hud, std::string name,
                        std::string icon, Vec2 anchor, Vec2 pivot, Vec2 position, float size,
                        void (UIGameManager::*handler)()) {
    SceneObject& button = Element(engine, parent, name, anchor, pivot, position, {size, size});
    Press(button, hud, std::move(name), handler);
    SceneObject& picture = Fill(engine, button, "Icon");
    Picture(picture, std::move(icon));
    return picture;
}

SceneObject& Badge(platform::Engine& engine, SceneObject& button) {
    SceneObject& badge =
        Element(engine, button, "Notice", kTopRight, kCentre, {-6.0f, -6.0f}, {18.0f, 18.0f});
    Plain(badge, kBadge, false);
    badge.setActive(false);
    return badge;
}

// A glow behind a button while its boost runs.
SceneObject& Glow(platform::Engine& engine, SceneObject& parent, std::string name, Vec2 anchor, Vec2 pivot,
                  Vec2 position, float size) {
    SceneObject& glow = Element(engine, parent, std::move(name), anchor, pivot, position, {size, size});
    Picture(glow, "fx_sunshine");
    glow.setActive(false);
    return glow;
}

// A balance in a dark chip: its icon, then its number; pressing it opens the currency's panel.
platform::ObjectRef<platform::TextLabel> Chip(platform::Engine& engine, SceneObject& parent, SceneObject& hud,
                                              std::string name, std::string icon, Vec2 position,
                                              void (UIGameManager::*handler)(), SceneObject*& iconObject) {
    SceneObject& chip = Element(engine, parent, name, kTopRight, kTopRight, position, {128.0f, 44.0f});
    Plain(chip, kChip, true);
    Press(chip, hud, std::move(name), handler);
    iconObject = &Element(engine, chip, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f}, {36.0f, 36.0f});
    Picture(*iconObject, std::move(icon));
    SceneObject& amount =
        Element(engine, chip, "Amount", {0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 0.0f}, {80.0f, 40.0f});
    return Text(amount, 26.0f, platform::kWhite, platform::TextAlign::Left, true);
}

void BuildTopBar(platform::Engine& engine, SceneObject& hud, HudParts& parts) {
    SceneObject& bar = Strip(engine, hud, "TopBar", 1.0f, kTopBarHeight);
    Plain(bar, kBar, true);

    SceneObject& coin = Element(engine, bar, "CoinIcon", kTopLeft, kTopLeft, {12.0f, -12.0f}, {44.0f, 44.0f});
    Picture(coin, "coin");
    SceneObject& coins = Element(engine, bar, "Coins", kTopLeft, kTopLeft, {62.0f, -8.0f}, {210.0f, 52.0f});
    parts._TextCoins = Text(coins, 38.0f, kGold, platform::TextAlign::Left, true);
    SceneObject& income =
        Element(engine, bar, "Income", kTopLeft, kTopLeft, {64.0f, -62.0f}, {190.0f, 30.0f});
    parts._TextProfitPerSec = Text(income, 22.0f, kMint, platform::TextAlign::Left);
    SceneObject& multiplier =
        Element(engine, bar, "FxX5Coins", kTopLeft, kTopLeft, {14.0f, -62.0f}, {40.0f, 40.0f});
    Picture(multiplier, "reward_x5_coins");
    multiplier.setActive(false);
    parts.FxX5Coins = multiplier.ref();

    SceneObject* diamond = nullptr;
    parts._TextDiamonds = Chip(engine, bar, hud, "hud.diamonds", "diamond", {-10.0f, -10.0f},
                               &UIGameManager::OpenDiamondsShop, diamond);
    parts.transform_diamonds = diamond->ref();
    parts._TransformHubDiamonds = diamond->ref();
    SceneObject* coca = nullptr;
    parts._TextCoca = Chip(engine, bar, hud, "hud.coca", "currency_coca", {-146.0f, -10.0f},
                           &UIGameManager::OpenTradeCoca, coca);
    parts._TransformHubCoca = coca->ref();

    SceneObject& track =
        Element(engine, bar, "ExpBar", kTopRight, kTopRight, {-10.0f, -68.0f}, {232.0f, 30.0f});
    Picture(track, "bar_back");
    SceneObject& fill = Fill(engine, track, "Fill", 3.0f);
    parts._LevelProcess = fill.refTo(Picture(fill, "bar_fill"));
    SceneObject& exp = Fill(engine, track, "Exp");
    parts._TextExp = Text(exp, 22.0f, platform::kWhite, platform::TextAlign::Centre, true);
    SceneObject& star =
        Element(engine, bar, "LevelStar", kTopRight, kTopRight, {-236.0f, -60.0f}, {48.0f, 48.0f});
    Picture(star, "star");
    SceneObject& level = Fill(engine, star, "Level");
    parts._TextLevel = Text(level, 22.0f, kInk, platform::TextAlign::Centre, true);
}

void BuildBuyButton(platform::Engine& engine, SceneObject& bar, SceneObject& hud, HudParts& parts) {
    SceneObject& buy =
        Element(engine, bar, "hud.buy", kBottomLeft, {0.5f, 0.0f}, {322.0f, 6.0f}, {124.0f, 108.0f});
    Picture(buy, "button_green");
    Press(buy, hud, "hud.buy", &UIGameManager::InteractBuyItems);
    SceneObject& box = Element(engine, buy, "Box", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -4.0f}, {64.0f, 64.0f});
    parts.transform_box = box.ref();
    parts.item_icon = box.refTo(Picture(box, "vehicle_01"));
    SceneObject& level = Element(engine, buy, "Level", kTopLeft, kTopLeft, {6.0f, -4.0f}, {30.0f, 30.0f});
    parts.item_level_buy = Text(level, 22.0f, platform::kWhite, platform::TextAlign::Left, true);
    SceneObject& cost =
        Element(engine, buy, "Price", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 10.0f}, {118.0f, 34.0f});
    parts.item_price_buy = Text(cost, 26.0f, platform::kWhite, platform::TextAlign::Centre, true);
}

void BuildBottomBar(platform::Engine& engine, SceneObject& hud, HudParts& parts) {
    SceneObject& bar = Strip(engine, hud, "BottomBar", 0.0f, kBottomBarHeight);
    Plain(bar, kBar, true);
    const float middle = (kBottomBarHeight - kIconButton) * 0.5f;
    const auto slot = [&](float centre) { return Vec2{centre, middle}; };

    SceneObject& shop = IconButton(engine, bar, hud, "hud.shop", "icon_shop", kBottomLeft, {0.5f, 0.0f},
                                   slot(kDeleteHouseRoom + 38.0f), kIconButton, &UIGameManager::OpenShop);
    parts.transform_shop_button = shop.ref();
    parts.transform_notice_shop = Badge(engine, *shop.parent()).ref();
    SceneObject& wheel =
        IconButton(engine, bar, hud, "hud.wheel", "icon_wheel", kBottomLeft, {0.5f, 0.0f},
                   slot(kDeleteHouseRoom + 116.0f), kIconButton, &UIGameManager::OpenWheelLucky);
    parts.transform_icon_lucky_wheel = wheel.ref();
    BuildBuyButton(engine, bar, hud, parts);
    IconButton(engine, bar, hud, "hud.missions", "icon_missions", kBottomLeft, {0.5f, 0.0f}, slot(422.0f),
               kIconButton, &UIGameManager::OpenMission);
    IconButton(engine, bar, hud, "hud.settings", "icon_settings", kBottomLeft, {0.5f, 0.0f}, slot(498.0f),
               kIconButton, &UIGameManager::OpenSettings);
}

// The boosts and upgrades down both sides, just above the bottom bar, clear of the board's columns.
void BuildSideButtons(platform::Engine& engine, SceneObject& hud, HudParts& parts) {
    const float low = kBottomBarHeight + 12.0f;
    const float high = low + kSideButton + 10.0f;
    parts.FxSpeedUp =
        Glow(engine, hud, "FxSpeedUp", kBottomRight, {1.0f, 0.0f}, {0.0f, high - 12.0f}, 84.0f).ref();
    SceneObject& speedUp = IconButton(engine, hud, hud, "hud.speed_up", "icon_speed_up", kBottomRight,
                                      {1.0f, 0.0f}, {-6.0f, high}, kSideButton, &UIGameManager::OpenSpeedUp);
    parts.transform_speed_up_button = speedUp.ref();
    parts.FxMultiCoins =
        Glow(engine, hud, "FxMultiCoins", kBottomRight, {1.0f, 0.0f}, {0.0f, low - 12.0f}, 84.0f).ref();
    IconButton(engine, hud, hud, "hud.more_cash", "icon_more_cash", kBottomRight, {1.0f, 0.0f}, {-6.0f, low},
               kSideButton, &UIGameManager::InteractMoreCash);

    SceneObject& equipment =
        IconButton(engine, hud, hud, "hud.equipment", "fx_level_up", kBottomLeft, {0.0f, 0.0f}, {6.0f, high},
                   kSideButton, &UIGameManager::OpenUpgradeShop);
    parts.transform_equipments_button = equipment.ref();
    parts.transform_notice_equipments = Badge(engine, *equipment.parent()).ref();
    IconButton(engine, hud, hud, "hud.boost", "reward_cash", kBottomLeft, {0.0f, 0.0f}, {6.0f, low},
               kSideButton, &UIGameManager::InteractBoostShop);
}

void BuildBanners(platform::Engine& engine, SceneObject& hud, HudParts& parts) {
    SceneObject& wave = Element(engine, hud, "NewWave", {0.5f, 0.76f}, kCentre, {}, {500.0f, 92.0f});
    Plain(wave, kBanner, false);
    SceneObject& waveText = Fill(engine, wave, "Title");
    parts.text_new_wave = Text(waveText, 40.0f, kGold, platform::TextAlign::Centre, true);
    parts.transform_new_wave = wave.ref();
    wave.setActive(false);

    SceneObject& lost = Element(engine, hud, "GameOver", {0.5f, 0.7f}, kCentre, {}, {520.0f, 230.0f});
    Plain(lost, kLostBanner, false);
    SceneObject& title =
        Element(engine, lost, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {500.0f, 56.0f});
    parts.text_game_over = Text(title, 38.0f, platform::kWhite, platform::TextAlign::Centre, true);
    SceneObject& description =
        Element(engine, lost, "Description", kCentre, kCentre, {0.0f, 12.0f}, {500.0f, 40.0f});
    parts.text_description_game_over = Text(description, 26.0f, kGold);
    SceneObject& tip =
        Element(engine, lost, "Tip", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f}, {500.0f, 30.0f});
    parts.text_description_tips_game = Text(tip, 22.0f, kMist);
    SceneObject& rest =
        Element(engine, tip, "TipRest", {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -2.0f}, {500.0f, 30.0f});
    parts.text_description_tips_game_rest = Text(rest, 22.0f, kMist);
    parts.transform_game_over = lost.ref();
    lost.setActive(false);
}

}  // namespace

UIGameManager& BuildHud(platform::Engine& engine, SceneObject* parent) {
    SceneObject& hud = engine.createObject("UIGameManager", parent);
    hud.addComponent<platform::UiRect>().stretchToParent();
    HudParts parts;
    BuildTopBar(engine, hud, parts);
    BuildBottomBar(engine, hud, parts);
    BuildSideButtons(engine, hud, parts);
    BuildBanners(engine, hud, parts);
    return hud.addComponent<UIGameManager>(std::move(parts));
}

}  // namespace convoy
