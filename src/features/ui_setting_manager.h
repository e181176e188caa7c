#pragma once

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy {

// The four switches of the settings panel, in the order the panel lists them.
enum class SettingSwitch { Sound, Music, BatterySaver, Notification };
inline constexpr int SettingSwitchCount = 4;

// One on/off switch: a knob sliding along its track, and the track's picture telling on from off.
struct SwitchParts {
    platform::ObjectRef<platform::UiRect> knob;
    platform::ObjectRef<platform::UiRect> track;
    platform::ObjectRef<platform::UiImage> image;
};

// The scene objects of the settings panel. A layout may leave any out.
struct SettingPanelParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::SceneObject> _TransformSettingHud;
    std::string _TwitterFanpage;
    std::string _FacebookFanpage;
    std::array<SwitchParts, SettingSwitchCount> switches;
    platform::ObjectRef<platform::Label> _LabelSettings;
    platform::ObjectRef<platform::Label> _LabelLanguage;
    platform::ObjectRef<platform::Label> _LabelMusic;
    platform::ObjectRef<platform::Label> _LabelSound;
    platform::ObjectRef<platform::Label> label_battery_saver;
    platform::ObjectRef<platform::Label> label_notification;
    platform::ObjectRef<platform::Label> label_description_follow;
    platform::ObjectRef<platform::Label> label_version;
    platform::ObjectRef<platform::Label> label_rate_us;
    platform::ObjectRef<platform::Label> labelPrivacy;
    platform::ObjectRef<platform::UiImage> _IconLanguage;
    // NOLINTEND(bugprone-reserved-identifier)
};

// The settings panel: four switches kept in the store, the language picker, the store page, the social
// pages, the consent dialog again and the version. Its buttons are bound by the layout to the handlers
// below.
class UISettingManager final : public platform::ComponentOf<UISettingManager> {
  public:
    static constexpr const char* ActivePicture = "switch_on";
    static constexpr const char* InactivePicture = "switch_off";
    // A tapped switch's knob slides for this long.
    static constexpr float KnobSeconds = 0.1f;

    explicit UISettingManager(SettingPanelParts parts) : parts_(std::move(parts)) {}

    // Shows the panel with its switches placed at once and its texts in the current language.
    void EnableHud();
    void DisableHud();
    bool IsShown() const;

    void SetSound();
    void SetMusic();
    void InteractSaveBattery();
    void InteractNotification();
    void OpenLanguage();
    void InteractRateUs();
    void OpenTwitterFanpage();
    void OpenFacebookFanpage();
    // The consent dialog with the answers given, so the player can change them.
    void OpenConsent();
    void CloseHud();

    // The flag behind a switch, as the store holds it.
    static bool IsOn(SettingSwitch which);
    const SettingPanelParts& Parts() const { return parts_; }

  protected:
    void awake() override;

  private:
    void Tap();
    // Moves the knob to the end its flag names, sliding or at once.
    void PlaceSwitch(SettingSwitch which, bool animated);
    void OpenPage(const std::string& url);

    SettingPanelParts parts_;
};

}  // namespace convoy
