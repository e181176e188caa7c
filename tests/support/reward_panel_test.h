#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "economy/amount.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "support/fake_ad_networks.h"
#include "support/reward_scene.h"

namespace convoy::testing {

// The reward scene under a panel that pays a reward and offers a video to double it. A test's SetUp adds
// its panel through AddPanel.
class RewardPanelTest : public ::testing::Test {
  protected:
    // The fake ads come first, so the panel's video door finds them; the panel then wakes.
    template <class Panel>
    Panel& AddPanel(Panel& (*add)(platform::Engine&)) {
        platform::Engine& engine = scene.world.engine;
        ads = &InstallFakeAds(engine);
        Panel& panel = add(engine);
        scene.Run(0.05);
        return panel;
    }

    // False when no such button can be pressed now, or it did not click.
    bool Press(std::string_view name) {
        platform::Button* button = platform::FindPressableButton(scene.world.engine, name);
        return button != nullptr && button->click();
    }

    // Asks for the doubling video on `button` and, when one shows, answers it.
    void PressDoubleAndAnswer(std::string_view button, bool watched) {
        Press(button);
        scene.Run(0.05);
        if (!ads->pendingVideos.empty()) ads->Answer(watched);
    }

    // The player's coins in plain coins, whatever unit they are kept in.
    static double Coins() { return Expanded(Wallet::Coins()).value; }

    RewardScene scene;
    FakeAdNetworks* ads = nullptr;
};

}  // namespace convoy::testing
