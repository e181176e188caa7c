#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convoy::platform {

// Opens a web address outside the game, in the desktop's browser: the store page of the rate and update
// prompts.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when nothing could open it (the reason is logged).
    virtual bool open(std::string_view url) = 0;
};

// Where there is no desktop: opens nothing and keeps every address asked for, in order, for whoever runs
// the game to report.
class RecordingUrlOpener final : public UrlOpener {
  public:
    bool open(std::string_view url) override;
    // The addresses asked for since the last call.
    std::vector<std::string> take();

  private:
    std::vector<std::string> opened_;
};

}  // namespace convoy::platform
