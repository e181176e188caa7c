#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "economy/item_node_data.h"
#include "economy/item_shop_detail.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"

namespace convoy {

// The scene objects of the new-vehicle panel. A bar shows its share as its fill picture's fill amount.
struct UnlockPanelParts {
    platform::ObjectRef<platform::SceneObject> panel;  // the root, shown while open
    platform::ObjectRef<platform::UiImage> bar_earning;
    platform::ObjectRef<platform::UiImage> bar_speed;
    platform::ObjectRef<platform::UiImage> bar_damage;
    platform::ObjectRef<platform::Label> text_name;
    platform::ObjectRef<platform::Label> text_level;
    platform::ObjectRef<platform::Label> text_earning;
    platform::ObjectRef<platform::Label> label_damage;  // names the third bar
    platform::ObjectRef<platform::Label> text_reward;
    platform::ObjectRef<platform::Label> label_unlocked;
    platform::ObjectRef<platform::Label> label_speed;
    platform::ObjectRef<platform::Label> label_earning;
    platform::ObjectRef<platform::Label> label_double_reward;
    platform::ObjectRef<platform::UiImage> picture;              // the vehicle
    platform::ObjectRef<platform::Button> button_close;          // "unlock.close"
    platform::ObjectRef<platform::Button> button_double_reward;  // "unlock.double"
};

// The new-vehicle panel: reveals the vehicle with its bars and earning, and shows its two buttons, which
// answer the unlock manager, once the reveal has finished.
class UIUnlockManager : public platform::ComponentOf<UIUnlockManager> {
  public:
    // The reveal: a pause, then the picture pops to this scale.
    static constexpr float RevealDelay = 0.5f;
    static constexpr float RevealPopTime = 0.2f;
    static constexpr float RevealScale = 1.2f;

    explicit UIUnlockManager(UnlockPanelParts parts) : parts_(std::move(parts)) {}

    void Init(std::string_view icon, float speed, float earning, float damage, std::string_view name_item,
              const ItemNodeData& data);
    void EnableHud();
    void Disable();
    void RefreshLanguage();
    void Close();
    void WatchAdsDoubleReward();

    void SetRewardText(std::string_view text);
    bool IsRunningUnlocked() const { return isRunningUnlocked_; }
    bool IsOpen() const;
    // The vehicle's picture, empty before the first opening.
    const std::string& Picture() const;
    const UnlockPanelParts& Parts() const { return parts_; }

  protected:
    void awake() override;

  private:
    platform::Routine Reveal();
    void ShowButtons(bool shown);

    UnlockPanelParts parts_;
    bool isRunningUnlocked_ = false;
};

}  // namespace convoy
