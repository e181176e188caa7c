#pragma once

#include <string>

#include "core/currency_enums.h"
#include "core/reward_enums.h"
#include "core/singleton.h"
#include "economy/amount_text.h"
#include "economy/application_outlets.h"
#include "platform/application_events.h"

namespace convoy {

class IDialog;

// The application-wide manager of the game scene: start configuration, the one open dialog, the common
// alerts and prompts, pause and resume, the periodic clean-up and the balance texts.
class ApplicationManager : public Singleton<ApplicationManager>, public platform::ApplicationPauseListener {
  public:
    // Seconds between two clean-ups of unused assets.
    static constexpr double CleanUpInterval = 15.0;

    // `outlets.units` must be set and outlive the manager.
    explicit ApplicationManager(ApplicationOutlets outlets);

    // False from the manager's creation until the board has been built.
    static inline bool IsGameReady = false;
    bool IsDialogEnable = false;
    IDialog* OpenDialog() const { return dialog_; }
    bool IsUpdate() const { return isUpdate_; }

    void SetDialog(IDialog* iDialog);
    void UnSetDialog(IDialog* dialog);

    // True (and a message) when the player is below the level.
    bool AlertLevelRequire(int level);
    void AlertNoAdsAvailable();
    void AlertNoMorePark();
    void AlertCompletedMission();
    void AlertNotEnoughCurrency(CurrencyEnums::CurrencyId id);

    void CheckPlayerLevelRate();
    void CheckUnlockLevelRate();
    void OpenUrlStore();
    // Any web address (the game's social pages), through the same link opener as the store page.
    void OpenUrl(std::string_view url);
    // A box's vehicle level for the player's highest vehicle level: prize boxes, and the HUD's free box.
    int GetRandomItemReward() const;
    int GetRandomItemTouchBox() const;
    // The picture of a prize kind; none when the table lacks it or no catalogue is loaded.
    const std::string* GetIconReward(RewardId id) const;

    // Pays a price in that currency through the wallet (saved at once, refresh posted): true when paid (or
    // when the price is a video), false and nothing changed when the balance does not cover it or the item
    // is locked.
    bool IsMinusCurrency(double value, int unit, CurrencyEnums::CurrencyId id);

    std::string AppendFromUnit(int value, int unit) { return text_.AppendFromUnit(value, unit); }
    std::string AppendFromUnit(double value, int unit) { return text_.AppendFromUnit(value, unit); }
    std::string AppendFromUnit(double value, int unit, int decimal_number) {
        return text_.AppendFromUnit(value, unit, decimal_number);
    }
    std::string AppendFromCashUnit(double value, int unit) { return text_.AppendFromCashUnit(value, unit); }
    std::string AppendFromCashUnit(double value, int unit, int decimal_number) {
        return text_.AppendFromCashUnit(value, unit, decimal_number);
    }
    std::string AppendFromCashRate(Amount rate) { return text_.AppendFromCashRate(rate); }
    const std::string& GetPlayerCoinsText(double value, int unit) {
        return text_.GetPlayerCoinsText(value, unit);
    }
    const std::string& GetPlayerCocaText(double value, int unit) {
        return text_.GetPlayerCocaText(value, unit);
    }

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void InitConfig();
    void LoadLevelParameter();
    platform::Routine CleanUpMemory();
    void ShowMessage(std::string_view text);
    void ShowRatePrompt();

    ApplicationOutlets outlets_;
    AmountText text_;
    IDialog* dialog_ = nullptr;
    bool isUpdate_ = false;
};

}  // namespace convoy
