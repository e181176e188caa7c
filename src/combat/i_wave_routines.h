#pragma once

namespace convoy {

// The wave loop's end-of-wave routines as the board asks about them: while one runs (a banner over the
// field), the board takes no touch.
class IWaveRoutines {
  public:
    virtual ~IWaveRoutines() = default;
    virtual bool IsGameOverLoading() const = 0;

  protected:
    IWaveRoutines() = default;
    IWaveRoutines(const IWaveRoutines&) = default;
    IWaveRoutines& operator=(const IWaveRoutines&) = default;
};

}  // namespace convoy
