#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/consent_plugin.h"
#include "platform/engine_message.h"
#include "services/gdpr_consent.h"
#include "support/test_engine.h"

namespace convoy::testing {

// A consent plugin that remembers who asked and answers only when the test says so.
class ScriptedConsentPlugin : public platform::ComponentOf<ScriptedConsentPlugin>,
                              public platform::ConsentPlugin {
  public:
    void GetUserConsent(std::string_view publisherId, std::string_view objectName) override {
        requests.emplace_back(publisherId, objectName);
    }
    void answer(std::string_view method, std::string_view value) {
        platform::SendEngineMessage(engine(), requests.back().second, method, value);
    }

    std::vector<std::pair<std::string, std::string>> requests;
};

}  // namespace convoy::testing
