/*
 * Checks the queue that shows native dialogs one at a time. The Show calls add a dialog, and the
 * controller passes the front one to the plugin, waits for its answer and leaves a gap before the
 * next. The recording plugin keeps what was shown, with its buttons and the time, and tests answer
 * through press(), dismiss() or a recorded button's own handler. A dialog that gets no answer is
 * released after a timeout, so that it cannot block those behind it.
 */
#include "services/mobile_native_popups_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/native_dialog_scene.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using Controller = MobileNativePopupsController;

class NativePopupsTest : public ::testing::Test {
  protected:
    void frames(double seconds, double frame = 0.05) {
        // The slack keeps rounding in the summed frame times from adding one frame too many.
        for (double done = 0.0; done < seconds - 1e-9; done += frame) tester_.engine.step(frame);
    }
    double now() { return tester_.engine.time().unscaledTime(); }

    testing::TestServices services_;
    testing::LogCapture quiet_;
    testing::TestEngine tester_;
    testing::RecordingDialogPlugin& plugin_ =
        tester_.engine.createObject("Plugin").addComponent<testing::RecordingDialogPlugin>();
    // The argument is the store link that a rate dialog has to carry.
    Controller& popups_ = tester_.engine.createObject("Popups").addComponent<Controller>("https://store/x");
};

TEST_F(NativePopupsTest, DialogsShowOneAtATimeWithAGapBetween) {
    frames(1.0);
    std::vector<std::string> answered;
    popups_.ShowMessage("First", "one", "Ok", [&] { answered.emplace_back("first"); });
    frames(0.1);
    popups_.ShowDialog("Second", "two", "No", "Yes", {}, [&] { answered.emplace_back("second yes"); });
    ASSERT_EQ(plugin_.shown.size(), 1U);
    EXPECT_TRUE(Controller::isShowingNow());
    // The dialog on screen stays in the list until it is answered, so both titles are there.
    EXPECT_EQ(popups_.Titles(), (std::vector<std::string>{"First", "Second"}));

    frames(2.0);
    EXPECT_EQ(plugin_.shown.size(), 1U) << "the second waits while the first is unanswered";
    plugin_.press(0);
    // No frame has run since the press, so the gap is measured from this moment. The loop below
    // then goes frame by frame to catch the second dialog soon after it appears.
    const double closed = now();
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    EXPECT_EQ(popups_.Titles(), std::vector<std::string>{"Second"});
    while (plugin_.shown.size() < 2 && now() - closed < 2.0) frames(0.05);
    ASSERT_EQ(plugin_.shown.size(), 2U);
    EXPECT_GE(plugin_.shownAt.back() - closed, Controller::TIME_DELAY);
    // The upper bound allows four frames of 0.05 seconds beyond the gap.
    EXPECT_LT(plugin_.shownAt.back() - closed, Controller::TIME_DELAY + 0.2);

    plugin_.press(1);
    EXPECT_EQ(answered.back(), "second yes");
    plugin_.press(1);
    EXPECT_EQ(answered.size(), 2U) << "a second answer to the same dialog changes nothing";
    frames(0.5);
    EXPECT_FALSE(Controller::isShowingNow());
    EXPECT_TRUE(popups_.Titles().empty());
}

TEST_F(NativePopupsTest, EveryCallbackIsOptionalAndARateDialogCarriesTheStoreLink) {
    frames(1.0);
    popups_.ShowRate("Rate Us!", "Please rate", "Yes", "No", "Later");
    ASSERT_EQ(plugin_.shown.size(), 1U);
    EXPECT_EQ(plugin_.shown[0].rateLink, "https://store/x");
    ASSERT_EQ(plugin_.shown[0].buttons.size(), 3U);
    EXPECT_EQ(plugin_.shown[0].buttons[2].text, "Later");
    // Closing the dialog without choosing a button has to free the queue too, or the custom dialog
    // below would not show.
    plugin_.dismiss();
    // Longer than the gap, so the next dialog is shown inside the call, without another frame.
    frames(0.5);
    popups_.ShowCustom("Custom", "three", {{"A", {}}, {"B", {}}});
    ASSERT_EQ(plugin_.shown.size(), 2U);
    EXPECT_EQ(plugin_.shown[1].buttons.size(), 2U);
    // This button has an empty callback, which must be skipped and not called.
    plugin_.press(1);
    frames(0.5);
    EXPECT_FALSE(Controller::IsBusy());
}

TEST_F(NativePopupsTest, ADialogWhoseAnswerNeverComesGivesTheQueueBack) {
    frames(1.0);
    int lateAnswers = 0;
    popups_.ShowMessage("Lost", "its answer never comes", "Ok", [&] { ++lateAnswers; });
    popups_.ShowMessage("Next", "waits its turn", "Ok");
    // Stops one second short of the timeout. Half-second frames keep the long wait cheap.
    frames(Controller::kAnswerTimeout - 1.0, 0.5);
    EXPECT_EQ(plugin_.shown.size(), 1U);
    // Ends one second past the timeout, with room for the release and the gap before the next
    // dialog.
    frames(2.0, 0.5);
    ASSERT_EQ(plugin_.shown.size(), 2U) << "released after the timeout";
    EXPECT_EQ(plugin_.shown[1].title, "Next");
    EXPECT_TRUE(quiet_.contains("no answer from \"Lost\""));
    // Presses the lost dialog's own button while "Next" is on screen. The late answer must neither
    // run its callback nor close the dialog that took its place.
    plugin_.shown[0].buttons[0].onPress();
    EXPECT_EQ(lateAnswers, 0) << "an answer to a released dialog runs nothing";
    EXPECT_EQ(popups_.Titles(), std::vector<std::string>{"Next"});
}

}  // namespace
}  // namespace convoy
