/*
 * Runs the words of the alert command through RunAlert and checks what the player would see. An
 * accepted command returns no problem and raises its alert; a refused one returns a text that says
 * what was wrong and raises nothing. The first test catches messages in a recorder given to the
 * ApplicationManager, while the second builds the real message overlays and looks at them.
 */
#include "driver/alert_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/application_language.h"
#include "core/messages.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "platform/ui/button.h"
#include "support/scoped_texts.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/message_manager.h"
#include "ui/message_overlays.h"
#include "ui/ui_message_manager.h"

namespace convoy::driver {
namespace {

class RecordingMessages final : public IMessages {
  public:
    // The view may not outlive the call, so the text is stored as a string of its own.
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    void ShowRate(bool /*is_force_open*/) override { shown.emplace_back("rate"); }
    std::vector<std::string> shown;
};

TEST(RunAlert, EachWordRaisesItsAlertAndBadWordsAreNamed) {
    testing::TestServices services;
    testing::TestEngine tester;
    // PlayerData is static state shared between tests, so it is loaded afresh once this test's
    // services exist and before the manager is built.
    PlayerData::Load();
    PlayerData::Level = 5;
    PlayerData::SaveTutorial(1, true);
    Unit units{{{0, "K"}}};
    RecordingMessages messages;
    ApplicationOutlets outlets;
    outlets.units = &units;
    outlets.messages = &messages;
    auto& app = tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);

    const testing::ScopedTexts texts;
    ApplicationLanguage::Text_description_no_more_park = "park";
    ApplicationLanguage::Text_description_not_enough_coca = "coca";
    ApplicationLanguage::Text_description_require_level = "level {0}";
    // One of shown and problem is null in each row: problem for accepted words, shown for refused
    // ones. The problem is matched as a part of the returned text.
    struct Case {
        const char* words;
        const char* shown;  // none when the words are refused
        const char* problem;
    };
    const Case cases[] = {
        {"no-park", "park", nullptr},
        {"currency Coca", "coca", nullptr},
        {"level 9", "level 9", nullptr},
        {"rate", "rate", nullptr},
        {"level nine", nullptr, "'nine' is not a level"},
        {"currency Gold", nullptr, "'Gold' is not Diamonds, Coca, Cash, Ads or Lock"},
        {"no-park now", nullptr, "alert needs"},
        {"shout", nullptr, "alert needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // Cleared for each row, so the comparison also catches an alert raised twice.
        messages.shown.clear();
        const auto problem = RunAlert(app, c.words);
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem.has_value());
            EXPECT_EQ(messages.shown, std::vector<std::string>{c.shown});
        } else {
            ASSERT_TRUE(problem.has_value());
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

TEST(RunAlert, RaisesTheNoticeAndTheUpdatePromptOnTheMessageLayer) {
    testing::TestServices services;
    testing::TestEngine tester;
    PlayerData::Load();
    Unit units{{{0, "K"}}};
    int storeOpened = 0;
    ApplicationOutlets outlets;
    outlets.units = &units;
    // Counts openings in place of a real store page, so the test can tell that accepting leads
    // there exactly once.
    outlets.openUrl = [&storeOpened](std::string_view /*url*/) { ++storeOpened; };
    auto& app = tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    UIMessageManager& view = BuildMessageOverlays(tester.engine);
    tester.engine.createObject("MessageManager").addComponent<MessageManager>(view.sceneObject().refTo(view));

    EXPECT_FALSE(RunAlert(app, "notice").has_value());
    EXPECT_TRUE(view.IsShown(MessageOverlay::Notice));

    struct Case {
        const char* words;
        bool closable;
    };
    // The first prompt is still open when the second is raised, so the forced one has to take away
    // the close button that the optional one showed.
    for (const Case& c : {Case{"update", true}, Case{"update forced", false}}) {
        SCOPED_TRACE(c.words);
        EXPECT_FALSE(RunAlert(app, c.words).has_value());
        EXPECT_TRUE(view.IsShown(MessageOverlay::Force));
        EXPECT_EQ(platform::FindPressableButton(tester.engine, "message.close") != nullptr, c.closable);
    }
    // Accepting is the one way out of the forced prompt: it closes the overlay and opens the
    // store.
    platform::FindPressableButton(tester.engine, "message.accept")->click();
    EXPECT_FALSE(view.IsShown(MessageOverlay::Force));
    EXPECT_EQ(storeOpened, 1);

    // An unknown second word is refused with the accepted form in the text, and is not taken as a
    // plain update.
    const auto problem = RunAlert(app, "update now");
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("'update forced'"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace convoy::driver
