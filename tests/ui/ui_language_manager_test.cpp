/*
 * Checks the language picker against real language files in a temporary folder: its rows, the
 * dialog slot it takes while open, and what a choice changes. The fixture writes the files, and
 * each test calls Build itself, so it can prepare the store first. A choice runs from the row's
 * button to the stored code and the text table, then through the refresh event to listening
 * labels. The tests follow it in the picker, the preferences, a small listening label and the
 * recorded sounds.
 */
#include "ui/ui_language_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/i_dialog.h"
#include "core/sound_manager.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "platform/audio_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/scoped_texts.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/language_picker_layout.h"

namespace convoy {
namespace {

// The value only has to match between the registration in Build and the count in Taps.
constexpr platform::ClipId kTapClip = 7;

// Files are read in name order, so German comes first.
constexpr const char* kEnglish =
    R"({"code": "en", "name": "English", "texts": {"Text_label_language": "Language", "Text_label_shop": "Shop"}})";
constexpr const char* kGerman =
    R"({"code": "de", "name": "Deutsch", "texts": {"Text_label_language": "Sprache", "Text_label_shop": "Laden"}})";

// A screen label that re-renders whenever the language is refreshed, as every screen does.
class ShopTitle : public platform::ComponentOf<ShopTitle> {
  public:
    // Stays empty until the first refresh event, because Render is its only writer.
    std::string shown;

  protected:
    void awake() override {
        ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage,
                                                    EventCallback::Bind<&ShopTitle::Render>(this));
    }

  private:
    void Render() { shown = ApplicationLanguage::Text_label_shop; }
};

// Stands in for another open dialog and counts how often it is told to close.
class OtherPanel final : public IDialog {
  public:
    void DisableHud() override { ++closed; }
    void EnableHud() override {}
    int closed = 0;
};

// The picker in a scene with the text table, the application manager and the tap sound, on two languages.
class UILanguageManagerTest : public ::testing::Test {
  protected:
    UILanguageManagerTest() {
        folder.write("en.json", kEnglish);
        folder.write("de.json", kGerman);
    }

    void Build() {
        PlayerData::Load();
        auto& engine = tester.engine;
        engine.createObject("Events").addComponent<ActionEventDispatcher>();
        engine.createObject("Sounds").addComponent<SoundManager>().RegisterSound(
            AudioEnums::SoundId::TapOnButton, kTapClip);
        ApplicationOutlets outlets;
        outlets.units = &units;
        app = &engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        // Created before the ApplicationLanguage component, so it is already listening to any
        // refresh sent while the texts load.
        title = &engine.createObject("ShopTitle").addComponent<ShopTitle>();
        language =
            &engine.createObject("ApplicationLanguage").addComponent<ApplicationLanguage>(folder.path());
        picker = &BuildLanguagePicker(engine);
    }

    platform::Button* Pressable(std::string_view name) const {
        return platform::FindPressableButton(tester.engine, name);
    }
    // False means either that no such button can be pressed now or that the click was not
    // accepted.
    bool Press(std::string_view name) const {
        platform::Button* button = Pressable(name);
        return button != nullptr && button->click();
    }
    int Taps() const {
        int count = 0;
        // Counts plays of the tap clip alone, so other sounds do not disturb the number.
        for (const auto& played : audio.played()) count += played.clip == kTapClip ? 1 : 0;
        return count;
    }
    const platform::SceneObject& Row(std::size_t index) const {
        return picker->Buttons().at(index).button->sceneObject();
    }
    // Looks at the row's direct children only. The result is null when no child has that name, and
    // the callers dereference it without a check.
    template <class T>
    const T* Part(std::size_t row, std::string_view part) const {
        for (const platform::SceneObject* child : Row(row).children()) {
            if (child->name() == part) return child->getComponent<T>();
        }
        return nullptr;
    }
    std::string Title() const {
        // Relies on the first child of the picker's object holding the panel; without a label
        // named "Title" below it the result is empty text.
        const auto* hub = picker->sceneObject().children().front();
        for (const auto* label : hub->getComponentsInChildren<platform::TextLabel>(true)) {
            if (label->sceneObject().name() == "Title") return label->text();
        }
        return {};
    }

