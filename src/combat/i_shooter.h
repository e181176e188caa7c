#pragma once

namespace convoy {

// A vehicle's weapon as the board and the vehicle drive it.
class IShooter {
  public:
    virtual ~IShooter() = default;

    virtual void Active() = 0;
    virtual void DeActive() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Fire() = 0;

  protected:
    IShooter() = default;
    IShooter(const IShooter&) = default;
    IShooter& operator=(const IShooter&) = default;
};

}  // namespace convoy
