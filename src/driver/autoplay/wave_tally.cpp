#include "driver/autoplay/wave_tally.h"

#include "economy/player_data.h"

namespace convoy::driver::autoplay {

void WaveTally::Watch() { Watch(PlayerData::LevelRound); }

void WaveTally::Watch(int levelRound) {
    if (last_ != 0 && levelRound > last_) cleared_ += levelRound - last_;
    if (last_ != 0 && levelRound < last_) ++lost_;
    last_ = levelRound;
}

}  // namespace convoy::driver::autoplay
