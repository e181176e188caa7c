/*
 * Builds the tutorial overlay: a board holding the veil and the stage, and a hand beside that
 * board under the same root. The pieces are made from back to front, mask, stage, then hand, since
 * later ones draw on top. Their references are gathered in TutorialParts, which is moved into the
 * TutorialView added to the root at the end.
 */
#include "ui/tutorial_layout.h"

#include "core/panel_layout.h"
#include "economy/tutorial_manager_extension.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "ui/tutorial_view.h"

namespace convoy {
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;

constexpr Vec2 kBubble{400.0f, 190.0f};
constexpr Vec2 kCars{150.0f, 150.0f};
constexpr Vec2 kHand{96.0f, 96.0f};
// The fingertip in the hand's picture, from its bottom left.
constexpr Vec2 kFingertip{0.38f, 0.83f};
constexpr float kStageFromBottom = 250.0f;
constexpr int kBubbleLines = 4;

void BuildMask(SceneObject& root, TutorialParts& parts) {
    SceneObject& mask = Cover(root, "MaskMessage");
    parts._PanelMaskMessage = mask.refTo(mask.addComponent<platform::CanvasGroup>());
    Plain(mask, kVeil, true);
    // The tap is posted without going through the view, which does not exist yet, so the handler
    // captures nothing.
    mask.addComponent<platform::Button>("tutorial.next").addOnClick([] {
        TutorialManagerExtension::PostTapAnyWhere();
    });
}

void BuildStage(SceneObject& root, TutorialParts& parts) {
    // The stage is 475 by 340: the vehicle fills 150 by 150 at the bottom left, and the bubble
    // takes x 75 to 475 and y 150 to 340, directly above it and overlapping half its width.
    SceneObject& stage = Element(root, "Stage", kBottom, kBottom, {0.0f, kStageFromBottom},
                                 {kBubble.x + kCars.x * 0.5f, kBubble.y + kCars.y});
    parts.stage = stage.ref();

    SceneObject& cars = Element(stage, "Cars", kBottomLeft, kBottomLeft, {0.0f, 0.0f}, kCars);
    Picture(cars, "vehicle_05");
    parts._TransformCars = cars.ref();

    // The bubble sits up and to the right of the vehicle, which seems to say it.
    SceneObject& bubble = Element(stage, "MessagePanel", kTopRight, kTopRight, {}, kBubble);
    Picture(bubble, "panel");
    parts._TransformMessagePanel = bubble.ref();
    WrappedLabel& text = AddWrappedText(root.engine(), bubble, "TextMessage", kCentre, {}, kBubble.x - 56.0f,
                                        kBubbleLines, {26.0f, kPanelInk, true});
    parts._TextMessageDisplay = text.sceneObject().refTo(text);
}

}  // namespace

TutorialView& BuildTutorialOverlay(platform::Engine& engine) {
    SceneObject& root = engine.createObject("Tutorial");
    root.addComponent<platform::UiRect>().stretchToParent();
    TutorialParts parts;

    SceneObject& board = Cover(root, "BoardMessage");
    parts._TransformBoardMessage = board.ref();
    BuildMask(board, parts);
    BuildStage(board, parts);

    // The pivot is the fingertip, about 36 from the left and 80 from the bottom of the 96 square,
    // so positioning the hand puts the fingertip, not the picture's middle, on the target.
    SceneObject& hand = Element(root, "Hand", kBottomLeft, kFingertip, {}, kHand);
    parts.handPicture = hand.refTo(Picture(hand, TutorialView::HandPicture));
    parts._TransformHand = hand.refTo(*hand.getComponent<platform::UiRect>());
    return root.addComponent<TutorialView>(std::move(parts));
}

}  // namespace convoy
