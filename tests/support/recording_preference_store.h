#pragma once

#include <string>
#include <vector>

#include "platform/preference_store.h"
#include "support/test_services.h"

namespace convoy::testing {

// A memory store that also notes every write, batch boundary and save, in order.
class RecordingPreferenceStore final : public platform::PreferenceStore {
  public:
    const platform::PrefValue* find(std::string_view key) const override { return memory.find(key); }
    void set(std::string_view key, platform::PrefValue value) override {
        events.push_back("set " + std::string(key));
        memory.set(key, std::move(value));
    }
    void deleteKey(std::string_view key) override {
        events.push_back("delete " + std::string(key));
        memory.deleteKey(key);
    }
    void save() override { events.emplace_back("save"); }
    void beginBatch() override { events.emplace_back("begin"); }
    void commitBatch() override { events.emplace_back("commit"); }

    platform::MemoryPreferenceStore memory;
    std::vector<std::string> events;
};

// TestServices with the recording store in place of the plain one.
struct RecordingServices {
    RecordingPreferenceStore prefs;
    platform::FakeClock clock{At("2026-01-01T10:00:00Z")};
    platform::Random random{1};
    platform::ServicesScope scope{{prefs, clock, random}};
};

}  // namespace convoy::testing
