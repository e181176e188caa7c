#pragma once

#include <vector>

#include "core/amount.h"
#include "core/i_dialog.h"
#include "core/singleton.h"
#include "features/boost_data.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "ui/wrapped_label.h"

namespace convoy {

// One time-jump offer on the panel: its texts, its button and the coins it pays as last computed.
struct BoostOfferView {
    platform::ObjectRef<platform::Label> description_jump_time;
    platform::ObjectRef<platform::Label> description_value_coins;
    platform::ObjectRef<platform::UiImage> icon;
    platform::ObjectRef<platform::Button> button_buy;  // "timejump.<id>"
    platform::ObjectRef<platform::Label> label_price_buy;
};

// The time-jump panel: each offer sells, for its diamond price, the coins the current earning rate brings
// in over its days, paid at once.
class BoostManager final : public Singleton<BoostManager>, public IDialog {
  public:
    BoostManager(BoostData data, platform::ObjectRef<platform::SceneObject> hub,
                 std::vector<BoostOfferView> offers, platform::ObjectRef<platform::Button> close)
        : data_(std::move(data)),
          transformHub_(std::move(hub)),
          offers_(std::move(offers)),
          close_(std::move(close)) {}

    // The panel's title and description lines, filled in each time it opens.
    void SetHeader(platform::ObjectRef<platform::Label> title,
                   platform::ObjectRef<WrappedLabel> description) {
        title_ = std::move(title);
        description_ = std::move(description);
    }

    void EnableHud() override;
    void DisableHud() override;
    void InteractClose();
    // Pays the offer's price and, in the same batch, its coins; short of diamonds, nothing but a notice.
    void InteractBuy(int index);

    bool IsOpen() const;
    // The coins an offer pays at this earning rate (a rate below one coin a second counts as one).
    static Amount OfferCoins(BoostData::TimeJumpId id, Amount rate);
    // As last computed when the panel opened.
    Amount OfferValue(int index) const;
    const BoostData& Data() const { return data_; }

  protected:
    void awake() override;

  private:
    BoostData data_;
    platform::ObjectRef<platform::SceneObject> transformHub_;
    std::vector<BoostOfferView> offers_;
    platform::ObjectRef<platform::Button> close_;
    std::vector<Amount> values_;
    platform::ObjectRef<platform::Label> title_;
    platform::ObjectRef<WrappedLabel> description_;
};

}  // namespace convoy
