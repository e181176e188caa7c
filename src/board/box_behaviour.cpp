/*
 * Runs a box from its drop to its opening. SetPosition starts the fall and isReady_ stays false
 * until the tween ends, so a tap on the way down is ignored. After that UnBox replaces the box
 * with its vehicle and gives the box back to its pool.
 */
#include "board/box_behaviour.h"

#include "board/game_manager.h"
#include "core/durations.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"
#include "economy/mission_manager_extension.h"

namespace convoy {

void BoxBehaviour::SetPosition(platform::Vector3 position) {
    isReady_ = false;
    platform::Transform& place = transform();
    place.setPosition({position.x, position.y + DropHeight, position.z});
    // Only y differs from the start, so the box falls straight down.
    const platform::Vector3 landing{position.x, position.y, place.position().z};
    engine()
        .tweens()
        .move(sceneObject(), landing, Durations::DurationDrop)
        .setEase(platform::Ease::OutBack)
        .onComplete([this] {
            isReady_ = true;
            SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BoxAppear);
        });
}

void BoxBehaviour::SetIcon(BoxEnums::BoxId id) {
    const std::string* icon = boxData_.GetIcon(id);
    // A kind without a picture clears the old one, so a reused box does not keep it.
    picture_ = icon != nullptr ? *icon : std::string();
}

void BoxBehaviour::UnBox() {
    if (!isReady_) return;
    GameManager* board = GameManager::Instance();
    if (board == nullptr || itemNodeData_ == nullptr) return;
    MissionManagerExtension::PostMissionEvent(this, MissionId::TapOnBox);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BoxOpen);
    // Read before the box goes back to its pool, because the effects need the place afterwards.
    const platform::Vector3 position = GetPosition();
    board->SetBaseItemGrid(itemNodeData_, xColumn_, yRow_, nullptr);
    ReturnToPool();
    if (GameActionManager* effects = GameActionManager::Instance()) {
        effects->InstanceFxTapBox(position);
        effects->InstanceFxFireWork(position);
    }
}

}  // namespace convoy
