#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace convoy {

// What the player would have seen and heard: message texts and the names of the sounds that started, in
// order, kept until read. The headless driver notes what its speakers heard and reports both.
class PlayJournal {
  public:
    void NoteMessage(std::string_view text) { messages_.emplace_back(text); }
    void NoteSound(std::string_view name) { sounds_.emplace_back(name); }

    // Each hands over what was noted since the last call and starts again empty.
    std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }
    std::vector<std::string> TakeSounds() { return std::exchange(sounds_, {}); }

  private:
    std::vector<std::string> messages_;
    std::vector<std::string> sounds_;
};

}  // namespace convoy
