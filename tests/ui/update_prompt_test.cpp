/*
 * Follows a remotely announced version from the configuration controller through RemoteManager to
 * the overlay the player sees. The tests write fetched strings, step the engine or call
 * CheckUpdate directly, and read the outcome from the overlay, the preferences, the store counter
 * or Contains::time_to_push. SetUp builds this chain on default values, so a test starts with no
 * prompt showing.
 */
#include "ui/update_prompt.h"

#include <gtest/gtest.h>

#include "core/contains.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "platform/ui/button.h"
#include "services/firebase_remote_config_controller.h"
#include "services/remote_manager.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/message_manager.h"
#include "ui/message_overlays.h"
#include "ui/ui_message_manager.h"

namespace convoy {
namespace {

// The update check of a build numbered 41 against the version remote configuration announces.
class UpdatePromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::Load();
        ApplicationOutlets outlets;
        outlets.units = &units_;
        outlets.openUrl = [this](std::string_view /*url*/) { ++storeOpened_; };
        tester_.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        view_ = &BuildMessageOverlays(tester_.engine);
        tester_.engine.createObject("MessageManager")
            .addComponent<MessageManager>(view_->sceneObject().refTo(*view_));
        RemoteConfigSettings settings;
        // The default version 0 lies below build 41, so nothing is offered until a test announces
        // a higher one. The last two values of a row are its bounds: a notification_time of 120
        // passes, while 5 is raised to 60.
        settings.keys = RemoteKeyTable({{"update_version", RemoteType::Int64, "0", 0.0, {}},
                                        {"update_skip", RemoteType::Bool, "false", {}, {}},
                                        {"notification_time", RemoteType::Int, "36000", 60.0, 604800.0}});
        remote_ =
            &tester_.engine.createObject("Remote").addComponent<FirebaseRemoteConfigController>(settings);
        tester_.engine.createObject("RemoteManager").addComponent<RemoteManager>(&ShowUpdatePrompt, "41");
        // The flag is static and outlives the fixture, so TearDown lowers it again for the next
        // test.
        ApplicationManager::IsGameReady = true;
        frames();
    }
    void TearDown() override { ApplicationManager::IsGameReady = false; }

    void frames() {
        for (int i = 0; i < 3; ++i) tester_.engine.step(1.0 / 60.0);
    }
    bool prompted() const { return view_->IsShown(MessageOverlay::Force); }
    // Needs a prompt that may be skipped: without a close button the lookup gives null, which is
    // dereferenced here.
    void close() { platform::FindPressableButton(tester_.engine, "message.close")->click(); }

    // Declared before tester_, so the services exist before the engine and are destroyed after it.
    testing::TestServices services_;
    testing::TestEngine tester_;
    Unit units_{{{0, "K"}}};
    int storeOpened_ = 0;
    UIMessageManager* view_ = nullptr;
    FirebaseRemoteConfigController* remote_ = nullptr;
};

TEST_F(UpdatePromptTest, ANewerVersionIsOfferedUntilClosed) {
    EXPECT_FALSE(prompted()) << "defaults announce no version";
    remote_->SetFetchedValue("update_skip", "TRUE");
    remote_->SetFetchedValue("update_version", "42");
    frames();
    ASSERT_TRUE(prompted());
    close();
    EXPECT_EQ(services_.prefs.getString("VersionUpdate"), "42");

    auto& manager = *RemoteManager::Instance();
    // 42 is still announced and still newer than 41, so it is the earlier close that keeps the
    // prompt away.
    manager.CheckUpdate();
    EXPECT_FALSE(prompted()) << "the closed version is not offered again";
    remote_->SetFetchedValue("update_version", "43");
    manager.CheckUpdate();
    EXPECT_TRUE(prompted());
}

TEST_F(UpdatePromptTest, ForcedWithoutSkipAndOnlyForNewerVersions) {
    remote_->SetFetchedValue("update_version", "41");
    frames();
    EXPECT_FALSE(prompted()) << "the same version is not an update";
    remote_->SetFetchedValue("update_version", "42");
    // update_skip keeps its default of false here, which makes this prompt a forced one.
    RemoteManager::Instance()->CheckUpdate();
    ASSERT_TRUE(prompted());
    EXPECT_EQ(platform::FindPressableButton(tester_.engine, "message.close"), nullptr);
    platform::FindPressableButton(tester_.engine, "message.accept")->click();
    EXPECT_EQ(storeOpened_, 1);
}

TEST_F(UpdatePromptTest, TheNotificationDelayFollowsTheRemoteValue) {
    remote_->SetFetchedValue("notification_time", "120");
    EXPECT_EQ(Contains::time_to_push, 120);
    remote_->SetFetchedValue("notification_time", "5");
    EXPECT_EQ(Contains::time_to_push, 60) << "clamped to a sane delay";
    // Contains::time_to_push outlives the fixture, so the default is put back for later tests.
    remote_->SetFetchedValue("notification_time", "36000");
}

}  // namespace
}  // namespace convoy
