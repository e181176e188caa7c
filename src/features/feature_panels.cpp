/*
 * Builds the offline earnings dialog, the two boost panels, the time-jump panel and the countdown
 * on a HUD button. Each panel builder makes a modal window, fills a parts struct or a list of
 * views with references to what it creates, and ends by moving these into a component on the root.
 * The component sits on the root and not on the veil it is given, so hiding the veil does not
 * switch off the object that carries the component. Positions are fixed numbers that depend on
 * each other, so moving one element usually means checking its neighbours.
 */
#include "features/feature_panels.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/panel_layout.h"
#include "features/boost_manager.h"
#include "features/feature_layout.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using namespace platform::layout;
using namespace feature_layout;
using platform::SceneObject;
using platform::Vec2;

constexpr platform::Color kInk = panel_layout::kPanelInk;
constexpr platform::Color kGold = panel_layout::kGold;
constexpr platform::Color kBadge{20, 26, 36, 220};
constexpr float kInner = 400.0f;

// The time left over a bar, as both boost panels show it.
void AddTimeBar(SceneObject& face, float y, BoostPanelParts& parts) {
    // The track is 360 wide, and the fill lies inside it with a margin of 3 so that the back shows
    // as a frame. The time text is added after the fill, as a separate child of the track.
    SceneObject& track = Element(face, "TimeBar", kTop, kCentre, {0.0f, y}, {kInner - 40.0f, 40.0f});
    Picture(track, "bar_back");
    SceneObject& fill = Cover(track, "Fill", 3.0f);
    parts.timeBar = fill.refTo(Picture(fill, "bar_fill"));
    SceneObject& time = Cover(track, "Time");
    parts.timeText = time.refTo(Text(time, 26.0f, platform::kWhite, true));
}

// A boost panel: title, what it does, its time, what one purchase adds, and its buttons.
UIBoostPanel& BuildBoostPanel(SceneObject& root, const std::string& prefix, const std::string& icon,
                              bool withDiamonds) {
    const Window window = ModalWindow(root, "Panel", {460.0f, 500.0f});
    SceneObject& face = *window.face;
    BoostPanelParts parts;
    // The hub is the veil, the parent of the window, so one switch covers both.
    parts.hub = window.veil->ref();
    parts.title = Line(face, "Title", -56.0f, 340.0f, 38.0f, kGold);
    Picture(Element(face, "Icon", kTop, kCentre, {0.0f, -140.0f}, {96.0f, 96.0f}), icon);
    parts.description = Lines(face, "Description", -218.0f, kInner, 2, 22.0f, kInk);
    AddTimeBar(face, -286.0f, parts);
    parts.offer = Line(face, "Offer", -340.0f, kInner, 22.0f, kInk);
    const float buttonY = -420.0f;
    const Vec2 half{190.0f, 76.0f};
    // Two buttons of 190 centred at -100 and 100 leave a gap of 10 between them; without the
    // diamond offer a single button of 300 takes the middle.
    const WideButton video = AddWideButton(face, prefix + ".video", "button_green", "currency_ads",
                                           {withDiamonds ? -100.0f : 0.0f, buttonY},
                                           withDiamonds ? half : Vec2{300.0f, 76.0f}, false);
    parts.videoButton = video.button;
    parts.videoGroup = video.group;
    parts.videoLabel = video.top;
    // Without diamonds the two diamond parts keep their initial state, so the panel component has
    // to work without them.
    if (withDiamonds) {
        const WideButton diamonds = AddWideButton(face, prefix + ".diamonds", "button_blue", "diamond",
                                                  {100.0f, buttonY}, half, false);
        parts.diamondButton = diamonds.button;
        parts.diamondPrice = diamonds.top;
    }
    parts.closeButton = AddCloseButton(face, prefix + ".close");
    return root.addComponent<UIBoostPanel>(std::move(parts));
}

