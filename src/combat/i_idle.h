#pragma once

#include "platform/vector3.h"

namespace convoy {

// A vehicle that earns on a cycle, driven by the idle-earning routine.
class IIdle {
  public:
    virtual ~IIdle() = default;

    virtual void IdleRegister() = 0;
    virtual void IdleUnRegister() = 0;
    virtual void EarnCoins() = 0;
    virtual platform::Vector3 GetPosition() const = 0;
    virtual bool IsStop() const = 0;

  protected:
    IIdle() = default;
    IIdle(const IIdle&) = default;
    IIdle& operator=(const IIdle&) = default;
};

}  // namespace convoy
