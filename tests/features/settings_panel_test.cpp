/*
 * Drives the settings panel through its named buttons and checks the stored flags, the knobs, the
 * frame rate, the opened links and the handover between dialogs. The fixture builds the bus, the
 * application manager and the panel on a test engine; Press clicks a button and Run steps frames
 * so that slides can move. SettingManager opens and closes the panel, UISettingManager holds its
 * visible parts, and ApplicationManager keeps track of which dialog has the screen. Nothing is
 * pressed before EnableHud has opened the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/contains.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "features/setting_panel.h"
#include "platform/ui/button.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/consent_dialog_layout.h"
#include "ui/ui_consent_dialog.h"

namespace convoy {
namespace {

class SettingsPanelTest : public ::testing::Test {
  protected:
    // PlayerData is loaded before any component exists, so the panel is built on loaded flags. The
    // short run at the end gives the new components their first frames before a test opens the
    // panel.
    void SetUp() override {
        PlayerData::Load();
        platform::Engine& engine = world.engine;
        engine.createObject("bus").addComponent<ActionEventDispatcher>();
        ApplicationOutlets outlets;
        outlets.units = &units;
        // Links are collected in a list instead of being opened, so a test can check their number
        // and order.
        outlets.openUrl = [this](std::string_view url) { opened.emplace_back(url); };
        app = &engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        settings = &BuildSettingPanel(engine.createObject("SettingManager"));
        view = engine.findObjectOfType<UISettingManager>();
        Run(0.05);
    }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) world.engine.step(1.0 / 60.0);
    }

    // Returns false both when no pressable button has this name and when the click itself is
    // refused.
    bool Press(std::string_view name) {
        platform::Button* button = platform::FindPressableButton(world.engine, name);
        return button != nullptr && button->click();
    }

    const SwitchParts& Switch(SettingSwitch which) const {
        // The switches are stored in the order of the enum, so the value serves as the index.
        return view->Parts().switches[static_cast<std::size_t>(which)];
    }
    float KnobX(SettingSwitch which) const { return Switch(which).knob->anchoredPosition.x; }
    // Where the knob rests for on (the right end) and off (the left end) on the built tracks.
    float EndX(SettingSwitch which, bool on) const {
        const float track = Switch(which).track->size.x;
        const float knob = Switch(which).knob->size.x;
        return on ? track / 2.0f - knob / 2.0f : knob / 2.0f - track / 2.0f;
    }

    testing::TestServices services;
    testing::TestEngine world;
    Unit units{{{0, ""}}};
    std::vector<std::string> opened;
    ApplicationManager* app = nullptr;
    SettingManager* settings = nullptr;
    UISettingManager* view = nullptr;
};

// freshlyOn is the state expected when nothing has been stored yet; the tap test expects its
// opposite after one press.
struct SwitchCase {
    SettingSwitch which;
    const char* button;
    std::string_view key;
    bool freshlyOn;
};
const SwitchCase kSwitches[] = {
    {SettingSwitch::Sound, "settings.sound", PlayerData::KeyIsSoundOn, true},
    {SettingSwitch::Music, "settings.music", PlayerData::KeyIsMusicOn, true},
    {SettingSwitch::BatterySaver, "settings.battery", PlayerData::KeyIsBatteryOn, false},
    {SettingSwitch::Notification, "settings.notification", PlayerData::KeyIsNotificationOn, true},
};

TEST_F(SettingsPanelTest, AFreshInstallOpensWithTheKnobsPlacedAtOnce) {
    settings->EnableHud();
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(app->OpenDialog(), settings);
    // No frame runs between opening and these checks, so a knob that slid to its place from
    // elsewhere would be caught here.
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(UISettingManager::IsOn(c.which), c.freshlyOn);
        EXPECT_FLOAT_EQ(KnobX(c.which), EndX(c.which, c.freshlyOn));
        EXPECT_EQ(Switch(c.which).image->picture,
                  c.freshlyOn ? UISettingManager::ActivePicture : UISettingManager::InactivePicture);
    }
    // rfind with position 0 can match only at the start, which makes this a test for the prefix
    // "v0.".
    EXPECT_EQ(view->Parts().labelVersion->text().rfind("v0.", 0), 0u);
}

TEST_F(SettingsPanelTest, ATapFlipsTheStoredFlagAndSlidesTheKnob) {
    settings->EnableHud();
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Press(c.button));
        // The default of -1 tells a flag that was never written from one stored as 0.
        EXPECT_EQ(services.prefs.getInt(c.key, -1), c.freshlyOn ? 0 : 1);
        EXPECT_EQ(Switch(c.which).image->picture,
                  c.freshlyOn ? UISettingManager::InactivePicture : UISettingManager::ActivePicture);
        // The slide must still be under way after this short run and finished after a further 0.1
        // seconds. More than one unit of distance from both ends rules out a knob that jumped or
        // never moved.
        Run(0.05);
        const float halfway = KnobX(c.which);
        EXPECT_GT(std::abs(halfway - EndX(c.which, c.freshlyOn)), 1.0f) << "on its way";
        EXPECT_GT(std::abs(halfway - EndX(c.which, !c.freshlyOn)), 1.0f) << "not there yet";
        Run(0.1);
        EXPECT_FLOAT_EQ(KnobX(c.which), EndX(c.which, !c.freshlyOn));
    }
}

TEST_F(SettingsPanelTest, TheBatterySaverRunsTheGameAtThirtyFramesAtOnce) {
    settings->EnableHud();
    // The battery saver is off on a fresh install, so the game starts at 60 frames.
    EXPECT_EQ(world.engine.time().targetFrameRate(), 60);
    Press("settings.battery");
    EXPECT_EQ(world.engine.time().targetFrameRate(), 30);
    Press("settings.battery");
    EXPECT_EQ(world.engine.time().targetFrameRate(), 60);
}

TEST_F(SettingsPanelTest, TheLinksOpenTheStoreAndTheSocialPages) {
    settings->EnableHud();
    Press("settings.rate");
    Press("settings.twitter");
    Press("settings.facebook");
    // The order follows the presses: store, Twitter, Facebook. For the store page the count is the
    // only check.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[1].find("twitter"), std::string::npos);
    EXPECT_NE(opened[2].find("facebook"), std::string::npos);
    EXPECT_EQ(services.prefs.find("RateOpened"), nullptr) << "rating from the settings stores nothing";
}

TEST_F(SettingsPanelTest, ThePrivacyButtonOpensTheConsentDialogAgain) {
    settings->EnableHud();
    EXPECT_TRUE(Press("settings.privacy")) << "without a consent dialog the press does nothing";
    EXPECT_TRUE(settings->IsOpen());

    // The consent dialog is built late on purpose: the first press above needs an engine without
    // one.
    UIConsentDialog& consent = BuildConsentDialog(world.engine, false);
    Run(0.05);
    ASSERT_FALSE(consent.IsOpen());
    // The panel is opened again after the dialog's first frames, so that the check below shows the
    // press itself moving the screen from one dialog to the other.
    settings->EnableHud();
    ASSERT_TRUE(Press("settings.privacy"));
    EXPECT_TRUE(consent.IsOpen());
    EXPECT_EQ(app->OpenDialog(), &consent);
    EXPECT_FALSE(settings->IsOpen()) << "the dialog takes the screen, as the language picker does";
}

TEST_F(SettingsPanelTest, CloseHandsTheScreenBack) {
    settings->EnableHud();
    ASSERT_TRUE(Press("settings.close"));
    EXPECT_FALSE(settings->IsOpen());
    // Closing has to clear both records of the application manager, the open dialog and the
    // IsDialogEnable flag.
    EXPECT_EQ(app->OpenDialog(), nullptr);
    EXPECT_FALSE(app->IsDialogEnable);
}

}  // namespace
}  // namespace convoy
