/*
 * Starts tutorial lessons and, when the player has been idle long enough, a hint picked by chance;
 * tutorialId_ tells which one is current. ExecuteTutorial launches a lesson's routine, while the
 * loop begun in start() counts idle time and runs hints through RunHint. Taps and completion posts
 * merely set flags, which the waiting step routines poll frame by frame to decide when to move on.
 */
#include "ui/tutorial_manager.h"

#include <utility>

#include "core/action_manager_extension.h"
#include "core/player_data_keys.h"
#include "economy/player_data.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/services.h"

namespace convoy {

void TutorialManager::awake() { Singleton::awake(); }

void TutorialManager::start() {
    if (IsAutoTutorials) startRoutine(EnumeratorTutorialCallToAction());
}

void TutorialManager::onDestroy() {
    // The hint loop and every step routine end with this component; the flag keeps a loop that is somehow
    // resumed from starting another hint.
    IsAutoTutorials = false;
    Singleton::onDestroy();
}

// Asking again for the current lesson does nothing, so its routine isn't started twice. The id is
// set before the routine starts, because RunHint compares against it when it ends.
void TutorialManager::ExecuteTutorial(TutorialId id) {
    if (id == tutorialId_) return;
    switch (id) {
        case TutorialId::HowToPlayGame:
            tutorialId_ = id;
            startRoutine(EnumeratorHowToPlayGame());
            break;
        case TutorialId::HowToTouchBox:
        case TutorialId::HowToMerge:
        case TutorialId::HowToSpeedUp:
            tutorialId_ = id;
            startRoutine(RunHint(id));
            break;
        default:
            tutorialId_ = TutorialId::None;
            break;
    }
}

// The id must be the current lesson's, not the step's: during HowToPlayGame a post for HowToMerge
// is ignored. SetPostCompleted sets the flag without this check.
void TutorialManager::PostCompletedTutorial(TutorialId id) {
    if (id == tutorialId_) IsPostCompleted = true;
}

void TutorialManager::PostTapAnyWhere() {
    timeRecall_ = 0.0f;
    IsTapAnyWhere = true;
}

void TutorialManager::ExecuteMessage(std::vector<std::string> messages) {
    if (!isShowingMessage_) startRoutine(EnumeratorMessage(std::move(messages)));
}

void TutorialManager::ShowStep(std::string_view step, std::string target) {
    step_ = std::string(step);
    target_ = std::move(target);
}

void TutorialManager::SetHandPress(platform::Vector3 world, std::string target) {
    target_ = std::move(target);
    if (view_) view_->SetHandPress(platform::MainCamera(engine()).worldToScreen({world.x, world.y}));
}

void TutorialManager::SetHandMoving(platform::Vector3 from, platform::Vector3 to) {
    if (!view_) return;
    const platform::Camera2D camera = platform::MainCamera(engine());
    view_->SetHandMoving(camera.worldToScreen({from.x, from.y}), camera.worldToScreen({to.x, to.y}));
}

void TutorialManager::DisableHand() {
    target_.clear();
    if (view_) view_->DisableHand();
}

void TutorialManager::SetInteract(bool interact, bool ui, bool game) {
    using ActionID = ActionEnums::ActionID;
    if (ui) ActionManagerExtension::PostActionEvent(this, ActionID::SetStateInteractUI, interact);
    if (game) ActionManagerExtension::PostActionEvent(this, ActionID::SetStateInteractGame, interact);
}

bool TutorialManager::TakeTopUp(TopUp topUp) {
    platform::PreferenceStore& prefs = platform::Prefs();
    const int offered = prefs.getInt(PlayerDataKeys::KeyTutorialTopUps);
    // Each top-up is one bit. With 1 stored, asking for 4 stores 5 and returns true; asking for 4
    // again finds the bit set and returns false.
    if ((offered & topUp) != 0) return false;
    prefs.setInt(PlayerDataKeys::KeyTutorialTopUps, offered | topUp);
    return true;
}

platform::Routine TutorialManager::EnumeratorTutorialCallToAction() {
    while (tutorialId_ != TutorialId::None) co_await platform::NextFrame{};
    while (IsAutoTutorials) {
        // One pass takes about a second, so with a limit of 20 the hint comes on the 20th pass
        // without a tap. If a lesson is current at that moment, the count wraps to 0 instead of
        // starting a hint over it.
        timeRecall_ += 1.0f;
        if (timeRecall_ < _TimeForRecallBack || tutorialId_ != TutorialId::None) {
            if (timeRecall_ >= _TimeForRecallBack) timeRecall_ = 0.0f;
            co_await platform::WaitForSeconds{1.0};
            continue;
        }
        timeRecall_ = 0.0f;
        const int draw = hintDice_.range(0, 4);
        const TutorialId hint = draw == 1   ? TutorialId::HowToMerge
                                : draw == 2 ? TutorialId::HowToSpin
                                            : TutorialId::HowToTouchBox;
        tutorialId_ = hint;
        co_await RunHint(hint);
        tutorialId_ = TutorialId::None;
        co_await platform::WaitForSeconds{1.0};
    }
}

platform::Routine TutorialManager::RunHint(TutorialId id) {
    if (id == TutorialId::HowToTouchBox) co_await EnumeratorHowToTouchBox(false);
    if (id == TutorialId::HowToMerge) co_await EnumeratorHowToMerge(false);
    if (id == TutorialId::HowToSpeedUp) co_await EnumeratorHowToSpeedUp();
    // Steps may return early when they have nothing to point at, so the step name and target are
    // cleared here for all of them.
    ShowStep({});
    if (tutorialId_ == id) tutorialId_ = TutorialId::None;
}

}  // namespace convoy
