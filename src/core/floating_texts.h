#pragma once

#include <string_view>

#include "core/pool_enums.h"
#include "platform/component.h"
#include "platform/vector3.h"

namespace convoy {

// A coin amount that rises from where it was earned and goes back to its pool. A text handed out again
// while still rising first finishes its old flight without the old ending, which would put it back in the
// pool under its new use; a text put away early stops where it is.
class FXCoin : public platform::ComponentOf<FXCoin> {
  public:
    explicit FXCoin(PoolEnums::PoolId pool) : poolID(pool) {}

    static constexpr float RiseHeight = 1.0f;  // world units
    static constexpr float RiseSeconds = 0.5f;

    // Shows `value` at `position` (activating the text) and starts its rise.
    void Enable(platform::Vector3 position, std::string_view value);
    // Takes a text from `pool` and shows `value` rising from `position`; nothing when the pool has none.
    static void Show(PoolEnums::PoolId pool, platform::Vector3 position, std::string_view value);

    PoolEnums::PoolId poolID;

  protected:
    void onDisable() override;
};

// "Level up!" rising out of an upgrade's burst: the text sits on a child of the effect, which the effect
// carries to the upgraded thing; the text rises from it and then hides. Like the coins, a burst reused
// mid-rise finishes the old rise silently first.
class FxLevelUp : public platform::ComponentOf<FxLevelUp> {
  public:
    static constexpr float RiseTo = 1.0f;  // local y of the text at the end
    static constexpr float RiseSeconds = 0.35f;

    // Places the effect at `position` and starts the text's rise. Nothing rises without a child text.
    void Init(platform::Vector3 position);
};

}  // namespace convoy
