/*
 * Exercises the toast, the notice, the blocking message and the rate prompt through MessageManager
 * on a real overlay layer. The fixture builds the sounds, the application manager, the overlays
 * and then the manager that drives them, and time moves only when a test steps the engine. Tests
 * show a message or press a named button, then read what is visible, which clips played, what the
 * journal took and which address was opened. The rate prompt also depends on the application
 * manager, whose open dialog holds it back.
 */
#include "ui/message_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/application_language.h"
#include "core/i_dialog.h"
#include "core/sound_manager.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "features/level_player_manager.h"
#include "game/level_scene.h"
#include "platform/audio_service.h"
#include "platform/routine.h"
#include "platform/scheduler.h"
#include "platform/ui/button.h"
#include "support/scoped_texts.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/message_manager_extension.h"
#include "ui/message_overlays.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

using Sound = AudioEnums::SoundId;
// The two ids must differ, because Played tells the sounds apart by clip alone.
constexpr platform::ClipId kNoticeClip = 1;
constexpr platform::ClipId kTapClip = 2;
constexpr double kFrame = 0.05;

// A dialog that does nothing. The tests only need its address to register it as the open one, and
// must unregister it while it still exists.
class NoDialog final : public IDialog {
  public:
    void DisableHud() override {}
    void EnableHud() override {}
};

// The message layer as the game scene builds it, with an application manager, sounds and a journal.
class MessageManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reads the save from the fresh store installed by services, so a rate answer given in one
        // test does not reach the next.
        PlayerData::Load();
        auto& engine = tester.engine;
        auto& sounds = engine.createObject("SoundManager").addComponent<SoundManager>();
        sounds.RegisterSound(Sound::NoticeMissionCompleted, kNoticeClip);
        sounds.RegisterSound(Sound::TapOnButton, kTapClip);
        ApplicationOutlets outlets;
        outlets.units = &units;
        outlets.storeUrl = "https://store.example.com/convoy";
        // The address arrives as a view, so it is copied into a string that can be compared after
        // the call has returned.
        outlets.openUrl = [this](std::string_view url) { opened.emplace_back(url); };
        app = &engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        view = &BuildMessageOverlays(engine);
        // Built last because it takes a reference to the finished view. The journal is passed as a
        // pointer and stays owned by the fixture.
        messages = &engine.createObject("MessageManager")
                        .addComponent<MessageManager>(view->sceneObject().refTo(*view), &journal);
    }

    void Play(double seconds) {
        // Subtracting 0.05 repeatedly leaves a tiny rounding remainder. The 1e-9 threshold keeps
        // that from adding a frame, so Play(0.25) makes five steps; a part of a frame still counts
        // as a whole one.
        for (double left = seconds; left > 1e-9; left -= kFrame) tester.engine.step(kFrame);
    }
    bool Shown(MessageOverlay overlay) const { return view->IsShown(overlay); }
    platform::SceneObject& Find(std::string_view name) const {
        // Looks only at the direct children of the layer's root. An unknown name fails the test
        // but lets it run on, so the view's own object is returned to keep the reference valid.
        for (platform::SceneObject* object : view->sceneObject().root().children()) {
            if (object->name() == name) return *object;
        }
        ADD_FAILURE() << "no overlay " << name;
        return view->sceneObject();
    }
    std::string Text(std::string_view overlay) const {
        return Find(overlay).getComponentInChildren<WrappedLabel>(true)->text();
    }
    bool Press(std::string_view button) const {
        platform::Button* found = platform::FindPressableButton(tester.engine, button);
        // False when no pressable button has that name, so a hidden button fails the caller's
        // ASSERT_TRUE without a null being followed.
        return found != nullptr && found->click();
    }
    int Played(platform::ClipId clip) const {
        int count = 0;
        for (const auto& played : audio.played()) count += played.clip == clip ? 1 : 0;
        return count;
    }

    testing::TestServices services;
    platform::RecordingAudioOutput audio;
    platform::AudioServiceScope speakers{audio};
    // Declared after the services and the audio scope, so the engine and its objects are torn down
    // while both are still in place.
    testing::TestEngine tester;
    Unit units{{{0, "K"}}};
    PlayJournal journal;
    std::vector<std::string> opened;
    ApplicationManager* app = nullptr;
    UIMessageManager* view = nullptr;
    MessageManager* messages = nullptr;
};

TEST_F(MessageManagerTest, AToastPopsInAndHidesAboutASecondLater) {
    messages->ShowMessage("Not enough coins!");
    EXPECT_TRUE(Shown(MessageOverlay::Message));
    EXPECT_EQ(Text("MessageHud"), "Not enough coins!");
    // The pop-in starts at scale 0 and must reach full size within five frames. The toast is still
    // up after 0.9 seconds and gone after 1.1.
    EXPECT_EQ(Find("MessageHud").transform().localScale().x, 0.0f);
    Play(0.25);
    EXPECT_FLOAT_EQ(Find("MessageHud").transform().localScale().x, 1.0f);
    Play(0.65);
    EXPECT_TRUE(Shown(MessageOverlay::Message));
    Play(0.2);
    EXPECT_FALSE(Shown(MessageOverlay::Message));
    EXPECT_FALSE(messages->IsEnableMessage());
}

