/*
 * Builds the HUD's object tree and collects references to the pieces that change during play in
 * one HudParts. BuildHud creates the root and passes it with the parts through the builders for
 * the top bar, wave progress, bottom bar, side buttons and banners. Buttons are wired to
 * UIGameManager handlers on the root before that component exists there; it is added last, because
 * it takes over the finished parts. Positions are offsets from an anchor on the parent, with
 * negative y pointing down, and several are worked out from the heights of the two bars.
 */
#include "ui/hud_layout.h"

#include <string>
#include <utility>

#include "ads/banner_overlay.h"
#include "core/panel_layout.h"
#include "platform/engine.h"
#include "platform/render/geometry.h"
#include "platform/ui/ui_rect.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;

constexpr Color kBar{16, 22, 34, 225};
constexpr Color kChip{0, 0, 0, 110};
constexpr Color kMint{124, 232, 160, 255};
constexpr Color kBadge{232, 56, 64, 255};
constexpr Color kBanner{12, 16, 26, 215};
constexpr Color kLostBanner{58, 14, 22, 230};
constexpr Color kMist{206, 212, 222, 255};
constexpr Color kWaveFill{200, 64, 56, 200};

// The board's delete house sits in the bottom-left corner; the bottom bar's buttons start right of it.
constexpr float kDeleteHouseRoom = 108.0f;
// The wave progress chip hangs below this height too, so it follows a change here.
constexpr float kTopBarHeight = 112.0f;
// The side buttons are stacked on top of this height, and the bar's icons are centred in it.
constexpr float kBottomBarHeight = 96.0f;
constexpr float kIconButton = 72.0f;
constexpr float kSideButton = 60.0f;

// A round icon button; answers its icon, whose position the tutorial and flying rewards may aim at.
SceneObject& IconButton(SceneObject& parent, SceneObject& hud, std::string name, std::string icon,
                        Vec2 anchor, Vec2 pivot, Vec2 position, float size,
                        void (UIGameManager::*handler)()) {
    // Element gets a copy of the name, because Pressable takes the string over on the next line.
    SceneObject& button = Element(parent, name, anchor, pivot, position, {size, size});
    Pressable(button, std::move(name), hud, handler);
    SceneObject& picture = Cover(button, "Icon");
    Picture(picture, std::move(icon));
    // Callers get the icon, not the button; they reach the button through the icon's parent, as
    // the badges do.
    return picture;
}

SceneObject& Badge(SceneObject& button) {
    // The dot's centre lies 6 in from the button's top right corner, so with a radius of 9 it
    // sticks out by 3. It starts hidden.
    SceneObject& badge = Element(button, "Notice", kTopRight, kCentre, {-6.0f, -6.0f}, {18.0f, 18.0f});
    Plain(badge, kBadge, false);
    badge.setActive(false);
    return badge;
}

// A glow behind a button while its boost runs.
SceneObject& Glow(SceneObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, float size) {
    SceneObject& glow = Element(parent, std::move(name), anchor, pivot, position, {size, size});
    Picture(glow, "fx_sunshine");
    glow.setActive(false);
    return glow;
}

// A balance in a dark chip: its icon, then its number; pressing it opens the currency's panel.
platform::ObjectRef<platform::TextLabel> Chip(SceneObject& parent, SceneObject& hud, std::string name,
                                              std::string icon, Vec2 position,
                                              void (UIGameManager::*handler)(), SceneObject*& iconObject) {
    SceneObject& chip = Element(parent, name, kTopRight, kTopRight, position, {128.0f, 44.0f});
    Plain(chip, kChip, true);
    Pressable(chip, std::move(name), hud, handler);
    // Hands the icon back through the reference parameter, since the return value is the number's
    // label. The icon ends at 4 + 36 = 40 and the number starts at 44.
    iconObject = &Element(chip, "Icon", kLeft, kLeft, {4.0f, 0.0f}, {36.0f, 36.0f});
    Picture(*iconObject, std::move(icon));
    SceneObject& amount = Element(chip, "Amount", kLeft, kLeft, {44.0f, 0.0f}, {80.0f, 40.0f});
    return amount.refTo(Text(amount, 26.0f, platform::kWhite, true, platform::TextAlign::Left));
}

