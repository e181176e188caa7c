/*
 * Checks how the consent dialog and the consent component share the player's two answers, ads and
 * analytics, through the preference store. Every test holds one TestServices that outlives its
 * scenes, so a second Scene finds the answers the first one left. Button presses or direct Answer
 * calls go into the dialog, and the outcome is read from the component, a listener or the stored
 * text.
 */
#include "ui/ui_consent_dialog.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "services/gdpr_consent.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/consent_dialog_layout.h"

namespace convoy {
namespace {

// The dialog and the consent component in one scene, as the game builds them; a new Scene is a new run
// on the same store.
struct Scene {
    explicit Scene(bool askOnFirstRun = true)
        : dialog(BuildConsentDialog(tester.engine, askOnFirstRun)),
          consent(tester.engine.createObject("GDPRConsent").addComponent<GDPRConsent>()) {
        frames(30);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) tester.engine.step(1.0 / 60.0);
    }
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    void press(const char* name) {
        auto* button = platform::FindPressableButton(tester.engine, name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // Must stay the first member: both references below are initialised by building objects in
    // this engine, and members are initialised in declaration order.
    testing::TestEngine tester;
    UIConsentDialog& dialog;
    GDPRConsent& consent;
};

TEST(UIConsentDialog, TheFirstRunAsksAndLaterRunsTellTheKeptAnswers) {
    testing::TestServices services;
    {
        Scene first;
        EXPECT_TRUE(first.dialog.IsOpen());
        EXPECT_FALSE(first.consent.isConsentAdsSet()) << "no answer until the player gives one";
        first.press("consent.analytics");
        first.press("consent.save");
        EXPECT_FALSE(first.dialog.IsOpen());
        EXPECT_TRUE(first.consent.isConsentAdsSet());
        EXPECT_FALSE(first.consent.isConsentAds()) << "switches start off";
        EXPECT_TRUE(first.consent.isConsentAnalytics());
    }
    EXPECT_EQ(services.prefs.getString(UIConsentDialog::KeyConsentAds), "false");
    EXPECT_EQ(services.prefs.getString(UIConsentDialog::KeyConsentAnalytics), "true");

    // Written straight into the store between two runs, so the second scene has to read the text
    // itself and take capitals as yes.
    services.prefs.setString(UIConsentDialog::KeyConsentAds, "TRUE");
    Scene second;
    EXPECT_FALSE(second.dialog.IsOpen());
    EXPECT_TRUE(second.consent.isConsentAds()) << "a kept text goes out as kept, and TRUE is yes";
    EXPECT_TRUE(second.consent.isConsentAnalytics());
}

TEST(UIConsentDialog, ReopenedAChangeReachesEveryListenerAtOnce) {
    testing::TestServices services;
    Scene scene;
    scene.press("consent.accept");
    std::vector<bool> heard;
    // Registered after the accept, so the expected single false also shows that the earlier yes is
    // not replayed to a late listener.
    scene.consent.OnAnalyticsConsent([&heard](bool yes) { heard.push_back(yes); });

    scene.dialog.OpenConsentSettings();
    EXPECT_TRUE(scene.dialog.IsOpen());
    // Accept had turned both answers on, so this press switches analytics off and leaves ads at
    // yes.
    scene.press("consent.analytics");
    scene.press("consent.save");
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_FALSE(scene.consent.isConsentAnalytics());
    EXPECT_TRUE(scene.consent.isConsentAds());
}

TEST(UIConsentDialog, WithoutFirstRunAskingItWaitsForAnAnswer) {
    testing::TestServices services;
    Scene scene(false);
    EXPECT_FALSE(scene.dialog.IsOpen());
    EXPECT_FALSE(scene.dialog.Asked());
    scene.dialog.Answer(true, true);
    EXPECT_TRUE(scene.consent.isConsentAds());
    EXPECT_FALSE(scene.dialog.Asked()) << "one answer of two";
    scene.dialog.Answer(false, false);
    EXPECT_TRUE(scene.dialog.Asked());
}

}  // namespace
}  // namespace convoy
