/*
 * Builds the quest panel, the templates for its rows and prizes, and the badge on the HUD.
 * BuildMissionPanel collects references to the pieces it makes and hands them to the
 * UIMissionManager it adds to `root`. The templates work without such a list: their parts carry
 * the names in mission_parts, and MissionItems and MissionRewardView find them by name, so a part
 * must be made under the name its component searches for. AttachMissionBadge adds to a button that
 * already exists.
 */
#include "features/mission_layout.h"

#include <string>

#include "core/panel_layout.h"
#include "features/feature_layout.h"
#include "features/mission_items.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using namespace platform::layout;
using namespace feature_layout;
using panel_layout::kGold;
using panel_layout::kPanelInk;
using platform::SceneObject;
using platform::Vec2;

constexpr platform::Color kRowShade{255, 255, 255, 90};
constexpr platform::Color kBadge{224, 73, 62, 255};
const std::string kBadgeMark = "!";
constexpr float kInner = 420.0f;
// Eight units lower than the pitch, which leaves a gap of 8 between neighbouring rows.
constexpr Vec2 kRow{kInner + 16.0f, UIMissionManager::RowPitch - 8.0f};
constexpr Vec2 kReward{64.0f, 30.0f};
constexpr float kListTop = -96.0f;
// The window's height beyond its rows. The panel component gets the same number as `fixedRoom`.
constexpr float kWindowRoom = 150.0f;
// The empty notice under the list's top: its two lines, what the countdown counts to, and the countdown.
constexpr float kNoticeTop = -20.0f;
// Measured from the list's top; with `kListTop` added, -110 becomes -206 in the window.
constexpr float kWillBackY = -110.0f;
constexpr float kCountdownY = -150.0f;
constexpr float kCountdownSize = 34.0f;
constexpr float kNoticeHeight = -kCountdownY + kCountdownSize * 1.5f / 2.0f;

// A pooled template: a box of `size` hung by its `anchor` point from the same point of its container.
SceneObject& MakeTemplate(platform::Engine& engine, const char* name, Vec2 anchor, Vec2 size) {
    SceneObject& made = engine.createTemplate(name);
    auto& rect = made.addComponent<platform::UiRect>();
    rect.setAnchor(anchor);
    rect.pivot = anchor;
    rect.size = size;
    return made;
}

}  // namespace

UIMissionManager& BuildMissionPanel(SceneObject& root, int rows) {
    // A count of 0 or less still gets the height of one row.
    const float listHeight = UIMissionManager::RowPitch * static_cast<float>(rows > 0 ? rows : 1);
    const Window window = ModalWindow(root, "Panel", {470.0f, kWindowRoom + listHeight});
    SceneObject& face = *window.face;
    MissionPanelParts parts;
    parts._TransformHub = window.veil->ref();
    parts.label_daily_quest = Line(face, "Title", -52.0f, 340.0f, 36.0f, kGold);
    SceneObject& list = Element(face, "DailyMissions", kTop, kTop, {0.0f, kListTop}, {kRow.x, listHeight});
    parts._TransformViewDailyMission = list.ref();
    // The notice lines share the list's area but are children of the face, so showing or hiding
    // the list does not affect them.
    parts._OutOfDailyQuest =
        Lines(face, "OutOfDailyQuest", kListTop + kNoticeTop, kInner, 2, 24.0f, kPanelInk);
    parts.willBack = Line(face, "WillBack", kListTop + kWillBackY, kInner, 22.0f, kPanelInk);
    parts._TextTimeDailyReset =
        Line(face, "TimeDailyReset", kListTop + kCountdownY, kInner, kCountdownSize, kGold);
    parts.close = AddCloseButton(face, "missions.close");
    parts.window = face.refTo(*face.getComponent<platform::UiRect>());
    parts.fixedRoom = kWindowRoom;
    parts.noticeHeight = kNoticeHeight;
    return root.addComponent<UIMissionManager>(std::move(parts));
}