void BuildTopBar(SceneObject& hud, HudParts& parts) {
    SceneObject& bar = Strip(hud, "TopBar", 1.0f, kTopBarHeight);
    Plain(bar, kBar, true);

    SceneObject& coin = Element(bar, "CoinIcon", kTopLeft, kTopLeft, {12.0f, -12.0f}, {44.0f, 44.0f});
    Picture(coin, "coin");
    SceneObject& coins = Element(bar, "Coins", kTopLeft, kTopLeft, {62.0f, -8.0f}, {210.0f, 52.0f});
    parts._TextCoins = coins.refTo(Text(coins, 38.0f, kGold, true, platform::TextAlign::Left));
    SceneObject& income = Element(bar, "Income", kTopLeft, kTopLeft, {64.0f, -62.0f}, {190.0f, 30.0f});
    parts._TextProfitPerSec = income.refTo(Text(income, 22.0f, kMint, false, platform::TextAlign::Left));
    // Covers 14 to 54 from the left, clear of the income text that starts at 64, so showing it
    // moves nothing.
    SceneObject& multiplier = Element(bar, "FxX5Coins", kTopLeft, kTopLeft, {14.0f, -62.0f}, {40.0f, 40.0f});
    Picture(multiplier, "reward_x5_coins");
    multiplier.setActive(false);
    parts.FxX5Coins = multiplier.ref();

    SceneObject* diamond = nullptr;
    parts._TextDiamonds = Chip(bar, hud, "hud.diamonds", "diamond", {-10.0f, -10.0f},
                               &UIGameManager::OpenDiamondsShop, diamond);
    // Two parts refer to the same icon; HudBalances shakes it through transform_diamonds when
    // diamonds arrive.
    parts.transform_diamonds = diamond->ref();
    parts._TransformHubDiamonds = diamond->ref();
    SceneObject* coca = nullptr;
    // The diamonds chip covers 10 to 138 from the right edge, so an offset of 146 leaves a gap of
    // 8 between the two chips.
    parts._TextCoca =
        Chip(bar, hud, "hud.coca", "currency_coca", {-146.0f, -10.0f}, &UIGameManager::OpenTradeCoca, coca);
    parts._TransformHubCoca = coca->ref();

    SceneObject& track = Element(bar, "ExpBar", kTopRight, kTopRight, {-10.0f, -68.0f}, {232.0f, 30.0f});
    Picture(track, "bar_back");
    SceneObject& fill = Cover(track, "Fill", 3.0f);
    // HudBalances sets how much of this image shows, as a share from 0 to 1.
    parts._LevelProcess = fill.refTo(Picture(fill, "bar_fill"));
    SceneObject& exp = Cover(track, "Exp");
    parts._TextExp = exp.refTo(Text(exp, 22.0f, platform::kWhite, true));
    // The star covers 236 to 284 from the right edge and the bar reaches 242, so the star overlaps
    // the bar's left end by 6.
    SceneObject& star = Element(bar, "LevelStar", kTopRight, kTopRight, {-236.0f, -60.0f}, {48.0f, 48.0f});
    Picture(star, "star");
    SceneObject& level = Cover(star, "Level");
    parts._TextLevel = level.refTo(Text(level, 22.0f, kStarInk, true));
}

// The round under the middle of the top bar, over a bar that fills as its waves are beaten.
void BuildWaveProgress(SceneObject& hud, HudParts& parts) {
    SceneObject& chip =
        Element(hud, "WaveProgress", kTop, kTop, {0.0f, -(kTopBarHeight + 4.0f)}, {150.0f, 28.0f});
    Plain(chip, kChip, false);
    SceneObject& fill = Cover(chip, "Fill", 2.0f);
    parts.bar_wave_progress = fill.refTo(Plain(fill, kWaveFill, false));
    // The bar starts empty; HudBanners::UpdateWaveProgress fills it.
    parts.bar_wave_progress->setFillAmount(0.0f);
    SceneObject& text = Cover(chip, "Round");
    parts.text_wave = text.refTo(Text(text, 20.0f, platform::kWhite, true));
}

