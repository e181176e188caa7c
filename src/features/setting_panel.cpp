/*
 * Builds the settings panel from code, placing its rows from top to bottom with a running y. The
 * widgets the view needs later are gathered in a SettingPanelParts, which is moved into the
 * UISettingManager at the very end; the SettingManager then gets a reference to that view. The
 * buttons are made before the view exists, so they receive the root object and a member pointer
 * instead of a view.
 */
#include "features/setting_panel.h"

#include <string>

#include "core/panel_layout.h"
#include "features/feature_layout.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using namespace platform::layout;
using namespace feature_layout;
using platform::SceneObject;
using platform::Vec2;

// Layout settings: the game's social pages.
constexpr const char* kTwitterPage = "https://twitter.com/convoy_game";
constexpr const char* kFacebookPage = "https://www.facebook.com/convoy.game";

constexpr platform::Color kInk = panel_layout::kPanelInk;
constexpr float kRowWidth = 400.0f;
// The step from one row's y to the next, not the space between them: rows are 60 high, so 10 stays
// free.
constexpr float kRowGap = 70.0f;
constexpr Vec2 kTrack{96.0f, 44.0f};
// The knob leaves 2 above and below inside the 44-high track, and 28 on either side while it is
// centred.
constexpr Vec2 kKnob{40.0f, 40.0f};

// The row hangs from the top of the face, so y is negative and a smaller value lies further down.
SceneObject& Row(SceneObject& face, const std::string& name, float y) {
    return Element(face, name, kTop, kCentre, {0.0f, y}, {kRowWidth, 60.0f});
}

platform::ObjectRef<platform::Label> RowLabel(SceneObject& row, float width) {
    SceneObject& label = Element(row, "Label", kLeft, kLeft, {0.0f, 0.0f}, {width, 50.0f});
    return label.refTo(Text(label, 26.0f, kInk, true, platform::TextAlign::Left));
}

// A switch at the right end of its row: the track is the button, the knob slides on it.
SwitchParts AddSwitch(SceneObject& row, SceneObject& owner, const std::string& name,
                      void (UISettingManager::*handler)()) {
    SceneObject& track = Element(row, name, kRight, kRight, {0.0f, 0.0f}, kTrack);
    SwitchParts parts;
    parts.image = track.refTo(Picture(track, UISettingManager::InactivePicture, true));
    // Both the picture and the rect are kept, so the view can change the track's look and work out
    // where the knob goes. This relies on Element having put a UiRect on the object.
    parts.track = track.refTo(*track.getComponent<platform::UiRect>());
    Pressable(track, name, owner, handler);
    // The knob starts in the middle and the track with the inactive picture; neither shows the
    // saved setting yet.
    SceneObject& knob = Element(track, "Knob", kCentre, kCentre, {0.0f, 0.0f}, kKnob);
    Picture(knob, "switch_knob");
    parts.knob = knob.refTo(*knob.getComponent<platform::UiRect>());
    return parts;
}

// Makes the picture and the press handler but no text. Callers add their own label, because some
// keep a reference to it and others write a fixed text once.
SceneObject& TextButton(SceneObject& parent, SceneObject& owner, const std::string& name, const char* picture,
                        Vec2 position, Vec2 size, void (UISettingManager::*handler)()) {
    SceneObject& button = Element(parent, name, kTop, kCentre, position, size);
    Picture(button, picture, true);
    Pressable(button, name, owner, handler);
    return button;
}

}  // namespace

