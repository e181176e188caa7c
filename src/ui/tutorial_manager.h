#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "economy/i_tutorial.h"
#include "platform/object_ref.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/ui/touch_router.h"
#include "platform/vector3.h"
#include "ui/tutorial_view.h"

namespace convoy {

class UIGameManager;

// What the lessons point at beyond the HUD and the board, handed in by the game's assembly: the speed-up
// panel and the shop. A missing piece makes its step end at once.
struct TutorialTargets {
    std::function<bool()> IsSpeedUpOpen;
    std::function<platform::Vector3()> GetPositionSpeedUpWithDiamonds;  // world position
    std::function<bool()> IsItemShopOpen;
    std::function<platform::Vector3()> GetPositionUpgradeItems;  // world position
};

// The guided first session and the idle hints: step routines that point the hand at a button or a pair of
// vehicles, lock the rest of the interface while they wait, show speech bubbles and move on when the board,
// the HUD or a tap reports progress. Every routine runs on this component, so it ends with it (a restart
// or a closed scene leaves none behind); the targets are looked up afresh at every use. Steps in
// tutorial_steps.cpp.
class TutorialManager final : public Singleton<TutorialManager, ITutorial>,
                              public ITutorial,
                              public platform::AnyTapListener {
  public:
    // Seconds without a tap before a hint, and whether hints run at all.
    static constexpr float DefaultTimeForRecallBack = 20.0f;
    // The coins the first lesson makes sure the player has, and those the shop's step adds for an upgrade.
    static constexpr double StartCoins = 1000.0;
    static constexpr double ShopCoins = 1000.0;
    // Each top-up of the first lesson is offered once, even when an interrupted lesson runs again.
    enum TopUp : int { TopUpStartCoins = 1, TopUpSpeedUpDiamonds = 2, TopUpShopCoins = 4 };

    TutorialManager(platform::ObjectRef<TutorialView> view, TutorialTargets targets, std::uint64_t hintSeed)
        : view_(std::move(view)), targets_(std::move(targets)), hintDice_(hintSeed) {}

    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    bool IsAutoTutorials = true;
    float _TimeForRecallBack = DefaultTimeForRecallBack;
    // NOLINTEND(bugprone-reserved-identifier)
    bool IsPostCompleted = false;
    bool IsTapAnyWhere = false;

    void ExecuteTutorial(TutorialId id) override;
    void PostCompletedTutorial(TutorialId id) override;
    void SetPostCompleted(bool completed) override { IsPostCompleted = completed; }
    void PostTapAnyWhere() override;
    void onAnyTap() override { PostTapAnyWhere(); }
    void ExecuteMessage(std::vector<std::string> messages);

    // Read-outs for the driver: the lesson running, the step within it, and what the player is shown to
    // press or drag ("hud.buy", "tutorial.next", "drag-cell 0 0 1 0"); empty when nothing.
    TutorialId Lesson() const { return tutorialId_; }
    std::string_view Step() const { return step_; }
    const std::string& Target() const { return target_; }
    bool IsShowingMessage() const { return isShowingMessage_; }

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    platform::Routine CommonWait();
    platform::Routine WaitForTap();
    platform::Routine WaitForPost();
    platform::Routine EnumeratorMessage(std::vector<std::string> messages);
    platform::Routine EnumeratorHowToTouchBox(bool isLockUi);
    platform::Routine EnumeratorHowToMerge(bool isLockUi);
    // A step that points at a HUD button, then, once the tap opened its panel, at a button inside it.
    struct PanelStep {
        std::string_view step;
        platform::Vector3 (UIGameManager::*hudButton)() const;
        std::string hudName;
        std::function<bool()> isOpen;
        std::function<platform::Vector3()> panelButton;
        std::string panelName;
        void (*topUp)();  // what the player is given to press the panel's button, before the hand shows it
    };
    PanelStep ShopStep() const;
    PanelStep SpeedUpStep() const;
    platform::Routine EnumeratorPanelStep(PanelStep panel);
    platform::Routine EnumeratorHowToUpgradeItems();
    platform::Routine EnumeratorHowToSpeedUp();
    platform::Routine EnumeratorHowToPlayGame();
    platform::Routine EnumeratorTutorialCallToAction();
    platform::Routine RunHint(TutorialId id);
    void FinishPlayGame();

    void SetHandPress(platform::Vector3 world, std::string target);
    void SetHandMoving(platform::Vector3 from, platform::Vector3 to);
    void DisableHand();
    void ShowStep(std::string_view step, std::string target = {});
    // Posts the interface locks: the HUD's and panels' buttons, and merging on the board.
    void SetInteract(bool interact, bool ui, bool game);
    // True the first time a top-up is offered; remembered in the store.
    static bool TakeTopUp(TopUp topUp);
    static void GiveShopCoins();
    static void GiveSpeedUpDiamonds();

    platform::ObjectRef<TutorialView> view_;
    TutorialTargets targets_;
    // The hints draw on their own stream, so a hint never changes what the game's boxes hold.
    platform::Random hintDice_;
    std::string step_;
    std::string target_;

    TutorialId tutorialId_ = TutorialId::None;
    float timeRecall_ = 0.0f;  // whole seconds without a tap
    bool isShowingMessage_ = false;
};

}  // namespace convoy
