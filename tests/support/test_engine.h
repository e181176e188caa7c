#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace convoy::testing {

// A fresh engine installed as the current one for one test.
struct TestEngine {
    platform::Engine engine;
    platform::EngineScope scope{engine};
};

// Writes "label:hook" for every hook it hears into a shared journal.
class Probe : public platform::ComponentOf<Probe> {
  public:
    Probe(std::vector<std::string>& journal, std::string label, bool frames = true)
        : journal_(&journal), label_(std::move(label)), frames_(frames) {}

    const std::string& label() const { return label_; }

  protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        if (frames_) note("update");
    }
    void lateUpdate() override {
        if (frames_) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

  private:
    void note(const char* hook) { journal_->push_back(label_ + ":" + hook); }

    std::vector<std::string>* journal_;
    std::string label_;
    bool frames_;
};

}  // namespace convoy::testing
