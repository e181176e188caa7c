#pragma once

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "platform/object_ref.h"

namespace convoy {

class UIUnlockManager;

// Shows the new-vehicle panel when a merge reaches a level never had before, and pays its discovery
// reward, doubled by a watched video. Each opening pays once.
class UnlockManager : public Singleton<UnlockManager>, public IDialog {
  public:
    explicit UnlockManager(platform::ObjectRef<UIUnlockManager> panel) : uiUnlockManager_(std::move(panel)) {}

    void UnlockItemLevel(int item_level);
    void OnGetReward(int time);
    void DoubleReward();
    void EnableHud() override;
    void DisableHud() override;

    int ShownLevel() const { return level_; }
    UIUnlockManager* Panel() const { return uiUnlockManager_.get(); }

  private:
    platform::ObjectRef<UIUnlockManager> uiUnlockManager_;
    int level_ = 0;
    // Counts the openings, so each pays at most once.
    int opening_ = 0;
    bool rewardPending_ = false;
};

}  // namespace convoy