    testing::TestServices services;
    // Declared before the scope that uses it and before the engine, so it outlives both.
    platform::RecordingAudioOutput audio;
    platform::AudioServiceScope speakers{audio};
    testing::TestEngine tester;
    const testing::ScopedTexts texts;
    testing::TempDir folder;
    Unit units{{{0, "K"}}};
    ApplicationManager* app = nullptr;
    ShopTitle* title = nullptr;
    ApplicationLanguage* language = nullptr;
    UILanguageManager* picker = nullptr;
};

TEST_F(UILanguageManagerTest, ListsEveryShippedLanguageWithItsFlagAndNameAndMarksTheOneInUse) {
    Build();
    ASSERT_EQ(picker->Buttons().size(), 2u);
    struct Want {
        const char* code;
        const char* button;
        const char* flag;
        const char* name;
        bool current;
    };
    // English leads as the fallback; the others follow in file order.
    const Want rows[] = {{"en", "language.en", "flag_en", "English", true},
                         {"de", "language.de", "flag_de", "Deutsch", false}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Want& want = rows[i];
        SCOPED_TRACE(want.code);
        EXPECT_EQ(picker->Buttons()[i].languageCode, want.code);
        EXPECT_EQ(picker->Buttons()[i].button->name(), want.button);
        EXPECT_EQ(Part<platform::UiImage>(i, UILanguageManager::FlagPart)->picture, want.flag);
        EXPECT_EQ(Part<platform::TextLabel>(i, UILanguageManager::NamePart)->text(), want.name);
        EXPECT_EQ(picker->Buttons()[i].mark->activeSelf(), want.current);
        // The language in use is marked and cannot be chosen again, so exactly one of the mark and
        // the button's interactable state is on in each row.
        EXPECT_EQ(picker->Buttons()[i].button->interactable(), !want.current);
    }
    // The rows stack downwards without overlapping, inside the panel.
    picker->EnableHud();
    // One long step lets the opened panel reach its place before the rectangles are measured.
    tester.engine.step(1.0);
    const platform::ScreenRect first = Row(0).getComponent<platform::UiRect>()->screenRect();
    const platform::ScreenRect second = Row(1).getComponent<platform::UiRect>()->screenRect();
    // Rows may touch but not overlap, since the second may start exactly where the first ends.
    EXPECT_GE(second.top, first.top + first.height);
    const platform::ScreenRect window =
        Row(0).parent()->parent()->getComponent<platform::UiRect>()->screenRect();
    EXPECT_LE(second.top + second.height, window.top + window.height);
}

TEST_F(UILanguageManagerTest, StaysClosedUntilOpenedAndThenHoldsTheDialog) {
    Build();
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_EQ(Pressable("language.close"), nullptr);

    OtherPanel other;
    // Takes the dialog slot first, so opening the picker has something to close; the count of 1
    // shows it is closed exactly once.
    app->SetDialog(&other);
    picker->EnableHud();
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(other.closed, 1);
    EXPECT_EQ(app->OpenDialog(), picker);
    EXPECT_EQ(Title(), "Language");

    ASSERT_TRUE(Press("language.close"));
    EXPECT_FALSE(picker->IsOpen());
    // Closing has to free the slot as well as hide the panel, or the application would still count
    // a dialog as open.
    EXPECT_FALSE(app->IsDialogEnable);
    EXPECT_EQ(app->OpenDialog(), nullptr);
    EXPECT_EQ(Taps(), 1);
}

TEST_F(UILanguageManagerTest, ChoosingALanguageKeepsItAndReTextsTheScreensAtOnce) {
    Build();
    picker->EnableHud();
    EXPECT_EQ(title->shown, "Shop");

    ASSERT_TRUE(Press("language.de"));
    EXPECT_EQ(services.prefs.getString("PlayerLanguage", ""), "de");
    // No engine step runs after the press, so the label, the heading and the marks must change
    // within the click itself.
    EXPECT_EQ(title->shown, "Laden");
    EXPECT_EQ(Title(), "Sprache");
    EXPECT_EQ(picker->CurrentLanguageCode(), "de");
    // The two buttons trade places: the chosen language can no longer be pressed, and the former
    // one can be again.
    EXPECT_EQ(Pressable("language.de"), nullptr);
    EXPECT_NE(Pressable("language.en"), nullptr);
    EXPECT_FALSE(picker->Buttons()[0].mark->activeSelf());
    EXPECT_TRUE(picker->Buttons()[1].mark->activeSelf());
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(Taps(), 1);
}

TEST_F(UILanguageManagerTest, OpeningMarksTheLanguageInUseEvenIfItChangedElsewhere) {
    Build();
    // Goes past the picker while it is closed, so opening has to look up the language in use
    // instead of trusting its last mark.
    language->ChangeLanguage("de");
    picker->EnableHud();
    EXPECT_EQ(picker->CurrentLanguageCode(), "de");
    EXPECT_EQ(Pressable("language.de"), nullptr);
}

TEST_F(UILanguageManagerTest, AStoredLanguageNoLongerShippedMarksTheOneShownInstead) {
    // Stored before Build, so the code is already there when the save and the languages are
    // loaded. No file has the code "fr".
    services.prefs.setString("PlayerLanguage", "fr");
    Build();
    picker->EnableHud();
    // The game falls back to English, and that is the one checked.
    EXPECT_EQ(picker->CurrentLanguageCode(), "en");
    EXPECT_EQ(Pressable("language.en"), nullptr);
    EXPECT_NE(Pressable("language.de"), nullptr);
}

}  // namespace
}  // namespace convoy
