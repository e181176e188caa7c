#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace convoy {

// What the player would have seen and heard: message texts and sound ids, in order, kept until read.
// The headless driver reports them; the sound manager notes every sound it plays.
class PlayJournal {
  public:
    void NoteMessage(std::string_view text) { messages_.emplace_back(text); }
    void NoteSound(int soundId) { sounds_.push_back(soundId); }

    // Each hands over what was noted since the last call and starts again empty.
    std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }
    std::vector<int> TakeSounds() { return std::exchange(sounds_, {}); }

  private:
    std::vector<std::string> messages_;
    std::vector<int> sounds_;
};

}  // namespace convoy
