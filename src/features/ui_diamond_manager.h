#pragma once

#include <string>

#include "economy/diamond_manager.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"

namespace convoy {

// What the free item offers: its diamonds and the texts on it.
struct DiamondItemData {
    int Value = 0;
    std::string DescriptionSalePercent;  // the badge; none when empty
    // The text on its price: a text of the string table, read each time the panel opens.
    const std::string* PriceOffline = nullptr;
};

// The free-diamonds item: a tap shows a rewarded video and a watched one pays its diamonds, unless the
// cooldown still locks it.
class DiamondItemView final : public platform::ComponentOf<DiamondItemView> {
  public:
    struct Parts {
        // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
        platform::ObjectRef<platform::Label> _TextPrices;
        platform::ObjectRef<platform::Label> _TextValue;
        platform::ObjectRef<platform::Label> _TextSalePercents;
        platform::ObjectRef<platform::SceneObject> _TransformSale;
        // NOLINTEND(bugprone-reserved-identifier)
        platform::ObjectRef<platform::CanvasGroup> buyGroup;  // greys the price while locked
    };

    DiamondItemView(DiamondItemData data, Parts parts) : data_(std::move(data)), parts_(std::move(parts)) {}

    // Shows the texts and unlocks the item.
    void Init();
    // The texts in the current language.
    void ShowTexts();
    void SetStateUnLock(bool state);
    bool Locked() const { return IsLocked; }
    // The item's tap.
    void DoBuy();

  private:
    // The diamonds and the new cooldown stamp reach the store together.
    void Pay() const;

    DiamondItemData data_;
    Parts parts_;
    bool IsLocked = false;
};

// The diamond panel: the free item and, under it, its countdown or its call to watch.
class UIDiamondManager final : public platform::ComponentOf<UIDiamondManager>, public IDiamondPanel {
  public:
    struct Parts {
        // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
        platform::ObjectRef<platform::SceneObject> _TransformHud;
        platform::ObjectRef<DiamondItemView> _ItemViewFree;
        platform::ObjectRef<platform::Label> _TextNextTimeViewFree;
        platform::ObjectRef<platform::Label> _LabelDiamondShop;
        // NOLINTEND(bugprone-reserved-identifier)
    };

    explicit UIDiamondManager(Parts parts) : parts_(std::move(parts)) {}

    void Init();
    void EnableHud() override;
    void DisableHud() override;
    void UpdateTime(std::string_view time) override;
    void UpdateState(bool is_unlocked) override;
    bool IsShown() const;
    const Parts& GetParts() const { return parts_; }

  protected:
    void awake() override;

  private:
    Parts parts_;
};

}  // namespace convoy