void BuildBuyButton(SceneObject& bar, SceneObject& hud, HudParts& parts) {
    // 322 is the button's centre, so it covers 260 to 384. Standing 6 above the bar's base and 108
    // tall, it rises 18 above the bar's 96.
    SceneObject& buy = Element(bar, "hud.buy", kBottomLeft, kBottom, {322.0f, 6.0f}, {124.0f, 108.0f});
    Picture(buy, "button_green");
    Pressable(buy, "hud.buy", hud, &UIGameManager::InteractBuyItems);
    SceneObject& box = Element(buy, "Box", kTop, kTop, {0.0f, -4.0f}, {64.0f, 64.0f});
    // The box is kept twice: as an object, and below as the image whose picture can be changed.
    parts.transform_box = box.ref();
    parts.item_icon = box.refTo(Picture(box, "vehicle_01"));
    SceneObject& level = Element(buy, "Level", kTopLeft, kTopLeft, {6.0f, -4.0f}, {30.0f, 30.0f});
    parts.item_level_buy = level.refTo(Text(level, 22.0f, platform::kWhite, true, platform::TextAlign::Left));
    SceneObject& cost = Element(buy, "Price", kBottom, kBottom, {0.0f, 10.0f}, {118.0f, 34.0f});
    parts.item_price_buy = cost.refTo(Text(cost, 26.0f, platform::kWhite, true));
}

// The banner ad takes the bottom edge of the screen; the bottom row stands on top of it, so no ad ever
// hides a button.
float BottomBarBase() { return BannerOverlay::BannerHeight(); }

void BuildBottomBar(SceneObject& hud, HudParts& parts) {
    SceneObject& bar = Strip(hud, "BottomBar", 0.0f, kBottomBarHeight);
    // Strip sets the bar against the screen's bottom edge; this lifts it by the banner's height.
    // What is inside moves along, being placed relative to the bar.
    bar.getComponent<platform::UiRect>()->anchoredPosition = {0.0f, BottomBarBase()};
    Plain(bar, kBar, true);
    // (96 - 72) / 2 = 12 of room below each icon button.
    const float middle = (kBottomBarHeight - kIconButton) * 0.5f;
    const auto slot = [&](float centre) { return Vec2{centre, middle}; };

    // The slot gives the button's centre: 108 + 38 = 146, so a button 72 wide starts at 110, just
    // right of the delete house.
    SceneObject& shop = IconButton(bar, hud, "hud.shop", "icon_shop", kBottomLeft, kBottom,
                                   slot(kDeleteHouseRoom + 38.0f), kIconButton, &UIGameManager::OpenShop);
    parts.transform_shop_button = shop.ref();
    // IconButton returned the icon, so its parent is the button that carries the badge.
    parts.transform_notice_shop = Badge(*shop.parent()).ref();
    SceneObject& wheel =
        IconButton(bar, hud, "hud.wheel", "icon_wheel", kBottomLeft, kBottom, slot(kDeleteHouseRoom + 116.0f),
                   kIconButton, &UIGameManager::OpenWheelLucky);
    parts.transform_icon_lucky_wheel = wheel.ref();
    BuildBuyButton(bar, hud, parts);
    // Centres at 422 and 498 keep these two right of the buy button, which ends at 384: they start
    // at 386 and 462.
    IconButton(bar, hud, "hud.missions", "icon_missions", kBottomLeft, kBottom, slot(422.0f), kIconButton,
               &UIGameManager::OpenMission);
    IconButton(bar, hud, "hud.settings", "icon_settings", kBottomLeft, kBottom, slot(498.0f), kIconButton,
               &UIGameManager::OpenSettings);
}

