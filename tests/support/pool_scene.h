/*
 * Sets up an engine with a PoolManager, then lets a test attach registers to it. The shorter
 * addRegister makes a fresh template, wraps it in a single record and passes it to the overload
 * that takes a list.
 */
#pragma once

#include <vector>

#include "core/pool_manager.h"
#include "core/pool_register.h"
#include "platform/engine.h"
#include "support/test_engine.h"

namespace convoy::testing {

// A scene with a pool manager, and helpers to add registers over plain templates.
struct PoolScene {
    PoolScene() { engine().createObject("pools").addComponent<PoolManager>(); }

    platform::Engine& engine() { return world.engine; }
    PoolManager& manager() { return *PoolManager::Instance(); }

    platform::SceneObject& makeTemplate(const char* name) { return engine().createTemplate(name); }

    PoolRegister& addRegister(std::vector<PoolData> records, const char* name = "register") {
        return engine().createObject(name).addComponent<PoolRegister>(std::move(records));
    }
    PoolRegister& addRegister(PoolEnums::PoolId poolID, int quantity, bool IsExpand,
                              const char* name = "register") {
        return addRegister({{poolID, makeTemplate("pooled").ref(), quantity, IsExpand}}, name);
    }

    // Members are built before the constructor body runs, so the engine is already current when
    // the pool manager is added.
    TestEngine world;
};

}  // namespace convoy::testing
