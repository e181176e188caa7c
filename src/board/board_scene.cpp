/*
 * Builds the board's part of the scene: a root object with the anchor and the delete house as
 * children, and a GameManager on the root. Both children are placed before the component is added,
 * and its fields are filled straight after, so the caller receives a board already pointing at
 * them.
 */
#include "board/board_scene.h"

#include "board/board_templates.h"

namespace convoy {
namespace {

constexpr platform::Vector3 kAnchor{0.0f, -2.0f, 0.0f};
constexpr platform::Vector3 kDeleteHouse{-3.4f, -7.2f, 0.0f};
constexpr platform::Vector3 kDeleteHouseSize{1.2f, 1.0f, 0.0f};

}  // namespace

GameManager& AddBoard(platform::Engine& engine) {
    platform::SceneObject& root = engine.createObject("GameManager");
    platform::SceneObject& anchor = engine.createObject("BoardAnchor", &root);
    anchor.transform().setPosition(kAnchor);
    platform::SceneObject& house = engine.createObject("DeleteHouse", &root);
    house.transform().setPosition(kDeleteHouse);

    auto& board = root.addComponent<GameManager>();
    board._TransformNode = &MakeCellTemplate(engine);
    board._TransformStartPosition = &anchor;
    board._TransformDeleteHouse = &house;
    board._DeleteHouseSize = kDeleteHouseSize;
    return board;
}

}  // namespace convoy
