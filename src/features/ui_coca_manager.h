#pragma once

#include "economy/coca_manager.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/label.h"
#include "platform/ui/text_label.h"

namespace convoy {

// The coins-to-coca panel: the chosen amount of coca, coloured by whether the coins cover it, and the
// min, minus, plus, max and exchange buttons, each handed to the coca manager.
class UICocaManager final : public platform::ComponentOf<UICocaManager>, public ICocaPanel {
  public:
    struct Parts {
        // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
        platform::ObjectRef<platform::SceneObject> _TransformHud;
        platform::ObjectRef<platform::TextLabel> _IPValueExchange;
        platform::ObjectRef<platform::Label> _LabelCurrencyExchange;
        platform::ObjectRef<platform::Label> _LabelExchange;
        platform::ObjectRef<platform::Label> _LabelMax;
        platform::ObjectRef<platform::Label> _LabelMin;
        // NOLINTEND(bugprone-reserved-identifier)
        platform::ObjectRef<platform::Label> price;  // the coins the chosen amount costs
    };

    explicit UICocaManager(Parts parts) : parts_(std::move(parts)) {}

    void Init() {}
    void EnableHud() override;
    void UpdateTextExchangeValue(std::string_view text, platform::Color color) override;
    void Close() override;
    bool IsShown() const;

    // The buttons.
    void Minus();
    void Plus();
    void Min();
    void Max();
    void Exchange();
    void CloseHud();

    const Parts& GetParts() const { return parts_; }

  protected:
    void awake() override;

  private:
    // The tap, then the manager's step when there is a manager.
    void Forward(void (CocaManager::*step)());

    Parts parts_;
};

}  // namespace convoy
