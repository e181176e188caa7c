#include "game/board_scene.h"

#include "board/board_templates.h"
#include "core/draw_order.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {
namespace {

constexpr platform::Vector3 kAnchor{0.0f, -2.0f, 0.0f};
// On the verge left of the road, above the HUD's side buttons (which stand on the bottom row, itself over
// the banner): a vehicle dragged there passes over nothing of the interface.
constexpr platform::Vector3 kDeleteHouse{-3.98f, -2.55f, 0.0f};
constexpr platform::Vector3 kDeleteHouseSize{0.95f, 0.95f, 0.0f};

}  // namespace

GameManager& AddBoard(platform::Engine& engine) {
    platform::SceneObject& root = engine.createObject("GameManager");
    platform::SceneObject& anchor = engine.createObject("BoardAnchor", &root);
    anchor.transform().setPosition(kAnchor);
    platform::SceneObject& house = engine.createObject("DeleteHouse", &root);
    house.transform().setPosition(kDeleteHouse);
    house
        .addComponent<platform::SpriteRenderer>("delete_house",
                                                platform::Vec2{kDeleteHouseSize.x, kDeleteHouseSize.y})
        .sortingOrder = DrawOrder::Glow;

    auto& board = root.addComponent<GameManager>();
    board._TransformNode = &MakeCellTemplate(engine, {board._WidthOffset, board._HeightOffset});
    board._TransformStartPosition = &anchor;
    board._TransformDeleteHouse = &house;
    board._DeleteHouseSize = kDeleteHouseSize;
    return board;
}

}  // namespace convoy
