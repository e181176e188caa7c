/*
 * Checks when the social login button is offered and what a login does to it, and separately how
 * app lookups, launches and store pages behave. The fixture puts remote configuration, a recording
 * dialog plugin, the popups controller and the desktop login into one engine before build() adds
 * the button. A press then travels from the button through the social login to a recorded dialog,
 * which the test answers by button index. The install checker test has no scene and works on
 * static configuration, which it sets and clears itself.
 */
#include "services/facebook_login_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/installed_apps.h"
#include "platform/ui/button.h"
#include "services/app_install_checker.h"
#include "services/desktop_social_login.h"
#include "services/firebase_remote_config_controller.h"
#include "services/mobile_native_popups_controller.h"
#include "support/native_dialog_scene.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/login_button_layout.h"

namespace convoy {
namespace {

// The login button with the desktop's social login (an alert dialog) and remote configuration.
class LoginButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RemoteConfigSettings remote;
        // The button's key is the only one declared, with no default, and no address is set, so
        // values arrive only through SetFetchedValue().
        remote.keys = RemoteKeyTable(
            {{std::string(FacebookLoginButton::KEY_REMOTE_STATE), RemoteType::Bool, {}, {}, {}}});
        remote_ = &engine().createObject("Remote").addComponent<FirebaseRemoteConfigController>(remote);
        dialogs_ = &engine().createObject("Dialogs").addComponent<testing::RecordingDialogPlugin>();
        engine().createObject("Popups").addComponent<MobileNativePopupsController>();
        sdk_ = &engine().createObject("Social").addComponent<DesktopSocialLogin>();
    }
    platform::Engine& engine() { return tester_.engine; }
    FacebookLoginButton& build() {
        FacebookLoginButton& button = BuildLoginButton(engine());
        // Five frames let the button take in the state of the services before a test looks at it.
        step(0.5);
        return button;
    }
    void step(double seconds) {
        // The slack absorbs rounding in the summed tenths: ten of them add up to just under 1.0,
        // which would otherwise cost an eleventh frame.
        for (double done = 0.0; done < seconds - 1e-9; done += 0.1) engine().step(0.1);
    }
    bool pressable() { return platform::FindPressableButton(engine(), "login.facebook") != nullptr; }

    testing::TestServices services_;
    testing::LogCapture quiet_;
    testing::TestEngine tester_;
    // These three point at components owned by the engine's scene, so they are good only as long
    // as tester_ lives.
    FirebaseRemoteConfigController* remote_ = nullptr;
    testing::RecordingDialogPlugin* dialogs_ = nullptr;
    DesktopSocialLogin* sdk_ = nullptr;
};

TEST_F(LoginButtonTest, HiddenUntilRemoteConfigurationOffersIt) {
    FacebookLoginButton& button = build();
    EXPECT_FALSE(button.State()) << "nothing fetched yet";
    remote_->SetFetchedValue(FacebookLoginButton::KEY_REMOTE_STATE, "true");
    // The button notices the fetched value by itself within two frames. The switch back to "false"
    // below is checked without a frame, so there CheckEnable() has to apply it.
    step(0.2);
    EXPECT_TRUE(button.State());
    EXPECT_TRUE(pressable());
    remote_->SetFetchedValue(FacebookLoginButton::KEY_REMOTE_STATE, "false");
    button.CheckEnable();
    EXPECT_FALSE(button.State());
}

TEST_F(LoginButtonTest, ALoginIsCountedAndHidesTheButtonForGoodACancelChangesNothing) {
    remote_->SetFetchedValue(FacebookLoginButton::KEY_REMOTE_STATE, "true");
    FacebookLoginButton& button = build();
    ASSERT_TRUE(button.State());
    platform::FindPressableButton(engine(), "login.facebook")->click();
    ASSERT_EQ(dialogs_->shown.size(), 1U);
    dialogs_->press(0);  // "Cancel"
    EXPECT_EQ(FacebookLoginButton::successfullLoginsCount(), 0);
    EXPECT_TRUE(button.State());

    // The popups controller leaves a gap after a closed dialog, so time must pass before the
    // second login can show its dialog at once.
    step(0.5);
    button.Login();
    ASSERT_EQ(dialogs_->shown.size(), 2U);
    dialogs_->press(1);  // "Log in"
    EXPECT_EQ(FacebookLoginButton::successfullLoginsCount(), 1);
    EXPECT_FALSE(button.State());
    // The remote value is still "true" here, so only the completed login can keep the button
    // hidden.
    button.CheckEnable();
    EXPECT_FALSE(button.State()) << "never again, whatever remote configuration says";
}

TEST_F(LoginButtonTest, TheAppIsActivatedAtCreationAndOnEveryReturn) {
    FacebookLoginButton& button = build();
    EXPECT_TRUE(sdk_->IsInitialized());
    EXPECT_EQ(sdk_->activations(), 1);
    // The pause itself must not count as an activation: the pair of calls raises the total from 1
    // to 2.
    button.onApplicationPause(true);
    button.onApplicationPause(false);
    EXPECT_EQ(sdk_->activations(), 2);
}

TEST(AppInstallChecker, InstalledAppsLaunchingAndStorePages) {
    // The list is split at commas and the blank before the first name has to be trimmed, or the
    // first lookup fails.
    platform::ListedApps apps(" com.partner.first ,com.partner.second");
    const platform::InstalledAppsScope scope(apps);
    std::vector<std::string> opened;
    AppInstallChecker::Configure({"https://store.example.com", "com.convoy.game",
                                  [&](std::string_view url) { opened.emplace_back(url); }});
    EXPECT_TRUE(AppInstallChecker::CheckAppInstallation("com.partner.first"));
    EXPECT_TRUE(AppInstallChecker::CheckAppInstallation("com.partner.second"));
    // This name is the beginning of both listed ones, so a prefix or substring match would wrongly
    // find it.
    EXPECT_FALSE(AppInstallChecker::CheckAppInstallation("com.partner"));
    EXPECT_FALSE(AppInstallChecker::CheckAppInstallation(""));

    // An empty id falls back to the game's own id given to Configure().
    AppInstallChecker::OpenStore("");
    EXPECT_EQ(opened,
              std::vector<std::string>{"https://store.example.com/store/apps/details?id=com.convoy.game"});
    EXPECT_FALSE(AppInstallChecker::Launch("com.absent.app", false));
    EXPECT_EQ(opened.size(), 1U) << "no store page unless asked";
    // Opening the store page is not a launch, so the result stays false.
    EXPECT_FALSE(AppInstallChecker::Launch("com.absent.app", true));
    EXPECT_EQ(opened.back(), "https://store.example.com/store/apps/details?id=com.absent.app");
    EXPECT_FALSE(AppInstallChecker::Launch("com.partner.first", false)) << "the desktop starts no other app";
    // The configured callback holds a reference to the local `opened`, so it is dropped before
    // that goes away. With no ASSERT above, a failed check still gets here.
    AppInstallChecker::Configure({});
}

}  // namespace
}  // namespace convoy