// The boosts and upgrades down both sides, just above the bottom bar, clear of the board's columns.
void BuildSideButtons(SceneObject& hud, HudParts& parts) {
    // These buttons hang on the HUD itself, not on the bottom bar, so the banner's height has to
    // be added here again. The upper row starts 60 + 10 = 70 above the lower one.
    const float low = BottomBarBase() + kBottomBarHeight + 12.0f;
    const float high = low + kSideButton + 10.0f;
    // Created before its button so that it lies behind it. Starting 12 lower and being 84 tall
    // against 60 puts both centres at the same height, high + 30.
    parts.FxSpeedUp = Glow(hud, "FxSpeedUp", kBottomRight, kBottomRight, {0.0f, high - 12.0f}, 84.0f).ref();
    SceneObject& speedUp = IconButton(hud, hud, "hud.speed_up", "icon_speed_up", kBottomRight, kBottomRight,
                                      {-6.0f, high}, kSideButton, &UIGameManager::OpenSpeedUp);
    parts.transform_speed_up_button = speedUp.ref();
    // Sits in the lower row, behind the "hud.more_cash" button created next.
    parts.FxMultiCoins =
        Glow(hud, "FxMultiCoins", kBottomRight, kBottomRight, {0.0f, low - 12.0f}, 84.0f).ref();
    IconButton(hud, hud, "hud.more_cash", "icon_more_cash", kBottomRight, kBottomRight, {-6.0f, low},
               kSideButton, &UIGameManager::InteractMoreCash);

    SceneObject& equipment = IconButton(hud, hud, "hud.equipment", "fx_level_up", kBottomLeft, kBottomLeft,
                                        {6.0f, high}, kSideButton, &UIGameManager::OpenUpgradeShop);
    parts.transform_equipments_button = equipment.ref();
    // The badge goes on the button, again through the icon's parent.
    parts.transform_notice_equipments = Badge(*equipment.parent()).ref();
    IconButton(hud, hud, "hud.boost", "reward_cash", kBottomLeft, kBottomLeft, {6.0f, low}, kSideButton,
               &UIGameManager::InteractBoostShop);
}

void BuildBanners(SceneObject& hud, HudParts& parts) {
    // The anchor is a share of the HUD's height, so the banner is centred at 76% of it whatever
    // the screen's size.
    SceneObject& wave = Element(hud, "NewWave", {0.5f, 0.76f}, kCentre, {}, {500.0f, 92.0f});
    Plain(wave, kBanner, false);
    SceneObject& waveText = Cover(wave, "Title");
    parts.text_new_wave = waveText.refTo(Text(waveText, 40.0f, kGold, true));
    parts.transform_new_wave = wave.ref();
    // Both banners start hidden; the HudBanners routines switch them on and off.
    wave.setActive(false);

    SceneObject& lost = Element(hud, "GameOver", {0.5f, 0.7f}, kCentre, {}, {520.0f, 230.0f});
    Plain(lost, kLostBanner, false);
    SceneObject& title = Element(lost, "Title", kTop, kTop, {0.0f, -14.0f}, {500.0f, 56.0f});
    parts.text_game_over = title.refTo(Text(title, 38.0f, platform::kWhite, true));
    SceneObject& description = Element(lost, "Description", kCentre, kCentre, {0.0f, 12.0f}, {500.0f, 40.0f});
    parts.text_description_game_over = description.refTo(Text(description, 26.0f, kGold));
    SceneObject& tip = Element(lost, "Tip", kBottom, kBottom, {0.0f, 48.0f}, {500.0f, 30.0f});
    parts.text_description_tips_game = tip.refTo(Text(tip, 22.0f, kMist));
    // Hangs from the tip's lower edge as its child. HudBanners switches and scales the tip alone,
    // so the second line depends on this parent to appear along with the first.
    SceneObject& rest = Element(tip, "TipRest", kBottom, kTop, {0.0f, -2.0f}, {500.0f, 30.0f});
    parts.text_description_tips_game_rest = rest.refTo(Text(rest, 22.0f, kMist));
    parts.transform_game_over = lost.ref();
    lost.setActive(false);
}

}  // namespace

UIGameManager& BuildHud(platform::Engine& engine, SceneObject* parent) {
    SceneObject& hud = engine.createObject("UIGameManager", parent);
    hud.addComponent<platform::UiRect>().stretchToParent();
    HudParts parts;
    BuildTopBar(hud, parts);
    BuildWaveProgress(hud, parts);
    BuildBottomBar(hud, parts);
    BuildSideButtons(hud, parts);
    BuildBanners(hud, parts);
    // The parts are moved into the component, so builders that fill them have to run before this
    // line.
    return hud.addComponent<UIGameManager>(std::move(parts));
}

}  // namespace convoy
