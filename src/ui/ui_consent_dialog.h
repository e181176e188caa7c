#pragma once

#include <string>
#include <string_view>

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "platform/consent_plugin.h"
#include "platform/object_ref.h"

namespace convoy {

namespace platform {
class CanvasGroup;
class TextLabel;
class UiImage;
}  // namespace platform
class WrappedLabel;

// The screen objects of the consent dialog, set by its layout.
struct ConsentDialogParts {
    platform::ObjectRef<platform::SceneObject> hub;  // the panel, shown while open
    platform::ObjectRef<platform::SceneObject> window;
    platform::ObjectRef<platform::CanvasGroup> veil;
    platform::ObjectRef<WrappedLabel> title;
    platform::ObjectRef<WrappedLabel> description;
    platform::ObjectRef<WrappedLabel> adsLabel;
    platform::ObjectRef<WrappedLabel> analyticsLabel;
    platform::ObjectRef<platform::UiImage> adsToggle;
    platform::ObjectRef<WrappedLabel> adsToggleText;
    platform::ObjectRef<platform::UiImage> analyticsToggle;
    platform::ObjectRef<WrappedLabel> analyticsToggleText;
    platform::ObjectRef<WrappedLabel> acceptAllText;
    platform::ObjectRef<WrappedLabel> saveText;
};

// The desktop consent plugin: an in-game dialog that asks for personalised ads and analytics on the first
// run, keeps the answers in the store and sends them to the consent component as its messages, then and at
// every later start. Reopened from the settings, a change reaches every service at once.
class UIConsentDialog : public Singleton<UIConsentDialog>, public IDialog, public platform::ConsentPlugin {
  public:
    static constexpr std::string_view KeyConsentAds = "ConsentAds";
    static constexpr std::string_view KeyConsentAnalytics = "ConsentAnalytics";

    // Without `askOnFirstRun` the dialog opens only when asked to (headless runs answer by script).
    UIConsentDialog(ConsentDialogParts parts, bool askOnFirstRun)
        : parts_(std::move(parts)), askOnFirstRun_(askOnFirstRun) {}
    UIConsentDialog(const UIConsentDialog&) = delete;
    UIConsentDialog& operator=(const UIConsentDialog&) = delete;

    void GetUserConsent(std::string_view publisherId, std::string_view objectName) override;

    void EnableHud() override;
    void DisableHud() override;
    // The settings' entry: the dialog again, showing the answers given.
    void OpenConsentSettings() { EnableHud(); }
    bool IsOpen() const;
    // Both answers are kept.
    bool Asked() const;

    // One answer, kept and sent at once, as when the player chooses it.
    void Answer(bool ads, bool yes);

    void ToggleAds();
    void ToggleAnalytics();
    void AcceptAll();
    void Save();

  protected:
    void awake() override;

  private:
    void Deliver(std::string_view key, std::string_view text);
    void Refresh();

    ConsentDialogParts parts_;
    bool askOnFirstRun_;
    std::string receiver_;
    bool adsChoice_ = false;
    bool analyticsChoice_ = false;
};

}  // namespace convoy
