#include "economy/coca_manager.h"

#include "core/seam.h"
#include "economy/application_manager.h"
#include "economy/helper.h"
#include "economy/i_board.h"
#include "economy/wallet.h"

namespace convoy {

void CocaManager::EnableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->SetDialog(this);
    if (_UICocaManager != nullptr) _UICocaManager->EnableHud();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->DisableTouch();
    MinValue();
}

void CocaManager::DisableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->UnSetDialog(this);
    if (_UICocaManager != nullptr) _UICocaManager->Close();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->EnableTouch();
}

void CocaManager::MinValue() {
    const bool buysOne = Wallet::Covers(CurrencyId::Cash, {_CoinExchange, 0});
    _ExchangeValue = buysOne ? 1.0 : 0.0;
    _ExchangeUnit = 0;
    RefreshExchange();
}

void CocaManager::MinusValue() {
    Helper::MinusValue(_ExchangeValue, _ExchangeUnit, 1.0, 0, _ExchangeValue, _ExchangeUnit);
    RefreshExchange();
}

void CocaManager::PlusValue() {
    Helper::AddValue(_ExchangeValue, _ExchangeUnit, 1.0, 0);
    RefreshExchange();
}

void CocaManager::MaxValue() {
    const Amount coins = Wallet::Coins();
    Helper::GetTimesValue(coins.value, coins.unit, _CoinExchange, 0, _ExchangeValue, _ExchangeUnit);
    RefreshExchange();
}

bool CocaManager::CoinsCoverPrice() const { return Wallet::Covers(CurrencyId::Cash, {_Coin, _CoinUnit}); }

void CocaManager::RefreshExchange() {
    Helper::GetRealExchangeCoins(_Coin, _CoinUnit, _ExchangeValue, _ExchangeUnit, _CoinExchange, 0);
    if (_UICocaManager == nullptr) return;
    auto* application = ApplicationManager::InstanceAwake();
    if (application == nullptr) return;
    _UICocaManager->UpdateTextExchangeValue(application->AppendFromUnit(_ExchangeValue, _ExchangeUnit),
                                            CoinsCoverPrice() ? AffordableColor : TooDearColor);
}

void CocaManager::ExchangeValue() {
    if (Wallet::Exchange(CurrencyId::Cash, {_Coin, _CoinUnit}, CurrencyId::Coca,
                         {_ExchangeValue, _ExchangeUnit}))
        MinValue();
}

}  // namespace convoy
