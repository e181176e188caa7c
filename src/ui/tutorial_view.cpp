/*
 * Draws the tutorial hand and the message board, and animates them with tweens. Both hand gestures
 * go the same way: stop the old tweens, choose the side the hand points from, place it, then start
 * an endless loop. The board's calls rely on the caller's order and waits, since each starts its
 * tween and returns at once: the shrinks leave objects active at zero size, and separate calls
 * hide them. Missing parts are skipped.
 */
#include "ui/tutorial_view.h"

#include <algorithm>
#include <memory>

#include "ads/banner_overlay.h"
#include "platform/engine.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_tweens.h"

namespace convoy {
namespace {

using platform::Ease;
using platform::Vector3;

constexpr float kPopSeconds = 0.2f;
constexpr float kPressedScale = 0.82f;
constexpr Vector3 kFull{1.0f, 1.0f, 1.0f};
constexpr Vector3 kNothing{0.0f, 0.0f, 1.0f};

platform::SceneObject* ObjectOf(const platform::ObjectRef<platform::UiRect>& rect) {
    return rect ? &rect->sceneObject() : nullptr;
}

void SetShown(const platform::ObjectRef<platform::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void TutorialView::awake() {
    // The laid-out pivot is kept before FaceHand can change it, as every later turn is worked out
    // from this value.
    if (parts_._TransformHand) handPivot_ = parts_._TransformHand->pivot;
    DisableHand();
    HidePieces();
    SetShown(parts_._TransformBoardMessage, false);
}

float TutorialView::BannerStripTop() {
    const platform::ScreenRect safe = platform::SafeArea();
    // For a safe area with top 40 and height 1200 and a banner 100 high, the strip starts at 1140.
    return safe.top + safe.height - BannerOverlay::BannerHeight();
}

void TutorialView::PlaceHand(platform::Vec2 point) {
    platform::UiRect* hand = parts_._TransformHand.get();
    // The hand hangs below its fingertip: at the bottom row it points a little higher on its target, so the
    // banner ad's strip never hides it.
    if (hand != nullptr) point.y = std::min(point.y, BannerStripTop() - hand->pivot.y * hand->size.y);
    handPoint_ = point;
    if (hand == nullptr) return;
    // Points are on the screen; the hand is laid out in its holder, which a notch cuts down to the safe part.
    const platform::SceneObject* holder = hand->sceneObject().parent();
    const platform::UiRect* frame = holder != nullptr ? platform::NearestUiRect(*holder) : nullptr;
    const platform::ScreenRect area = frame != nullptr ? frame->screenRect() : platform::kFullScreen;
    // Screen y runs down while the anchored position runs up from the holder's lower left corner.
    // In an area with top 40 and height 1200, a screen y of 1050 becomes 190.
    hand->anchoredPosition = {point.x - area.left, area.top + area.height - point.y};
}

void TutorialView::FaceHand(float rightmost) {
    platform::UiRect* hand = parts_._TransformHand.get();
    if (hand == nullptr) return;
    // The reach is the part of the picture to the right of the fingertip: 80 for a width of 100
    // and a pivot.x of 0.2. If that crosses the screen's right edge, the pivot becomes 0.8 and the
    // picture extends to the left instead.
    const float reach = (1.0f - handPivot_.x) * hand->size.x;
    const bool mirrored = rightmost + reach > static_cast<float>(platform::kLogicalWidth);
    hand->pivot = mirrored ? platform::Vec2{1.0f - handPivot_.x, handPivot_.y} : handPivot_;
    if (parts_.handPicture) parts_.handPicture->picture = mirrored ? HandPictureMirrored : HandPicture;
}

void TutorialView::KillHandTweens() {
    platform::SceneObject* hand = ObjectOf(parts_._TransformHand);
    if (hand == nullptr) return;
    engine().tweens().killTweensOf(*hand);
    // A killed press tween stops wherever it was, so the scale is reset; otherwise the next
    // gesture would start with a shrunken hand.
    hand->transform().setLocalScale(kFull);
}

void TutorialView::SetHandPress(platform::Vec2 point) {
    platform::SceneObject* hand = ObjectOf(parts_._TransformHand);
    if (hand == nullptr) return;
    hand->setActive(true);
    KillHandTweens();
    FaceHand(point.x);
    PlaceHand(point);
    engine()
        .tweens()
        .scale(*hand, {kPressedScale, kPressedScale, 1.0f}, PressSeconds)
        .setEase(Ease::InOutSine)
        .setLoops(-1, platform::LoopType::Yoyo);
}

void TutorialView::SetHandMoving(platform::Vec2 start, platform::Vec2 end) {
    platform::SceneObject* hand = ObjectOf(parts_._TransformHand);
    if (hand == nullptr) return;
    hand->setActive(true);
    KillHandTweens();
    // The side is chosen for the rightmost end of the slide, so the hand doesn't turn round on the
    // way.
    FaceHand(std::max(start.x, end.x));
    PlaceHand(start);
    // The slide runs on a share from 0 to 1 so the hand's element, not its transform, moves.
    auto share = std::make_shared<float>(0.0f);
    engine()
        .tweens()
        .floatTo([share] { return *share; },
                 [this, share, start, end](float now) {
                     *share = now;
                     // The point moves in a straight line: from x 100 to 300, a share of 0.25
                     // gives 150. PlaceHand applies the banner limit at every step. The tween is
                     // tied to the hand object, so KillHandTweens stops it too.
                     PlaceHand({start.x + (end.x - start.x) * now, start.y + (end.y - start.y) * now});
                 },
                 1.0f, SlideSeconds, hand)
        .setEase(Ease::InOutSine)
        .setLoops(-1, platform::LoopType::Restart);
}

void TutorialView::DisableHand() {
    platform::SceneObject* hand = ObjectOf(parts_._TransformHand);
    if (hand == nullptr) return;
    KillHandTweens();
    hand->setActive(false);
}

bool TutorialView::IsHandShown() const {
    const platform::SceneObject* hand = ObjectOf(parts_._TransformHand);
    return hand != nullptr && hand->activeSelf();
}

platform::Vec2 TutorialView::HandPoint() const { return handPoint_; }

platform::ScreenRect TutorialView::HandRect() const {
    return parts_._TransformHand ? parts_._TransformHand->screenRect() : platform::ScreenRect{};
}

void TutorialView::ShowBoard() {
    // ShrinkBoard leaves the stage at zero size, so it is restored here before the board is shown
    // again.
    if (parts_.stage) parts_.stage->transform().setLocalScale(kFull);
    SetShown(parts_._TransformBoardMessage, true);
}

void TutorialView::HideBoard() { SetShown(parts_._TransformBoardMessage, false); }

void TutorialView::FadeMask(float from, float to, float seconds) {
    platform::CanvasGroup* mask = parts_._PanelMaskMessage.get();
    if (mask == nullptr) return;
    // An unfinished fade is completed first, so it can't go on writing the alpha after the new
    // start value is set.
    engine().tweens().completeTweensOf(mask->sceneObject());
    mask->setAlpha(from);
    platform::Fade(*mask, to, seconds);
}

bool TutorialView::IsCarsShown() const {
    return parts_._TransformCars && parts_._TransformCars->activeSelf();
}

void TutorialView::PopCars() {
    if (!parts_._TransformCars) return;
    platform::SceneObject& cars = *parts_._TransformCars.get();
    // Shrunk before it is activated, so it never shows at full size ahead of the pop.
    cars.transform().setLocalScale(kNothing);
    cars.setActive(true);
    engine().tweens().scale(cars, kFull, kPopSeconds).setEase(Ease::OutBack);
}

void TutorialView::PrepareBubble() {
    // A bubble that is already active keeps its scale; collapsing it here would make it vanish
    // suddenly.
    if (!parts_._TransformMessagePanel || parts_._TransformMessagePanel->activeSelf()) return;
    parts_._TransformMessagePanel->transform().setLocalScale(kNothing);
    parts_._TransformMessagePanel->setActive(true);
}

void TutorialView::PopBubble(std::string_view text) {
    if (parts_._TransformMessagePanel) {
        platform::SceneObject& bubble = *parts_._TransformMessagePanel.get();
        // Completing a shrink that is still running keeps two tweens from driving the bubble's
        // scale at once.
        engine().tweens().completeTweensOf(bubble);
        engine().tweens().scale(bubble, kFull, kPopSeconds).setEase(Ease::OutBack);
    }
    if (parts_._TextMessageDisplay) parts_._TextMessageDisplay->setText(text);
}

void TutorialView::ShrinkBubble() {
    if (parts_._TransformMessagePanel)
        engine()
            .tweens()
            .scale(*parts_._TransformMessagePanel.get(), kNothing, kPopSeconds)
            .setEase(Ease::InBack);
}

void TutorialView::ShrinkBoard() {
    if (parts_.stage)
        engine().tweens().scale(*parts_.stage.get(), kNothing, kPopSeconds).setEase(Ease::InBack);
}

void TutorialView::HidePieces() {
    SetShown(parts_._TransformCars, false);
    SetShown(parts_._TransformMessagePanel, false);
}

void TutorialView::ClearText() {
    if (parts_._TextMessageDisplay) parts_._TextMessageDisplay->setText("");
}

std::string_view TutorialView::Text() const {
    return parts_._TextMessageDisplay ? std::string_view(parts_._TextMessageDisplay->text())
                                      : std::string_view();
}

}  // namespace convoy
