/*
 * Runs the coins-to-coca exchange: the buttons change exchange_, and RefreshExchange derives the
 * price coin_ from it and redraws the panel. Confirming passes both amounts to the Wallet, so they
 * must stay in step; each change to exchange_ is therefore followed by a refresh.
 */
#include "economy/coca_manager.h"

#include "core/seam.h"
#include "economy/application_manager.h"
#include "economy/i_board.h"
#include "economy/wallet.h"

namespace convoy {

void CocaManager::EnableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->SetDialog(this);
    if (uiCocaManager_ != nullptr) uiCocaManager_->EnableHud();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->DisableTouch();
    // Drops whatever amount was left from the last time the panel was open, since closing does not
    // reset it.
    MinValue();
}

void CocaManager::DisableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->UnSetDialog(this);
    if (uiCocaManager_ != nullptr) uiCocaManager_->Close();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->EnableTouch();
}

void CocaManager::MinValue() {
    const bool buysOne = Wallet::Covers(CurrencyId::Cash, {coinExchange_, 0});
    exchange_ = {buysOne ? 1.0 : 0.0, 0};
    RefreshExchange();
}

void CocaManager::MinusValue() {
    exchange_ = Minus(exchange_, {1.0, 0});
    RefreshExchange();
}

void CocaManager::PlusValue() {
    exchange_ = Add(exchange_, {1.0, 0});
    RefreshExchange();
}

void CocaManager::MaxValue() {
    // At 10,000 coins per coca, 25,000 coins give 2.5 coca.
    exchange_ = Quotient(Wallet::Coins(), {coinExchange_, 0});
    RefreshExchange();
}

bool CocaManager::CoinsCoverPrice() const { return Wallet::Covers(CurrencyId::Cash, coin_); }

void CocaManager::RefreshExchange() {
    // The price is set before the early returns, so ExchangeValue charges the right sum even with
    // no panel attached.
    coin_ = Times(exchange_, coinExchange_);
    if (uiCocaManager_ == nullptr) return;
    auto* application = ApplicationManager::InstanceAwake();
    if (application == nullptr) return;
    uiCocaManager_->UpdateTextExchangeValue(application->AppendFromUnit(exchange_.value, exchange_.unit),
                                            CoinsCoverPrice() ? AffordableColor : TooDearColor);
}

void CocaManager::ExchangeValue() {
    // A refused exchange leaves the chosen amount as it was.
    if (Wallet::Exchange(CurrencyId::Cash, coin_, CurrencyId::Coca, exchange_)) MinValue();
}

}  // namespace convoy
