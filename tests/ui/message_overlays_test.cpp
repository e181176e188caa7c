/*
 * Sends finger touches through the touch router to the message overlays and checks which of them
 * reach the board behind. The fixture builds the application manager, a board that counts touches,
 * the overlay layer and its manager. Tap finds a piece of the layer by name and touches its
 * middle, so these tests also depend on where things lie on screen, unlike those that click a
 * button directly. What got through is read from the board's count, and what was answered from the
 * actions and the store counter.
 */
#include "ui/message_overlays.h"

#include <gtest/gtest.h>

#include <string>

#include "core/application_language.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_router.h"
#include "platform/ui/ui_rect.h"
#include "support/scoped_texts.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/message_manager.h"
#include "ui/ui_message_manager.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

// Stands in for the board: counts the touches no overlay caught.
class Board : public platform::ComponentOf<Board>, public platform::WorldTouchListener {
  public:
    void onTouchDown(platform::Vec2 /*world*/) override { ++downs; }
    void onTouchMove(platform::Vec2 /*world*/) override {}
    void onTouchUp(platform::Vec2 /*world*/) override {}
    int downs = 0;
};

class MessageOverlaysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::Load();
        ApplicationOutlets outlets;
        outlets.units = &units;
        // Counts the openings and opens nothing. The address is not looked at here.
        outlets.openUrl = [this](std::string_view /*url*/) { ++storeOpened; };
        tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        board = &tester.engine.createObject("Board").addComponent<Board>();
        view = &BuildMessageOverlays(tester.engine);
        messages = &tester.engine.createObject("MessageManager")
                        .addComponent<MessageManager>(view->sceneObject().refTo(*view));
    }

    // A finger down and up on the middle of a named piece of the layer.
    void Tap(std::string_view name) {
        // The search takes in every rectangle of the layer and keeps the last one with the name,
        // so a name used twice would tap the later piece.
        const platform::UiRect* rect = nullptr;
        for (auto* candidate : view->sceneObject().getComponentsInChildren<platform::UiRect>(true)) {
            if (candidate->sceneObject().name() == name) rect = candidate;
        }
        ASSERT_NE(rect, nullptr) << name;
        const platform::Vec2 at = rect->screenRect().centre();
        // Down and up land on the same point, so a button there sees a complete press. The router
        // is a member and carries the touch from one call to the other.
        router.route(tester.engine, {platform::TouchPhase::Down, at});
        router.route(tester.engine, {platform::TouchPhase::Up, at});
    }
    // Half a second covers the pop-in, during which a piece grows from nothing and its rectangle
    // would not yet be the final one. It is also short enough that a toast, which lasts about a
    // second, is still up.
    void Settle() { tester.engine.step(0.5); }

    testing::TestServices services;
    testing::TestEngine tester;
    const testing::ScopedTexts texts;
    Unit units{{{0, "K"}}};
    platform::TouchRouter router;
    Board* board = nullptr;
    UIMessageManager* view = nullptr;
    MessageManager* messages = nullptr;
    int storeOpened = 0;
};

TEST_F(MessageOverlaysTest, TheToastAndTheNoticeLetTheBoardBeTouchedThroughThem) {
    messages->ShowMessage("Not enough coins!");
    messages->ShowNotice("Mission complete!", "icon_missions");
    Settle();
    Tap("MessageHud");
    Tap("NoticeHud");
    // One touch on the toast and one on the notice, and both must arrive.
    EXPECT_EQ(board->downs, 2);
}

TEST_F(MessageOverlaysTest, TheBlockingMessageStopsEveryTouchButItsButtons) {
    // The layer was built in SetUp, before this text was set, so the button has to take its label
    // when the message is shown or later.
    ApplicationLanguage::Text_label_update_now = "Update now";
    int accepted = 0;
    messages->ShowForceMessage("A new version is out", false, [&] { ++accepted; }, {});
    // No Settle is needed first, because the blocking message appears at full size at once. The
    // middle of the group is not a button, so this touch must simply be swallowed.
    Tap("ForceGroup");
    EXPECT_EQ(board->downs, 0);
    EXPECT_EQ(platform::FindPressableButton(tester.engine, "message.accept")
                  ->sceneObject()
                  .getComponentInChildren<WrappedLabel>()
                  ->text(),
              "Update now");
    Tap("message.accept");
    // The press runs the action straight away and hides the message, with no engine step in
    // between.
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(view->IsShown(MessageOverlay::Force));
}

TEST_F(MessageOverlaysTest, TheRatePromptIsAnsweredByFinger) {
    messages->ShowRate(false);
    Settle();
    Tap("RateHud");
    EXPECT_EQ(board->downs, 0);  // its panel is solid
    Tap("rate.accept");
    // A single tap opens the store exactly once and takes the prompt away.
    EXPECT_EQ(storeOpened, 1);
    EXPECT_FALSE(view->IsShown(MessageOverlay::Rate));
}

}  // namespace
}  // namespace convoy
