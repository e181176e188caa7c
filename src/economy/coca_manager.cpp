#include "economy/coca_manager.h"

#include "core/seam.h"
#include "economy/application_manager.h"
#include "economy/helper.h"
#include "economy/i_board.h"
#include "economy/wallet.h"

namespace convoy {

void CocaManager::EnableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->SetDialog(this);
    if (uiCocaManager_ != nullptr) uiCocaManager_->EnableHud();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->DisableTouch();
    MinValue();
}

void CocaManager::DisableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->UnSetDialog(this);
    if (uiCocaManager_ != nullptr) uiCocaManager_->Close();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->EnableTouch();
}

void CocaManager::MinValue() {
    const bool buysOne = Wallet::Covers(CurrencyId::Cash, {coinExchange_, 0});
    exchangeValue_ = buysOne ? 1.0 : 0.0;
    exchangeUnit_ = 0;
    RefreshExchange();
}

void CocaManager::MinusValue() {
    Helper::MinusValue(exchangeValue_, exchangeUnit_, 1.0, 0, exchangeValue_, exchangeUnit_);
    RefreshExchange();
}

void CocaManager::PlusValue() {
    Helper::AddValue(exchangeValue_, exchangeUnit_, 1.0, 0);
    RefreshExchange();
}

void CocaManager::MaxValue() {
    const Amount coins = Wallet::Coins();
    Helper::GetTimesValue(coins.value, coins.unit, coinExchange_, 0, exchangeValue_, exchangeUnit_);
    RefreshExchange();
}

bool CocaManager::CoinsCoverPrice() const { return Wallet::Covers(CurrencyId::Cash, {coin_, coinUnit_}); }

void CocaManager::RefreshExchange() {
    Helper::GetRealExchangeCoins(coin_, coinUnit_, exchangeValue_, exchangeUnit_, coinExchange_, 0);
    if (uiCocaManager_ == nullptr) return;
    auto* application = ApplicationManager::InstanceAwake();
    if (application == nullptr) return;
    uiCocaManager_->UpdateTextExchangeValue(application->AppendFromUnit(exchangeValue_, exchangeUnit_),
                                            CoinsCoverPrice() ? AffordableColor : TooDearColor);
}

void CocaManager::ExchangeValue() {
    if (Wallet::Exchange(CurrencyId::Cash, {coin_, coinUnit_}, CurrencyId::Coca,
                         {exchangeValue_, exchangeUnit_}))
        MinValue();
}

}  // namespace convoy