TEST_F(MessageManagerTest, ASecondToastReplacesTheTextAndRenewsTheTime) {
    messages->ShowMessage("first");
    Play(0.5);
    messages->ShowMessage("second");
    EXPECT_EQ(Text("MessageHud"), "second");
    Play(1.0);
    // 1.5 seconds have passed since the first toast, which alone would have gone by 1.1. Seeing
    // one here shows that the second call started the time again.
    EXPECT_TRUE(Shown(MessageOverlay::Message));
    Play(0.6);
    EXPECT_FALSE(Shown(MessageOverlay::Message));
    EXPECT_EQ(journal.TakeMessages(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(MessageManagerTest, ANoticePlaysItsSoundOnlyWhenItPopsIn) {
    messages->ShowNotice("Mission completed", "mission_merge");
    Play(1.0);
    messages->ShowNotice("Another mission", "mission_buy");
    // The first notice was still up, so the second only replaced its text and icon, with no new
    // pop-in and no new sound.
    EXPECT_EQ(Played(kNoticeClip), 1);
    EXPECT_EQ(Text("NoticeHud"), "Another mission");
    EXPECT_EQ(view->NoticeIcon(), "mission_buy");
    Play(2.05);
    // 3.05 seconds after the first notice but only 2.05 after the second, which counts from its
    // own call and is gone one second later.
    EXPECT_TRUE(Shown(MessageOverlay::Notice));
    Play(1.0);
    EXPECT_FALSE(Shown(MessageOverlay::Notice));

    messages->ShowNotice("Later mission", "mission_merge");
    // The earlier notice had hidden, so this one pops in afresh and sounds again.
    EXPECT_EQ(Played(kNoticeClip), 2);
}

TEST_F(MessageManagerTest, AToastAndANoticeShowSideBySide) {
    messages->ShowNotice("Mission completed", "mission_merge");
    messages->ShowMessage("Not enough coins!");
    EXPECT_TRUE(Shown(MessageOverlay::Notice));
    EXPECT_TRUE(Shown(MessageOverlay::Message));
    Play(1.1);
    EXPECT_TRUE(Shown(MessageOverlay::Notice));
    EXPECT_FALSE(Shown(MessageOverlay::Message));
}

TEST_F(MessageManagerTest, TheExtensionReachesTheManagerAndIsQuietWithoutOne) {
    MessageManagerExtension::ShowMessage("through the extension");
    EXPECT_EQ(Text("MessageHud"), "through the extension");

    // This second engine has no MessageManager, so the call made while it is alive must neither
    // fail nor reach the journal.
    testing::TestEngine empty;
    MessageManagerExtension::ShowMessage("nobody listens");
    EXPECT_EQ(journal.TakeMessages(), std::vector<std::string>{"through the extension"});
}

TEST_F(MessageManagerTest, ABlockingMessageRunsTheChosenButtonsActionOnce) {
    struct Case {
        bool can_close;
        const char* press;
        int accepted;
        int closed;
    };
    const Case cases[] = {
        {false, "message.accept", 1, 0}, {true, "message.accept", 1, 0}, {true, "message.close", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.press) + (c.can_close ? ", closable" : ""));
        int accepted = 0;
        int closed = 0;
        // Both actions capture counters local to this pass, so neither may be kept and run after
        // the pass ends.
        messages->ShowForceMessage(
            "A new version is out", c.can_close, [&] { ++accepted; }, [&] { ++closed; });
        EXPECT_TRUE(Shown(MessageOverlay::Force));
        EXPECT_EQ(Find("ForceGroup").transform().localScale().x, 1.0f);  // no pop-in
        // The close button must be pressable only when closing is allowed, so a message that
        // cannot be closed leaves accept as the one way out.
        EXPECT_EQ(platform::FindPressableButton(tester.engine, "message.close") != nullptr, c.can_close);
        ASSERT_TRUE(Press(c.press));
        EXPECT_FALSE(Shown(MessageOverlay::Force));
        // The pressed button's action is forgotten once it ran.
        c.accepted == 1 ? messages->RunCompletedForceMessage() : messages->RunCloseForceMessage();
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(closed, c.closed);
    }
    // Three cases with one press each. The direct Run calls above add no tap sound.
    EXPECT_EQ(Played(kTapClip), 3);
}

TEST_F(MessageManagerTest, DisableForceHudHidesTheBlockingMessage) {
    messages->ShowForceMessage("Update now", false, {}, {});
    messages->DisableForceHud();
    EXPECT_FALSE(Shown(MessageOverlay::Force));
}

TEST_F(MessageManagerTest, AcceptingTheRatePromptOpensTheStoreAndStopsLaterPrompts) {
    const testing::ScopedTexts texts;
    ApplicationLanguage::Text_description_rate_me = "Rate us?";
    messages->ShowRate(false);
    EXPECT_TRUE(Shown(MessageOverlay::Rate));
    EXPECT_EQ(Text("RateHud"), "Rate us?");
    ASSERT_TRUE(Press("rate.accept"));
    EXPECT_FALSE(Shown(MessageOverlay::Rate));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/convoy"});
    // Accepting is what sets this flag. From then on ShowRate(false) shows nothing, while
    // ShowRate(true) passes over the flag.
    EXPECT_TRUE(PlayerData::IsOpenRate());

    messages->ShowRate(false);
    EXPECT_FALSE(Shown(MessageOverlay::Rate));
    messages->ShowRate(true);
    EXPECT_TRUE(Shown(MessageOverlay::Rate));
}

TEST_F(MessageManagerTest, ClosingTheRatePromptLetsItComeBack) {
    messages->ShowRate(false);
    ASSERT_TRUE(Press("rate.close"));
    EXPECT_FALSE(Shown(MessageOverlay::Rate));
    // Closing leaves the flag unset and opens no address, so an ordinary ShowRate may ask again.
    EXPECT_FALSE(PlayerData::IsOpenRate());
    EXPECT_TRUE(opened.empty());
    messages->ShowRate(false);
    EXPECT_TRUE(Shown(MessageOverlay::Rate));
}

TEST_F(MessageManagerTest, TheRatePromptWaitsForTheOpenDialogToClose) {
    NoDialog panel;
    app->SetDialog(&panel);
    messages->ShowRate(false);
    messages->ShowRate(false);  // already waiting: ignored
    Play(1.0);
    EXPECT_FALSE(Shown(MessageOverlay::Rate));
    EXPECT_TRUE(messages->IsCheckEnableRate());
    // The prompt enters the journal when it appears and not when it is asked for. The single entry
    // found after the dialog closes also shows that the second request did not queue another
    // prompt.
    EXPECT_TRUE(journal.TakeMessages().empty());

    // The waiting prompt notices the closed dialog on the next frame, so one step is enough.
    app->UnSetDialog(&panel);
    Play(kFrame);
    EXPECT_TRUE(Shown(MessageOverlay::Rate));
    EXPECT_FALSE(messages->IsCheckEnableRate());
    EXPECT_EQ(journal.TakeMessages().size(), 1U);
}

// Holds a routine slot until stopped.
platform::Routine HoldSlot() {
    for (;;) co_await platform::NextFrame{};
}

// A merge that makes a new highest vehicle of a fifth level and levels the player up: the rate prompt and
// the level-up panel both wait for the new-vehicle panel to close. The level reached shows first and the
// prompt after it, whichever of the two waits the scheduler resumes first; the cases put the level-up's
// wait in the later and in the earlier routine slot (a routine takes the slot freed last).
TEST_F(MessageManagerTest, ALevelUpWaitingWithTheRatePromptOpensBeforeIt) {
    LevelPlayerManager& levelUp = AddLevelUpPanel(tester.engine);
    Play(kFrame);
    platform::RoutineScheduler& routines = tester.engine.routines();
    for (const bool levelUpInEarlierSlot : {false, true}) {
        SCOPED_TRACE(levelUpInEarlierSlot ? "level-up in the earlier slot"
                                          : "rate prompt in the earlier slot");
        // Two placeholder routines take a slot each and are then sorted by slot number, as the
        // order in which slots are handed out is not assumed.
        const platform::RoutineHandle first = routines.start(HoldSlot());
        const platform::RoutineHandle second = routines.start(HoldSlot());
        const platform::RoutineHandle earlier = first.slot < second.slot ? first : second;
        const platform::RoutineHandle later = first.slot < second.slot ? second : first;
        NoDialog newVehicle;
        app->SetDialog(&newVehicle);
        // Each stop frees one slot just before the wait that should take it. In the first pass the
        // earlier slot is freed and the rate prompt takes it, then the later one goes to the
        // level-up; the second pass swaps them. Starting any other routine in between would take
        // the freed slot and spoil the case.
        routines.stop(levelUpInEarlierSlot ? later : earlier);
        messages->ShowRate(false);
        routines.stop(levelUpInEarlierSlot ? earlier : later);
        levelUp.Init(PlayerData::Level + 1);

        app->UnSetDialog(&newVehicle);
        // Two frames are enough for both waits to have seen the dialog close, so the prompt
        // staying hidden is a decision and not a delay.
        Play(0.1);
        EXPECT_TRUE(levelUp.IsOpen());
        EXPECT_FALSE(Shown(MessageOverlay::Rate)) << "the prompt waits for the level-up panel";
        ASSERT_TRUE(Press("levelup.close"));
        Play(kFrame);
        EXPECT_TRUE(Shown(MessageOverlay::Rate)) << "and shows when it closes";
        // Closed and not accepted, so the rate flag stays unset and the prompt can appear again in
        // the second pass.
        ASSERT_TRUE(Press("rate.close"));
    }
}

}  // namespace
}  // namespace convoy
