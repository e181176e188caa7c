/*
 * Builds the language picker once from a pattern row and keeps its mark in step with the language
 * in use. awake hides the panel and creates the buttons; a press switches the language, moves the
 * mark and rewrites the title. The place of a button in listLanguages_ is its identity: the click
 * handlers capture it and instanceId_ stores it, with -1 for no mark. EnableHud and DisableHud
 * work as a pair, taking and giving back the dialog slot and the board's touches.
 */
#include "ui/ui_language_manager.h"

#include <algorithm>

#include "core/application_language.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "ui/panel_motion.h"

namespace convoy {
namespace {

const platform::LogChannel kLog{"###UILanguageManager: "};

// Looks at direct children only, not deeper, and the first one with the name wins. Null when there
// is none.
platform::SceneObject* Child(const platform::SceneObject& parent, std::string_view name) {
    const auto& children = parent.children();
    const auto found =
        std::find_if(children.begin(), children.end(),
                     [name](const platform::SceneObject* child) { return child->name() == name; });
    return found == children.end() ? nullptr : *found;
}

// Null both when the child is absent and when it lacks the component, so callers need a single
// check.
template <class T>
T* ChildComponent(const platform::SceneObject& parent, std::string_view name) {
    const platform::SceneObject* child = Child(parent, name);
    return child != nullptr ? child->getComponent<T>() : nullptr;
}

void Grow(platform::SceneObject* element, float height) {
    // CreateButtons passes the group's parent unchecked, so a null element has to be accepted
    // here.
    if (element == nullptr) return;
    if (auto* rect = element->getComponent<platform::UiRect>()) rect->size.y += height;
}

}  // namespace

std::string UILanguageManager::ButtonName(std::string_view language_code) {
    return "language." + std::string(language_code);
}

void UILanguageManager::awake() {
    Singleton::awake();
    // When another instance holds the singleton, this one stops here and neither hides its panel
    // nor builds buttons.
    if (Instance() != this) return;
    if (parts_._TransformHub) parts_._TransformHub->setActive(false);
    CreateButtons();
}

void UILanguageManager::CreateButtons() {
    platform::SceneObject* group = parts_._GroupButtonLanguage.get();
    platform::SceneObject* row = parts_._TransformButtonLanguage.get();
    const ApplicationLanguage* language = ApplicationLanguage::InstanceAwake();
    // Checked before anything is built: on failure the list stays empty and instanceId_ stays -1,
    // which the other methods accept.
    if (group == nullptr || row == nullptr || language == nullptr) {
        kLog.Warning("no languages to pick: the panel lacks its rows or the game its texts");
        return;
    }
    const auto* rowRect = row->getComponent<platform::UiRect>();
    const platform::Vec2 first = rowRect != nullptr ? rowRect->anchoredPosition : platform::Vec2{};
    // Distance from the top of one row to the top of the next. A row 60 high gives 60 + 14 = 74,
    // so the copies stand at first.y, first.y - 74, first.y - 148 and so on.
    const float step = (rowRect != nullptr ? rowRect->size.y : 0.0f) + RowGap;

    for (const auto& supported : language->GetSupportLanguage()) {
        // The size before push_back is the place this entry will take. The click handler captures
        // it, so entries must not be reordered or removed later.
        const std::size_t index = listLanguages_.size();
        platform::SceneObject& copy = engine().instantiate(*row, group);
        copy.setName(ButtonName(supported.languageCode));
        // Makes the copy visible even if the pattern row was inactive when it was copied.
        copy.setActive(true);
        if (auto* rect = copy.getComponent<platform::UiRect>())
            rect->anchoredPosition = {first.x, first.y - step * static_cast<float>(index)};
        if (auto* flag = ChildComponent<platform::UiImage>(copy, FlagPart)) {
            const std::string* icon =
                languageIcon_.GetIcon(LanguageEnums::GetLanguageId(supported.languageCode));
            // A picture without a name would draw as a plain white card.
            if (icon != nullptr) flag->picture = *icon;
            flag->sceneObject().setActive(icon != nullptr);
        }
        if (auto* name = ChildComponent<platform::TextLabel>(copy, NamePart))
            name->setText(supported.displayName);
        auto& button = copy.addComponent<platform::Button>(ButtonName(supported.languageCode));
        button.addOnClick([this, index] { OnClickLanguage(index); });
        platform::SceneObject* mark = Child(copy, MarkPart);
        // A row without a mark gets an empty reference, which RefreshButtons skips.
        listLanguages_.push_back(
            {supported.languageCode, copy.refTo(button),
             mark != nullptr ? mark->ref() : platform::ObjectRef<platform::SceneObject>{}});
    }
    // The pattern has served its purpose. Left visible, it would show as an extra row with no
    // button of its own, at the position the first copy also uses.
    row->setActive(false);
    // The last row has no gap after it: three rows of 60 need 74 * 3 - 14 = 208. An empty list
    // gives 0, not -14.
    const float rows =
        step * static_cast<float>(listLanguages_.size()) - (listLanguages_.empty() ? 0.0f : RowGap);
    Grow(group, rows);
    Grow(group->parent(), rows);
    MarkCurrentLanguage();
}

void UILanguageManager::MarkCurrentLanguage() {
    // The language in use, which is the player's stored one unless that one no longer ships.
    const ApplicationLanguage* language = ApplicationLanguage::Instance();
    const std::string_view current =
        language != nullptr ? language->share_instance.currentLanguageCode() : std::string_view();
    const auto found =
        std::find_if(listLanguages_.begin(), listLanguages_.end(),
                     [current](const LanguageButton& entry) { return entry.languageCode == current; });
    // With -1 no entry matches in RefreshButtons, so no mark is shown and all the buttons can be
    // pressed.
    instanceId_ = found == listLanguages_.end() ? -1 : static_cast<int>(found - listLanguages_.begin());
    RefreshButtons();
}

void UILanguageManager::RefreshButtons() {
    for (std::size_t i = 0; i < listLanguages_.size(); ++i) {
        const bool current = static_cast<int>(i) == instanceId_;
        const LanguageButton& entry = listLanguages_[i];
        if (entry.button) entry.button->setInteractable(!current);
        if (entry.mark) entry.mark->setActive(current);
    }
}

void UILanguageManager::OnClickLanguage(std::size_t index) {
    if (index >= listLanguages_.size()) return;
    // The switch comes before SetTitle below, which reads the label's text afresh and would
    // otherwise show the old language.
    if (ApplicationLanguage* language = ApplicationLanguage::Instance())
        language->ChangeLanguage(listLanguages_[index].languageCode);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The mark follows the press directly; the next EnableHud reads the language in use again.
    instanceId_ = static_cast<int>(index);
    RefreshButtons();
    SetTitle();
}

std::string_view UILanguageManager::CurrentLanguageCode() const {
    // Without this check, -1 cast to an unsigned index would read far outside the list. The view
    // returned below points into the list entry and is good only as long as that entry is
    // unchanged.
    if (instanceId_ < 0) return {};
    return listLanguages_[static_cast<std::size_t>(instanceId_)].languageCode;
}

void UILanguageManager::SetTitle() {
    platform::layout::SetText(parts_._LabelLanguage, ApplicationLanguage::Text_label_language);
}

bool UILanguageManager::IsOpen() const { return parts_._TransformHub && parts_._TransformHub->activeSelf(); }

void UILanguageManager::EnableHud() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->SetDialog(this);
    if (platform::SceneObject* hub = parts_._TransformHub.get()) hub->setActive(true);
    if (platform::CanvasGroup* veil = parts_.veil.get()) PanelMotion::FadeIn(*veil);
    if (platform::SceneObject* window = parts_.window.get()) PanelMotion::PopIn(*window);
    // Stays off until DisableHud turns it on again, so hiding the hub object by other means would
    // leave the board deaf to touches.
    SetBoardTouchReady(false);
    // Read again at each opening, since the language may have changed elsewhere after the buttons
    // were built.
    MarkCurrentLanguage();
    SetTitle();
}

void UILanguageManager::DisableHud() {
    if (platform::SceneObject* hub = parts_._TransformHub.get()) hub->setActive(false);
    SetBoardTouchReady(true);
    if (ApplicationManager* application = ApplicationManager::Instance()) application->UnSetDialog(this);
}

void UILanguageManager::Close() {
    // DisableHud itself is silent, so closing the panel from other code makes no tap sound.
    DisableHud();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

}  // namespace convoy
