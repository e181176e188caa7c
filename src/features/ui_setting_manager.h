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
    platform::ObjectRef<platform::SceneObject> transformSettingHud;
    std::string twitterFanpage;
    std::string facebookFanpage;
    std::array<SwitchParts, SettingSwitchCount> switches;
    platform::ObjectRef<platform::Label> labelSettings;
    platform::ObjectRef<platform::Label> labelLanguage;
    platform::ObjectRef<platform::Label> labelMusic;
    platform::ObjectRef<platform::Label> labelSound;
    platform::ObjectRef<platform::Label> labelBatterySaver;
    platform::ObjectRef<platform::Label> labelNotification;
    platform::ObjectRef<platform::Label> labelDescriptionFollow;
    platform::ObjectRef<platform::Label> labelVersion;
    platform::ObjectRef<platform::Label> labelRateUs;
    platform::ObjectRef<platform::Label> labelPrivacy;
    platform::ObjectRef<platform::UiImage> iconLanguage;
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
