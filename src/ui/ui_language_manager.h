#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "platform/object_ref.h"
#include "ui/language_icon.h"

namespace convoy {

namespace platform {
class Button;
class CanvasGroup;
class TextLabel;
class UiImage;
}  // namespace platform

// The screen objects of the language picker, set by its layout.
struct LanguagePickerParts {
    // The design's field names, leading underscores included.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    platform::ObjectRef<platform::SceneObject> _TransformHub;  // the panel, shown while open
    // Where the language buttons go; it and its parent (the panel's window) grow with the rows.
    platform::ObjectRef<platform::SceneObject> _GroupButtonLanguage;
    // One row: children named FlagPart (a picture), NamePart (a text) and MarkPart (shown on the
    // current language). It has no button of its own: each copy gets one named after its language.
    platform::ObjectRef<platform::SceneObject> _TransformButtonLanguage;
    platform::ObjectRef<platform::TextLabel> _LabelLanguage;
    // NOLINTEND(bugprone-reserved-identifier)
    platform::ObjectRef<platform::SceneObject> window;  // pops in when the panel opens
    platform::ObjectRef<platform::CanvasGroup> veil;    // fades in under it
};

// The language picker: one button per language the game ships, with its flag and name, the current one
// marked and not pressable. Choosing another switches every text at once and keeps the choice. It is a
// modal panel: while open it is the application's dialog and the board ignores touches.
class UILanguageManager : public Singleton<UILanguageManager>, public IDialog {
  public:
    static constexpr std::string_view FlagPart = "Flag";
    static constexpr std::string_view NamePart = "Name";
    static constexpr std::string_view MarkPart = "Mark";
    // Rows stand this far apart, in logical pixels.
    static constexpr float RowGap = 14.0f;

    // A language's button is pressed by this name followed by the language code ("language.en").
    static std::string ButtonName(std::string_view language_code);

    struct LanguageButton {
        std::string languageCode;
        platform::ObjectRef<platform::Button> button;
        platform::ObjectRef<platform::SceneObject> mark;
    };

    UILanguageManager(LanguageIcon icons, LanguagePickerParts parts)
        : languageIcon_(std::move(icons)), parts_(std::move(parts)) {}
    UILanguageManager(const UILanguageManager&) = delete;
    UILanguageManager& operator=(const UILanguageManager&) = delete;

    void EnableHud() override;
    void DisableHud() override;
    // The close button: hides the panel with a tap.
    void Close();

    bool IsOpen() const;
    const std::vector<LanguageButton>& Buttons() const { return listLanguages_; }
    // The code of the marked language, empty when none is.
    std::string_view CurrentLanguageCode() const;

  protected:
    void awake() override;

  private:
    void CreateButtons();
    void OnClickLanguage(std::size_t index);
    // Marks the language in use and lets every other one be pressed.
    void MarkCurrentLanguage();
    void RefreshButtons();
    void SetTitle();

    LanguageIcon languageIcon_;
    LanguagePickerParts parts_;
    std::vector<LanguageButton> listLanguages_;
    int instanceId_ = -1;  // the marked button's place in listLanguages_
};

}  // namespace convoy