SettingManager& BuildSettingPanel(SceneObject& root) {
    const Window window = ModalWindow(root, "Panel", {460.0f, 830.0f});
    SceneObject& face = *window.face;
    SettingPanelParts parts;
    parts.transformSettingHud = window.veil->ref();
    parts.twitterFanpage = kTwitterPage;
    parts.facebookFanpage = kFacebookPage;
    parts.labelSettings = Line(face, "Title", -56.0f, 340.0f, 38.0f, panel_layout::kGold);

    // The last field is a pointer to a member of SettingPanelParts, which lets one loop fill a
    // different label field for each row.
    struct SwitchRow {
        SettingSwitch which;
        const char* name;
        void (UISettingManager::*handler)();
        platform::ObjectRef<platform::Label> SettingPanelParts::*label;
    };
    const SwitchRow rows[] = {
        {SettingSwitch::Sound, "settings.sound", &UISettingManager::SetSound, &SettingPanelParts::labelSound},
        {SettingSwitch::Music, "settings.music", &UISettingManager::SetMusic, &SettingPanelParts::labelMusic},
        {SettingSwitch::BatterySaver, "settings.battery", &UISettingManager::InteractSaveBattery,
         &SettingPanelParts::labelBatterySaver},
        {SettingSwitch::Notification, "settings.notification", &UISettingManager::InteractNotification,
         &SettingPanelParts::labelNotification},
    };
    float y = -130.0f;
    // The four switches land at -130, -200, -270 and -340, which leaves y at -410 for the language
    // row.
    for (const SwitchRow& row : rows) {
        SceneObject& line = Row(face, std::string(row.name) + ".row", y);
        // The label gets 400 - 96 - 12 = 292, so a long text ends 12 short of the switch.
        parts.*row.label = RowLabel(line, kRowWidth - kTrack.x - 12.0f);
        // The slot comes from the enum value, so reordering the table moves a row on the panel
        // without handing its switch to another setting.
        parts.switches[static_cast<std::size_t>(row.which)] = AddSwitch(line, root, row.name, row.handler);
        y -= kRowGap;
    }

    SceneObject& language = Row(face, "settings.language.row", y);
    parts.labelLanguage = RowLabel(language, 240.0f);
    SceneObject& picker =
        Element(language, "settings.language", kRight, kRight, {0.0f, 0.0f}, {120.0f, 56.0f});
    Picture(picker, "button_blue", true);
    Pressable(picker, "settings.language", root, &UISettingManager::OpenLanguage);
    SceneObject& flag = Element(picker, "Flag", kCentre, kCentre, {0.0f, 2.0f}, {60.0f, 40.0f});
    parts.iconLanguage = flag.refTo(Picture(flag, "flag_en"));
    // The extra 20 sets the button apart from the rows above: y goes from -410 to -500.
    y -= kRowGap + 20.0f;

    SceneObject& rate = TextButton(face, root, "settings.rate", "button_orange", {0.0f, y}, {300.0f, 68.0f},
                                   &UISettingManager::InteractRateUs);
    SceneObject& rateText = Cover(rate, "Label", 6.0f);
    parts.labelRateUs = rateText.refTo(Text(rateText, 26.0f, platform::kWhite, true));
    y -= 74.0f;

    parts.labelDescriptionFollow = Line(face, "Follow", y, kRowWidth, 20.0f, kInk);
    y -= 56.0f;
    const struct {
        const char* name;
        const char* text;
        float x;
        void (UISettingManager::*handler)();
    } pages[] = {{"settings.twitter", "Twitter", -100.0f, &UISettingManager::OpenTwitterFanpage},
                 {"settings.facebook", "Facebook", 100.0f, &UISettingManager::OpenFacebookFanpage}};
    // The two buttons are 180 wide and centred at -100 and 100, so 20 stays between them. Their
    // texts are written here once and no reference is kept, unlike the labels stored in the parts.
    for (const auto& page : pages) {
        SceneObject& button =
            TextButton(face, root, page.name, "button_blue", {page.x, y}, {180.0f, 60.0f}, page.handler);
        SceneObject& text = Cover(button, "Label", 6.0f);
        Text(text, 22.0f, platform::kWhite, true).setText(page.text);
    }
    y -= 72.0f;
    SceneObject& privacy = TextButton(face, root, "settings.privacy", "button_blue", {0.0f, y},
                                      {300.0f, 60.0f}, &UISettingManager::OpenConsent);
    SceneObject& privacyText = Cover(privacy, "Label", 6.0f);
    parts.labelPrivacy = privacyText.refTo(Text(privacyText, 22.0f, platform::kWhite, true));
    y -= 64.0f;
    // The running y ends at -766 in a window 830 high, so a row added above has to leave room for
    // this line.
    parts.labelVersion = Line(face, "Version", y, kRowWidth, 16.0f, kInk);

    // The view is looked up at the click, since it is added to the root only below.
    AddCloseButton(face, "settings.close")->addOnClick([&root] {
        if (auto* view = root.getComponent<UISettingManager>()) view->CloseHud();
    });
    // All parts must be filled in by now, as they are moved away here. The view comes first
    // because the manager is constructed with a reference to it.
    auto& view = root.addComponent<UISettingManager>(std::move(parts));
    return root.addComponent<SettingManager>(root.refTo(view));
}

}  // namespace convoy
