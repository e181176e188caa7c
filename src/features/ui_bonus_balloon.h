#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/vector3.h"
#include "ui/wrapped_label.h"

namespace convoy {

class FxMoving;

// The scene objects of the bonus balloon and its prize dialog. A layout may leave any out.
struct BonusBalloonParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::UiRect> transform_bonus_coins;  // the balloon
    platform::ObjectRef<platform::Button> balloonButton;
    platform::ObjectRef<platform::UiImage> icon_currency;
    platform::ObjectRef<platform::Label> label_value_get;
    platform::ObjectRef<platform::SceneObject> transform_hub_reward;  // the dialog
    platform::ObjectRef<platform::Label> label_bonus_reward;
    platform::ObjectRef<WrappedLabel> description_watch_ads;
    platform::ObjectRef<platform::UiImage> icon_reward;
    platform::ObjectRef<platform::UiImage> icon_currency_ui;
    platform::ObjectRef<platform::Label> dialogValue;
    platform::ObjectRef<platform::Button> videoButton;
    platform::ObjectRef<platform::Label> videoLabel;
    platform::ObjectRef<platform::Button> closeButton;
    // NOLINTEND(bugprone-reserved-identifier)
};

// The balloon crossing the screen over the board, again and again while it is out (carried by the FxMoving
// on it), and the dialog that offers its prize. It tells its manager of taps and of each flight's end.
class UIBonusBalloon final : public platform::ComponentOf<UIBonusBalloon> {
  public:
    struct Handlers {
        std::function<void()> take;
        std::function<void()> video;
        std::function<void()> close;
        std::function<void()> flightEnd;
    };
    static constexpr float GrowSeconds = 0.2f;

    explicit UIBonusBalloon(BonusBalloonParts parts) : parts_(std::move(parts)) {}

    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // Grows in at the start of a crossing, or shrinks away and hides.
    void Appear();
    void Leave();
    bool IsOut() const;

    // The prize on the balloon and in the dialog: the currency picture (none hides it), the amount, the
    // prize picture.
    void ShowPrize(std::string_view currency, std::string_view value, std::string_view prize);
    void OpenDialog(std::string_view title, std::string_view description, std::string_view videoLabel);
    void CloseDialog();
    bool IsDialogOpen() const;

    // Where the balloon is, in world units, for the coins that fly from it.
    platform::Vector3 WorldPosition() const;
    const BonusBalloonParts& Parts() const { return parts_; }

    // The flyer carrying the balloon; none when the layout gave it none.
    static FxMoving* FlyerOf(const BonusBalloonParts& parts);

  protected:
    void awake() override;

  private:
    BonusBalloonParts parts_;
    Handlers handlers_;
};

}  // namespace convoy