// One time-jump offer: its picture, what it is and what it pays, and its price on the buy button.
BoostOfferView AddOfferRow(SceneObject& face, const BoostData::BoostProperty& record, float y) {
    // The row is 420 wide and 92 high. As rows are placed 104 apart, 12 remain free between
    // neighbours.
    SceneObject& row = Element(face, std::string(BoostData::Name(record.time_jump_id)), kTop, kCentre,
                               {0.0f, y}, {kInner + 20.0f, 92.0f});
    Plain(row, {255, 255, 255, 90}, false);
    BoostOfferView view;
    SceneObject& icon = Element(row, "Icon", kLeft, kCentre, {44.0f, 0.0f}, {64.0f, 64.0f});
    view.icon = icon.refTo(Picture(icon, record.icon));
    // Measured from the row's left edge, the icon covers 12 to 76, the two texts 88 to 278 and the
    // buy button 300 to 420. Widening the texts by more than 22 would run them under the button.
    SceneObject& what = Element(row, "Jump", kLeft, kLeft, {88.0f, 18.0f}, {190.0f, 30.0f});
    view.description_jump_time = what.refTo(Text(what, 20.0f, kInk, true, platform::TextAlign::Left));
    SceneObject& value = Element(row, "Value", kLeft, kLeft, {88.0f, -18.0f}, {190.0f, 30.0f});
    view.description_value_coins = value.refTo(Text(value, 22.0f, kInk, true, platform::TextAlign::Left));
    // AddWideButton measures from the parent's top, so -46, half of the row's 92, centres the
    // button vertically. The record's name goes into the button's name, which keeps the buttons of
    // different offers apart.
    const WideButton buy = AddWideButton(row, "timejump." + std::string(BoostData::Name(record.time_jump_id)),
                                         "button_blue", "diamond", {150.0f, -46.0f}, {120.0f, 64.0f}, false);
    view.button_buy = buy.button;
    view.label_price_buy = buy.top;
    return view;
}

}  // namespace

UIOfflineManager& BuildOfflineDialog(SceneObject& root) {
    const Window window = ModalWindow(root, "Dialog", {460.0f, 620.0f});
    SceneObject& face = *window.face;
    OfflineDialogParts parts;
    // As in the boost panels, the component gets the veil as the object to show and hide.
    parts._TransformBonusHud = window.veil->ref();
    parts._LabelOfflineEarning = Line(face, "Title", -56.0f, 400.0f, 38.0f, kGold);
    parts._LabelEarned = Lines(face, "Earned", -122.0f, kInner, 2, 22.0f, kInk);
    SceneObject& sum = Element(face, "Revenue", kTop, kCentre, {0.0f, -196.0f}, {kInner, 64.0f});
    SceneObject& coin = Element(sum, "Coin", kLeft, kCentre, {60.0f, 0.0f}, {56.0f, 56.0f});
    Picture(coin, "coin");
    parts._IconReward = coin.ref();
    SceneObject& amount = Element(sum, "Amount", kCentre, kCentre, {30.0f, 0.0f}, {300.0f, 60.0f});
    parts._TextRevenue = amount.refTo(Text(amount, 44.0f, kGold, true));
    parts._DescriptionTimeGoAway = Line(face, "TimeAway", -250.0f, kInner, 20.0f, kInk);

    // The three buttons are stacked from the top of the 620 high window: video covers 290 to 374,
    // diamonds 386 to 470 and the smaller collect button 498 to 570.
    const Vec2 wide{380.0f, 84.0f};
    const WideButton video =
        AddWideButton(face, "offline.video", "button_green", "currency_ads", {0.0f, -332.0f}, wide, true);
    parts._WatchAds = video.button;
    parts._GroupWatchAds = video.group;
    parts._DescriptionGetRevenueFromAds = video.top;
    parts._TextRevenueWatchAds = video.bottom;
    const WideButton diamonds =
        AddWideButton(face, "offline.diamonds", "button_blue", "diamond", {0.0f, -428.0f}, wide, true);
    parts._UseDiamonds = diamonds.button;
    parts._DescriptionGetRevenueFromDiamonds = diamonds.top;
    parts._TextRevenueBuyDiamond = diamonds.bottom;
    // The diamond price sits on the diamond icon.
    SceneObject& price =
        Element(diamonds.button->sceneObject(), "Price", kLeft, kCentre, {32.0f, -26.0f}, {36.0f, 22.0f});
    // The tag is a child of the diamond button, so it moves with it. Its x of 32 equals the icon
    // centre that AddWideButton computes, 56 / 2 + 4; a change of the icon room there has to be
    // repeated here.
    Plain(price, kBadge, false);
    parts._LabelDiamondLost = price.refTo(Text(price, 16.0f, platform::kWhite, true));
    const WideButton collect = AddWideButton(face, "offline.collect", "button_orange", "coin",
                                             {0.0f, -534.0f}, {240.0f, 72.0f}, false);
    parts._Collect = collect.button;
    parts._LabelCollect = collect.top;
    return root.addComponent<UIOfflineManager>(std::move(parts));
}

