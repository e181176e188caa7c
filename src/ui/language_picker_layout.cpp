/*
 * Puts together the object tree of the language picker and hands it to its manager. The build goes
 * from the outside in: a full-screen root, the hub with the veil, the window, then its title,
 * close button and row group. References to the pieces the manager drives are gathered in one
 * LanguagePickerParts on the way. The manager is added to the root last, when that set is
 * complete, and receives it together with the flag table.
 */
#include "ui/language_picker_layout.h"

#include <string>
#include <utility>

#include "core/panel_layout.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "ui/ui_language_manager.h"

namespace convoy {
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;

constexpr float kWindowWidth = 440.0f;
// Above the rows: the title; below them: a margin. The window grows by the rows' height.
constexpr float kRowsTop = 104.0f;
constexpr float kRowsBottom = 40.0f;
constexpr Vec2 kRow{360.0f, 76.0f};
constexpr Vec2 kFlag{72.0f, 48.0f};
constexpr float kMark = 44.0f;
// The rows' faces sit above their lips.
constexpr float kFaceLift = 3.0f;

// Each language's flag; a language with none shows a bare row.
LanguageIcon Flags() {
    LanguageIcon icons;
    icons._LanguageProperties = {{LanguageId::English, "flag_en"}, {LanguageId::German, "flag_de"}};
    return icons;
}

// Builds a single row as a pattern and records it in the parts. Its children take their names from
// the manager's constants, so a renamed part stays the same on both sides.
void BuildRowTemplate(SceneObject& rows, LanguagePickerParts& parts) {
    SceneObject& row = Element(rows, "LanguageRow", kTop, kTop, {}, kRow);
    Picture(row, "button_blue", true);
    parts._TransformButtonLanguage = row.ref();

    SceneObject& flag =
        Element(row, std::string(UILanguageManager::FlagPart), kLeft, kLeft, {16.0f, kFaceLift}, kFlag);
    Picture(flag, std::string());
    // The name starts after the flag: 16 margin + 72 flag + 18 gap = 106 from the row's left edge.
    SceneObject& name = Element(row, std::string(UILanguageManager::NamePart), kLeft, kLeft,
                                {16.0f + kFlag.x + 18.0f, kFaceLift}, {200.0f, 50.0f});
    Text(name, 30.0f, platform::kWhite, true, platform::TextAlign::Left);
    SceneObject& mark = Element(row, std::string(UILanguageManager::MarkPart), kRight, kRight,
                                {-16.0f, kFaceLift}, {kMark, kMark});
    Picture(mark, "icon_check");
}

}  // namespace

UILanguageManager& BuildLanguagePicker(platform::Engine& engine, SceneObject* parent) {
    SceneObject& picker = engine.createObject("LanguagePicker", parent);
    picker.addComponent<platform::UiRect>().stretchToParent();
    LanguagePickerParts parts;

    // The veil catches every touch, so the board and the HUD wait while the panel is open.
    SceneObject& hub = Cover(picker, "Hub");
    parts.veil = hub.refTo(hub.addComponent<platform::CanvasGroup>());
    Plain(hub, kVeil, true);
    parts._TransformHub = hub.ref();

    // The height here is only 104 + 40 = 144, the space around the rows, because the row group
    // below starts with zero height.
    SceneObject& window =
        Element(hub, "Window", kCentre, kCentre, {}, {kWindowWidth, kRowsTop + kRowsBottom});
    Picture(window, "panel", true);
    parts.window = window.ref();

    SceneObject& title = Element(window, "Title", kTop, kTop, {0.0f, -28.0f}, {320.0f, 56.0f});
    parts._LabelLanguage = title.refTo(Text(title, 36.0f, kPanelInk, true));

    // The button is given the picker object and a method, since the manager itself is not added
    // until the end.
    CloseButton(window, "language.close", picker, &UILanguageManager::Close);

    SceneObject& rows = Element(window, "Languages", kTop, kTop, {0.0f, -kRowsTop}, {kRow.x, 0.0f});
    parts._GroupButtonLanguage = rows.ref();
    BuildRowTemplate(rows, parts);

    return picker.addComponent<UILanguageManager>(Flags(), std::move(parts));
}

}  // namespace convoy
