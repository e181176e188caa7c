#pragma once

#include <string_view>

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "platform/application_events.h"

namespace convoy {

// What the diamond panel shows of the free offer; the panel's view implements it.
class IDiamondPanel {
  public:
    virtual ~IDiamondPanel() = default;
    virtual void EnableHud() = 0;
    virtual void DisableHud() = 0;
    // The wait left, as minutes and seconds.
    virtual void UpdateTime(std::string_view time) = 0;
    // Whether the free offer can be taken now.
    virtual void UpdateState(bool is_unlocked) = 0;

  protected:
    IDiamondPanel() = default;
    IDiamondPanel(const IDiamondPanel&) = default;
    IDiamondPanel& operator=(const IDiamondPanel&) = default;
};

// The free-diamond offer's cooldown: the offer returns GameConfig::MaxTimeWaitingAdsForFreeDiamonds
// seconds after the player last took it, counted from the stored time stamp, so a restart or a long
// pause loses nothing. While the panel is open the wait counts down once a second.
class DiamondManager : public Singleton<DiamondManager>,
                       public IDialog,
                       public platform::ApplicationPauseListener {
  public:
    // The panel's view; none until it exists, and then it must outlive the manager.
    void SetPanel(IDiamondPanel* panel) { uiDiamondManager_ = panel; }

    void EnableHud() override;
    void DisableHud() override;

    // Recounts the wait from the stored stamp and shows it.
    void RefreshTime();

    bool IsOfferAvailable() const { return !isReadyUpdate_; }
    int TimeForWaiting() const { return timeForWaiting_; }
    bool IsPanelOpen() const { return isEnable_; }

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    platform::Routine CountDown();
    void ShowTime();

    IDiamondPanel* uiDiamondManager_ = nullptr;
    int timeForWaiting_ = 0;
    bool isUpdate_ = false;
    bool isReadyUpdate_ = false;
    bool isEnable_ = false;
};

}  // namespace convoy