SceneObject& MakeMissionRowTemplate(platform::Engine& engine) {
    SceneObject& row = MakeTemplate(engine, "MissionItem", kTop, kRow);
    Plain(row, kRowShade, false);

    Picture(Element(row, std::string(mission_parts::Icon), kLeft, kCentre, {38.0f, 0.0f}, {60.0f, 60.0f}),
            "");
    SceneObject& description =
        Element(row, std::string(mission_parts::Description), kLeft, kLeft, {76.0f, 26.0f}, {226.0f, 30.0f});
    Text(description, 20.0f, kPanelInk, true, platform::TextAlign::Left);

    SceneObject& track = Element(row, "Track", kLeft, kLeft, {76.0f, -4.0f}, {226.0f, 24.0f});
    Picture(track, "bar_back");
    // The bar and the count lie inside the track, one level below the row; the search by name goes
    // down that far.
    Picture(Cover(track, std::string(mission_parts::Bar), 3.0f), "bar_fill");
    Text(Cover(track, std::string(mission_parts::Value)), 16.0f, platform::kWhite, true);

    // Made after the row's own icon and count. The prizes put in here have parts of the same
    // names, and the search takes the first it meets.
    Element(row, std::string(mission_parts::Rewards), kLeft, kLeft, {76.0f, -34.0f}, {226.0f, kReward.y});

    SceneObject& claim =
        Element(row, std::string(mission_parts::Claim), kRight, kCentre, {-62.0f, 0.0f}, {112.0f, 60.0f});
    // Starts grey; ShowProgress sets the picture once the row is filled. The button itself is
    // added in MissionItems::Bind, because its id needs the row's index.
    Picture(claim, "button_grey", true);
    Text(Cover(claim, std::string(mission_parts::ClaimLabel), 6.0f), 22.0f, platform::kWhite, true);
    row.addComponent<MissionItems>();
    return row;
}

SceneObject& MakeMissionRewardTemplate(platform::Engine& engine) {
    // Hung by its left edge, as MissionItems::Fill expects: the prize at x 0 begins at the
    // container's left and the next one a full width further on.
    SceneObject& reward = MakeTemplate(engine, "MissionReward", kLeft, kReward);
    Picture(Element(reward, std::string(mission_parts::Icon), kLeft, kLeft, {}, {kReward.y, kReward.y}), "");
    // The icon takes a square of 30 and the gap 2, which leaves 32 of the 64 for the number.
    SceneObject& value = Element(reward, std::string(mission_parts::Value), kLeft, kLeft,
                                 {kReward.y + 2.0f, 0.0f}, {kReward.x - kReward.y - 2.0f, kReward.y});
    Text(value, 18.0f, kPanelInk, true, platform::TextAlign::Left);
    reward.addComponent<MissionRewardView>();
    return reward;
}

MissionBadge* AttachMissionBadge(platform::Engine& engine) {
    for (platform::Button* button : engine.findObjectsOfType<platform::Button>()) {
        if (button->name() != "hud.missions") continue;
        SceneObject& on = button->sceneObject();
        SceneObject& badge = Element(on, "NewMission", kTopRight, kCentre, {-8.0f, -8.0f}, {24.0f, 24.0f});
        Plain(badge, kBadge, false);
        // From a string, not a literal: GCC 12 turns the inlined one-letter copy into a bogus -Wrestrict.
        platform::TextLabel& mark = Text(Cover(badge, "Mark"), 18.0f, platform::kWhite, true);
        mark.setText(kBadgeMark);
        // Hidden before the component is added, so that the state MissionBadge::awake sets is the
        // one that lasts.
        badge.setActive(false);
        // The component sits on the button, not on the badge it hides, so it does not switch off
        // its own object. The aura reference stays empty, and the badge skips it.
        return &on.addComponent<MissionBadge>(platform::ObjectRef<SceneObject>{}, badge.ref());
    }
    return nullptr;
}

}  // namespace convoy
