#pragma once

namespace convoy {

// The HUD's free box: a countdown that makes a box due every few seconds. A box due on a full board is
// held back, and the countdown waits, until a cell comes free; then it drops at once.
class FreeBoxTimer {
  public:
    // A frame of `deltaTime` seconds passed: true when a box is due now. The caller then drops it and
    // calls Restart, or finds no free cell and calls HoldBack.
    bool Tick(float deltaTime);
    void Restart() { remaining_ = Seconds; }
    void HoldBack() { heldBack_ = true; }
    // A cell came free: a held-back box becomes due on the next tick.
    void Release() { heldBack_ = false; }

    float Remaining() const { return remaining_; }
    bool IsHeldBack() const { return heldBack_; }

    // Seconds between two free boxes.
    static constexpr float Seconds = 12.0f;
    // The countdown makes its box due once it is this close to zero.
    static constexpr float DueAt = 0.1f;

  private:
    float remaining_ = Seconds;
    bool heldBack_ = false;
};

}  // namespace convoy
