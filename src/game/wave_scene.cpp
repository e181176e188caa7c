/*
 * Builds the objects a fight needs and works out how much of the road enemies may use. The flow is
 * made first, because its camera bounds set the width of the death box; the enemy manager then
 * gets its points and ranges from WaveLayout.
 */
#include "game/wave_scene.h"

#include <string>

#include "combat/enemy_manager.h"
#include "combat/enemy_templates.h"
#include "combat/wave_flow.h"
#include "core/tag_enums.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/trigger_collider.h"
#include "platform/transform.h"

namespace convoy {

// The boss's half-span comes off both sides: a half-span of 1.0 would leave 2 * (3.5 - 1.0) = 5.0.
float WaveLayout::SpawnWidth() { return 2.0f * (RoadHalfWidth - EnemyHalfSpan(EnemyEnums::EnemyId::Boss)); }

// Measured from the road's middle to one side, unlike SpawnWidth, which is the full width.
float WaveLayout::FieldHalfWidth() {
    return RoadHalfWidth - EnemyHalfSpan(EnemyEnums::EnemyId::Virus) - TurnRoom;
}

WaveFlow& BuildWaveScene(platform::Engine& engine) {
    platform::SceneObject& flow_object = engine.createObject("WaveFlow");
    WaveFlow& flow = flow_object.addComponent<WaveFlow>();
    flow.fieldHalfWidth = WaveLayout::FieldHalfWidth();

    platform::SceneObject& death_box = engine.createObject("DeathBox");
    death_box.setTag(std::string(TagEnums::GetKey(TagEnums::TagId::DeathBox)));
    death_box.transform().setPosition({0.0f, WaveLayout::DeathBoxY, 0.0f});
    // Wider than the view, so nothing slips past at the edges.
    const float width = 2.0f * flow.bounds.XPosition_Range_Camera + 2.0f;
    death_box.addComponent<platform::BoxCollider2D>(platform::Vector2{width, WaveLayout::DeathBoxHeight})
        .setTrigger(true);
    flow.trigger_collider_box_death = death_box.refTo(death_box.addComponent<platform::TriggerCollider>());

    platform::SceneObject& manager_object = engine.createObject("EnemyManager");
    platform::SceneObject& spawn = engine.createObject("SpawnArea", &manager_object);
    spawn.transform().setPosition({0.0f, WaveLayout::SpawnCentreY, 0.0f});
    platform::SceneObject& middle = engine.createObject("BossPoint", &manager_object);
    middle.transform().setPosition({0.0f, WaveLayout::BossMiddleY, 0.0f});
    EnemyManager& enemies = manager_object.addComponent<EnemyManager>();
    // Both points are children of the manager's object, and the manager holds references to them.
    enemies.transform_start_instance_enemy = spawn.ref();
    enemies.transform_middle_position_enemy = middle.ref();
    enemies.max_range_x_instance_enemy_position = WaveLayout::SpawnWidth();
    enemies.max_range_y_instance_enemy_position = WaveLayout::SpawnHeight;
    enemies.range_x_position_change_direction = WaveLayout::BossStripNarrowing;
    return flow;
}

}  // namespace convoy
