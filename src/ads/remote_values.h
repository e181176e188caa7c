#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace convoy {

// The remote values the ad layer reads (intervals, caps, placement, spinner timings), by key. It starts
// with the local defaults of the data file; remote configuration overwrites a key with one `Set` call,
// from any thread, and calls `MarkUpdated` once its values are in.
class RemoteValues {
  public:
    void Set(std::string_view key, std::string_view value);
    void MarkUpdated() { updated_.store(true); }
    bool IsUpdated() const { return updated_.load(); }

    bool Has(std::string_view key) const;
    std::string GetText(std::string_view key, std::string_view defValue) const;
    // A text that does not read as a whole number counts as 0.
    int GetInt(std::string_view key, int defValue) const;
    // "2,5" reads as 2.5; a text that does not read as a number counts as 0.
    float GetFloat(std::string_view key, float defValue) const;

  private:
    mutable std::mutex lock_;
    std::map<std::string, std::string, std::less<>> values_;
    std::atomic<bool> updated_{false};
};

}  // namespace convoy
