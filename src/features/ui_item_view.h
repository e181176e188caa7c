#pragma once

#include <string>

#include "core/currency_enums.h"
#include "features/item_offer.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"

namespace convoy {

// The screen pieces of the shop's item face, set by its layout. Any may be missing; the view skips it.
struct ItemViewParts {
    platform::ObjectRef<platform::Label> label_shop;
    platform::ObjectRef<platform::Label> label_upgrade;
    platform::ObjectRef<platform::Label> label_buy;
    platform::ObjectRef<platform::Label> label_speed;
    platform::ObjectRef<platform::Label> label_earning;
    platform::ObjectRef<platform::Label> label_damage;
    platform::ObjectRef<platform::Button> button_buy;      // "shop.buy"
    platform::ObjectRef<platform::Button> button_upgrade;  // "shop.upgrade_profit"
    platform::ObjectRef<platform::UiImage> icon_currency;  // beside the buy price
    platform::ObjectRef<platform::UiImage> bar_earning;
    platform::ObjectRef<platform::UiImage> bar_speed;
    platform::ObjectRef<platform::UiImage> bar_damage;
    platform::ObjectRef<platform::Label> text_level;
    platform::ObjectRef<platform::Label> text_name;
    platform::ObjectRef<platform::Label> text_earning;
    platform::ObjectRef<platform::Label> text_upgrade_level;
    platform::ObjectRef<platform::Label> text_damage;
    platform::ObjectRef<platform::Label> text_price_buy;
    platform::ObjectRef<platform::Label> text_price_upgrade;
    platform::ObjectRef<platform::Label> text_count;
    platform::ObjectRef<platform::SceneObject> banner_discount_buy;
    platform::ObjectRef<platform::Label> text_discount_buy;
    platform::ObjectRef<platform::SceneObject> banner_discount_upgrade;
    platform::ObjectRef<platform::Label> text_discount_upgrade;
    platform::ObjectRef<platform::UiImage> picture;  // the vehicle
};

// The shop's item face: pages through the vehicle levels, buys one onto the board and upgrades what a
// level earns and hits for. Buying takes coins, or diamonds for the two highest levels reached; a
// locked level shows only question marks.
class UIItemView final : public platform::ComponentOf<UIItemView> {
  public:
    static constexpr int total_items = 30;
    // What a locked level shows in place of every text.
    static constexpr const char* kLockedText = "????";
    // Chance that an upgrade makes the vehicle talk.
    static constexpr float TalkChance = 0.3f;

    UIItemView() = default;
    explicit UIItemView(ItemViewParts parts) : parts_(std::move(parts)) {}

    // Shows `level` (kept within 1..30) priced in `currency`.
    void InitParameters(CurrencyId currency, int level);
    // Prices, counts and discounts afresh from the tables and the save.
    void RefreshData();
    void RefreshUI();
    // Which buttons the balances allow.
    void RefreshInteract();
    // The face's fixed labels in the current language.
    void RefreshLabels();

    // Buttons.
    void InteractBuy();
    void InteractUpgrade();
    void InteractNext();
    void InteractPrev();
    void InteractClose();

    void SetEnabled(bool enabled) { is_enabled = enabled; }
    bool IsEnabled() const { return is_enabled; }
    int Level() const { return offer_.level; }
    const ItemOffer& Offer() const { return offer_; }
    // The level the HUD's quick-buy button takes over when the shop closes: the last one bought with
    // coins, 0 when none was.
    int LastLevelBuying() const { return last_level_buying; }
    const ItemViewParts& Parts() const { return parts_; }

  private:
    void CompletePurchase(int level, CurrencyId paid);
    void CompleteUpgrade(int level);
    void BuyByVideo(int level);
    void UpgradeByVideo(int level);

    ItemViewParts parts_;
    ItemOffer offer_;
    bool is_enabled = false;
    int last_level_buying = 0;
};

// The buy price as the face shows it: "$1.2K" for coins, the diamond count, "-" for a level without a
// diamond price, the watch label for a video, "????" for a locked level.
std::string BuyPriceText(const ItemOffer& offer);

}  // namespace convoy
