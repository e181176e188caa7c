#pragma once

namespace convoy {

// What a bullet talks to: anything that takes damage as an Amount (value × 1000^unit).
class IHit {
  public:
    virtual ~IHit() = default;
    virtual void OnHit(double damage, int damageUnit) = 0;
};

}  // namespace convoy
