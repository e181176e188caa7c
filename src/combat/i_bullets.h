#pragma once

namespace convoy {

// A bullet as the bullet manager steps it: logic and drawing in two calls, once per tick.
class IBullets {
  public:
    virtual ~IBullets() = default;

    virtual void Register() = 0;
    virtual void UnRegister() = 0;
    virtual void IUpdate() = 0;
    virtual void IRenderer() = 0;

  protected:
    IBullets() = default;
    IBullets(const IBullets&) = default;
    IBullets& operator=(const IBullets&) = default;
};

}  // namespace convoy