UIBoostPanel& BuildSpeedUpPanel(SceneObject& root) {
    return BuildBoostPanel(root, "speedup", "icon_speed_up", true);
}

UIBoostPanel& BuildMoreCashPanel(SceneObject& root) {
    return BuildBoostPanel(root, "morecash", "icon_more_cash", false);
}

BoostManager& BuildTimeJumpPanel(SceneObject& root, BoostData data) {
    // The window grows by 104 for each offer. With 3 offers it is 532 high, and the last row,
    // centred at -418, ends at 464, which leaves 68 below it; that margin is the same for any
    // number of rows.
    const float rows = static_cast<float>(data.GetSize());
    const Window window = ModalWindow(root, "Panel", {470.0f, 220.0f + rows * 104.0f});
    SceneObject& face = *window.face;
    auto title = Line(face, "Title", -52.0f, 340.0f, 38.0f, kGold);
    auto description = Lines(face, "Description", -116.0f, kInner, 2, 20.0f, kInk);
    std::vector<BoostOfferView> offers;
    offers.reserve(static_cast<std::size_t>(data.GetSize()));
    // The views are added in table order, so the view at index i belongs to GetBoost(i).
    for (int i = 0; i < data.GetSize(); ++i)
        offers.push_back(AddOfferRow(face, data.GetBoost(i), -210.0f - static_cast<float>(i) * 104.0f));
    auto close = AddCloseButton(face, "timejump.close");
    // The table is moved into the manager only now, because the window height and the rows above
    // are still read from it.
    auto& manager = root.addComponent<BoostManager>(std::move(data), window.veil->ref(), std::move(offers),
                                                    std::move(close));
    // The title and the description are not constructor arguments, so they are handed over once
    // the manager exists.
    manager.SetHeader(title, description);
    return manager;
}

UIBoostHub* AttachBoostHub(platform::Engine& engine, std::string_view buttonName) {
    for (platform::Button* button : engine.findObjectsOfType<platform::Button>()) {
        // The first button with the name gets the countdown, and the search ends there.
        if (button->name() != buttonName) continue;
        SceneObject& on = button->sceneObject();
        SceneObject& time = Element(on, "TimeProcess", kBottom, kCentre, {0.0f, 2.0f}, {68.0f, 24.0f});
        Plain(time, kBadge, false);
        SceneObject& text = Cover(time, "Time");
        auto label = text.refTo(Text(text, 16.0f, platform::kWhite, true));
        // The badge starts hidden. The hub component goes on the button itself, so it is not
        // switched off along with the badge.
        time.setActive(false);
        return &on.addComponent<UIBoostHub>(time.ref(), label);
    }
    return nullptr;
}

}  // namespace convoy
