/*
 * Shows the exchange panel and hands each button to CocaManager, which holds the chosen amount and
 * its price. A step goes from the button through Forward to the manager, and the amount to display
 * comes in through UpdateTextExchangeValue. The fixed labels are written each time the panel
 * opens, so they follow the current language.
 */
#include "features/ui_coca_manager.h"

#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "platform/ui/ui_layout.h"

namespace convoy {

using platform::layout::SetText;

void UICocaManager::awake() {
    if (parts_._TransformHud) parts_._TransformHud->setActive(false);
}

void UICocaManager::EnableHud() {
    if (parts_._TransformHud) parts_._TransformHud->setActive(true);
    SetText(parts_._LabelCurrencyExchange, ApplicationLanguage::Text_label_currency_exchange);
    SetText(parts_._LabelExchange, ApplicationLanguage::Text_label_exchange);
    SetText(parts_._LabelMax, ApplicationLanguage::Text_label_max);
    SetText(parts_._LabelMin, ApplicationLanguage::Text_label_min);
}

// The price is asked of the manager here, not passed in, so the manager must already hold the new
// amount when it calls. With no amount field the price is left as it was too.
void UICocaManager::UpdateTextExchangeValue(std::string_view text, platform::Color color) {
    if (!parts_._IPValueExchange) return;
    parts_._IPValueExchange->setText(text);
    parts_._IPValueExchange->color = color;
    const CocaManager* manager = CocaManager::Instance();
    ApplicationManager* app = ApplicationManager::Instance();
    if (manager != nullptr && app != nullptr) {
        const Amount price = manager->Price();
        SetText(parts_.price, app->AppendFromCashUnit(price.value, price.unit));
    }
}

void UICocaManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (parts_._TransformHud) parts_._TransformHud->setActive(false);
}

bool UICocaManager::IsShown() const { return parts_._TransformHud && parts_._TransformHud->activeSelf(); }

// Taking the step as a member pointer lets the five buttons share one tap sound and one test for a
// missing manager.
void UICocaManager::Forward(void (CocaManager::*step)()) {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (CocaManager* manager = CocaManager::Instance()) (manager->*step)();
}

void UICocaManager::Minus() { Forward(&CocaManager::MinusValue); }
void UICocaManager::Plus() { Forward(&CocaManager::PlusValue); }
void UICocaManager::Min() { Forward(&CocaManager::MinValue); }
void UICocaManager::Max() { Forward(&CocaManager::MaxValue); }
void UICocaManager::Exchange() { Forward(&CocaManager::ExchangeValue); }

// The manager is told first so that it takes part in the closing; with none, the panel closes
// itself.
void UICocaManager::CloseHud() {
    if (CocaManager* manager = CocaManager::Instance()) {
        manager->DisableHud();
    } else {
        Close();
    }
}

}  // namespace convoy
