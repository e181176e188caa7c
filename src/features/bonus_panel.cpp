#include "features/bonus_panel.h"

#include <string>

#include "core/panel_layout.h"
#include "features/feature_layout.h"
#include "platform/ui/ui_layout.h"
#include "ui/fx_moving.h"

namespace convoy {
namespace {

using namespace platform::layout;
using namespace feature_layout;
using platform::SceneObject;

// The balloon flies across the upper part of the road, above the parking lot, edge to edge with balloon and
// prize label whole on the screen, each crossing at its own height; a unit of its flight is a world unit.
constexpr platform::Vec2 kFlightLine{0.5f, 0.7f};
// The game camera shows 16 world units down the 960 rows.
constexpr float kPixelsPerWorldUnit = 60.0f;
constexpr FxMoving::Path kFlight{
    {-3.3f, 0.0f, 0.0f}, {3.3f, 0.0f, 0.0f}, {0.0f, 0.45f, 0.0f}, {0.0f, 0.45f, 0.0f}, kPixelsPerWorldUnit};
constexpr platform::Vec2 kBalloon{96.0f, 128.0f};
constexpr platform::Color kBadge{20, 26, 36, 200};

void AddBalloon(SceneObject& root, BonusBalloonParts& parts) {
    SceneObject& sky = Cover(root, "Sky");
    SceneObject& balloon = Element(sky, "bonus.take", kFlightLine, kCentre, {}, kBalloon);
    Picture(balloon, "balloon", true);
    balloon.addComponent<FxMoving>(kFlight);
    parts.transform_bonus_coins = balloon.refTo(*balloon.getComponent<platform::UiRect>());
    parts.balloonButton = balloon.refTo(balloon.addComponent<platform::Button>("bonus.take"));
    SceneObject& icon = Element(balloon, "Currency", kTop, kCentre, {0.0f, -40.0f}, {40.0f, 40.0f});
    parts.icon_currency = icon.refTo(Picture(icon, std::string()));
    SceneObject& value = Element(balloon, "Value", kBottom, kTop, {0.0f, 0.0f}, {120.0f, 30.0f});
    Plain(value, kBadge, false);
    SceneObject& text = Cover(value, "Text");
    parts.label_value_get = text.refTo(Text(text, 20.0f, panel_layout::kGold, true));
}

void AddDialog(SceneObject& root, BonusBalloonParts& parts) {
    const Window window = ModalWindow(root, "Dialog", {420.0f, 500.0f});
    SceneObject& face = *window.face;
    parts.transform_hub_reward = window.veil->ref();
    parts.label_bonus_reward = Line(face, "Title", -56.0f, 300.0f, 34.0f, panel_layout::kGold);
    parts.description_watch_ads =
        Lines(face, "Description", -118.0f, 360.0f, 2, 22.0f, panel_layout::kPanelInk);
    SceneObject& prize = Element(face, "Prize", kTop, kCentre, {0.0f, -230.0f}, {120.0f, 120.0f});
    parts.icon_reward = prize.refTo(Picture(prize, std::string()));
    SceneObject& amount = Element(face, "Amount", kTop, kCentre, {0.0f, -320.0f}, {220.0f, 50.0f});
    // The currency stands just left of the middle and the amount starts just right of it, so a short
    // amount sits by its icon instead of across an empty gap.
    SceneObject& currency = Element(amount, "Currency", kCentre, kCentre, {-34.0f, 0.0f}, {44.0f, 44.0f});
    parts.icon_currency_ui = currency.refTo(Picture(currency, std::string()));
    SceneObject& value = Element(amount, "Value", kCentre, kCentre, {76.0f, 0.0f}, {160.0f, 50.0f});
    parts.dialogValue = value.refTo(Text(value, 36.0f, panel_layout::kGold, true, platform::TextAlign::Left));
    const WideButton video = AddWideButton(face, "bonus.video", "button_green", "currency_ads",
                                           {0.0f, -410.0f}, {300.0f, 76.0f}, false);
    parts.videoButton = video.button;
    parts.videoLabel = video.top;
    parts.closeButton = AddCloseButton(face, "bonus.close");
}

}  // namespace

BonusManager& BuildBonusBalloon(SceneObject& root, BonusData data) {
    BonusBalloonParts parts;
    AddBalloon(root, parts);
    AddDialog(root, parts);
    auto& view = root.addComponent<UIBonusBalloon>(std::move(parts));
    return root.addComponent<BonusManager>(std::move(data), root.refTo(view));
}

}  // namespace convoy
