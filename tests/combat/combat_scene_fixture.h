#pragma once

#include <vector>

#include "combat/bullets_manager.h"
#include "combat/combat_templates.h"
#include "combat/i_hit.h"
#include "core/contains.h"
#include "core/data_table.h"
#include "core/pool_manager.h"
#include "economy/game_data.h"
#include "platform/physics/collider_2d.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::testing {

// An enemy stand-in that records every hit it takes.
class HitRecorder : public platform::ComponentOf<HitRecorder>, public IHit {
  public:
    void OnHit(double damage, int damageUnit) override { hits.push_back({damage, damageUnit}); }
    struct Hit {
        double damage;
        int unit;
    };
    std::vector<Hit> hits;
};

// A game scene with the shipped tables, the pools of the fight and the bullet tick, and no boosts.
struct CombatScene {
    CombatScene() {
        Contains::SpeedUpTimes = 0.0F;
        Contains::EquipmentPercentIncreaseDamage = 0.0F;
        Contains::EquipmentPercentIncreaseCritRate = 0.0F;
        Contains::EquipmentPercentIncreaseCritAmount = 0.0F;
        engine().createObject("GameData").addComponent<GameData>(LoadCatalogue(DataDirectory()));
        engine().createObject("PoolManager").addComponent<PoolManager>();
        engine().createObject("BulletsManager").addComponent<BulletsManager>();
        AddPoolRegister(engine().createObject("Pools"), CombatPoolRecipes());
    }
    ~CombatScene() { Contains::SpeedUpTimes = 0.0F; }

    platform::Engine& engine() { return world.engine; }
    BulletsManager& bullets() { return *BulletsManager::Instance(); }

    // A box collider at a place, tagged; an enemy when it carries a HitRecorder.
    platform::SceneObject& AddCollider(platform::Vector3 at, const char* tag,
                                       platform::Vector2 size = {1, 1}) {
        platform::SceneObject& object = engine().createObject(tag);
        object.setTag(tag);
        object.transform().setPosition(at);
        object.addComponent<platform::BoxCollider2D>(size);
        engine().physics().syncTransforms();
        return object;
    }
    HitRecorder& AddEnemy(platform::Vector3 at) {
        return AddCollider(at, "Enemy").addComponent<HitRecorder>();
    }

    // Frames of 1/60 s.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine().step(1.0 / 60.0);
    }

    TestServices services;
    TestEngine world;
};

}  // namespace convoy::testing
