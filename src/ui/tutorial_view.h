#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/render/geometry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "ui/wrapped_label.h"

namespace convoy {

// The tutorial's screen objects, set by its layout. Any may be missing; the view then skips it.
struct TutorialParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::UiRect> _TransformHand;  // the pointing hand, its fingertip the pivot
    platform::ObjectRef<platform::SceneObject> _TransformBoardMessage;  // root of the message overlay
    platform::ObjectRef<platform::CanvasGroup> _PanelMaskMessage;  // the dark mask; a tap on it is "next"
    platform::ObjectRef<platform::SceneObject> stage;  // the illustration and the bubble, popped as one
    platform::ObjectRef<platform::SceneObject> _TransformCars;          // the illustration beside the bubble
    platform::ObjectRef<platform::SceneObject> _TransformMessagePanel;  // the speech bubble
    platform::ObjectRef<WrappedLabel> _TextMessageDisplay;
    // NOLINTEND(bugprone-reserved-identifier)
    platform::ObjectRef<platform::UiImage> handPicture;
};

// What the tutorial shows: the hand that presses or slides between two screen points, and the message
// board with its mask, illustration and speech bubble. Every motion is a tween on the piece it moves, so
// it dies with that piece.
class TutorialView final : public platform::ComponentOf<TutorialView> {
  public:
    // How long one slide of the hand takes before it starts again, and one press of it.
    static constexpr float SlideSeconds = 1.0f;
    static constexpr float PressSeconds = 0.45f;
    // The hand points from the lower right; near the right edge it turns round and points from the left,
    // so it stays on the screen.
    static constexpr const char* HandPicture = "hand";
    static constexpr const char* HandPictureMirrored = "hand_mirrored";

    explicit TutorialView(TutorialParts parts) : parts_(std::move(parts)) {}

    // Points are logical screen pixels, y down.
    void SetHandPress(platform::Vec2 point);
    void SetHandMoving(platform::Vec2 start, platform::Vec2 end);
    void DisableHand();
    bool IsHandShown() const;
    platform::Vec2 HandPoint() const;
    // The hand's whole picture on the screen, fingertip wherever it points.
    platform::ScreenRect HandRect() const;
    // Where the strip kept for the banner ad starts (screen y), above the safe part's bottom edge.
    static float BannerStripTop();

    void ShowBoard();
    void HideBoard();
    void FadeMask(float from, float to, float seconds);
    bool IsCarsShown() const;
    void PopCars();
    void PrepareBubble();
    void PopBubble(std::string_view text);
    void ShrinkBubble();
    void ShrinkBoard();
    void HidePieces();
    void ClearText();
    std::string_view Text() const;

    const TutorialParts& Parts() const { return parts_; }

  protected:
    void awake() override;

  private:
    void PlaceHand(platform::Vec2 point);
    // Turns the hand so a picture pointing anywhere up to `rightmost` stays on the screen.
    void FaceHand(float rightmost);
    void KillHandTweens();

    TutorialParts parts_;
    platform::Vec2 handPoint_{};
    platform::Vec2 handPivot_{};  // the fingertip in the picture as laid out, pointing from the right
};

}  // namespace convoy
