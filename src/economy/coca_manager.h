#pragma once

#include <string_view>

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "economy/amount.h"
#include "platform/render/geometry.h"

namespace convoy {

// What the coins-to-coca panel shows; the panel's view implements it.
class ICocaPanel {
  public:
    virtual ~ICocaPanel() = default;
    // Shows the panel with its labels.
    virtual void EnableHud() = 0;
    // The chosen amount of coca, coloured by whether the coins cover its price.
    virtual void UpdateTextExchangeValue(std::string_view text, platform::Color color) = 0;
    virtual void Close() = 0;

  protected:
    ICocaPanel() = default;
    ICocaPanel(const ICocaPanel&) = default;
    ICocaPanel& operator=(const ICocaPanel&) = default;
};

// The coins-to-coca exchange at a fixed rate. The player picks an amount of coca with the panel's min,
// minus, plus and max buttons and confirms; the amount lives only while the panel is open.
class CocaManager : public Singleton<CocaManager>, public IDialog {
  public:
    // Coins per coca.
    static constexpr double CoinExchange = 10'000.0;
    static constexpr platform::Color AffordableColor{52, 120, 246, 255};
    static constexpr platform::Color TooDearColor{230, 57, 70, 255};

    // The panel's view; none until it exists, and then it must outlive the manager.
    void SetPanel(ICocaPanel* panel) { uiCocaManager_ = panel; }

    // Opens the panel as the one dialog and starts from the smallest amount.
    void EnableHud() override;
    void DisableHud() override;

    // 1 coca when the coins buy one, else 0.
    void MinValue();
    // One less, never below 0.
    void MinusValue();
    // One more, with no upper limit: the colour tells the player when it is too dear.
    void PlusValue();
    // All the coins can buy, fraction included.
    void MaxValue();
    // Buys the chosen amount when the coins cover it, then starts again from MinValue; else nothing.
    void ExchangeValue();

    Amount Exchange() const { return exchange_; }
    Amount Price() const { return coin_; }
    bool CoinsCoverPrice() const;

  private:
    void RefreshExchange();

    ICocaPanel* uiCocaManager_ = nullptr;
    Amount exchange_;
    Amount coin_;
    double coinExchange_ = CoinExchange;
};

}  // namespace convoy
