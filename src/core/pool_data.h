#pragma once

#include "core/pool_enums.h"
#include "platform/object_ref.h"
#include "platform/scene_object.h"

namespace convoy {

// One pool a register fills: what the copies are made from, how many are made up front and whether the
// pool may grow when it runs dry.
struct PoolData {
    PoolEnums::PoolId poolID = PoolEnums::PoolId::None;
    platform::ObjectRef<platform::SceneObject> poolTemplate;
    int quantity = 0;
    bool IsExpand = false;
};

}  // namespace convoy
