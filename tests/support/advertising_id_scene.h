#pragma once

#include <string>
#include <vector>

#include "platform/advertising_id_plugin.h"
#include "platform/component.h"
#include "platform/engine_message.h"

namespace convoy::testing {

// An advertising-id plugin that remembers who asked and answers only when the test says so.
class ScriptedIdPlugin : public platform::ComponentOf<ScriptedIdPlugin>,
                         public platform::AdvertisingIdPlugin {
  public:
    void GetGaid(std::string_view objectName) override { askers.emplace_back(objectName); }
    void give(std::string_view id) {
        platform::SendEngineMessage(engine(), askers.back(), platform::AdvertisingIdPlugin::SubmitGaid, id);
    }
    void fail(std::string_view why) {
        platform::SendEngineMessage(engine(), askers.back(), platform::AdvertisingIdPlugin::SubmitError, why);
    }

    std::vector<std::string> askers;
};

}  // namespace convoy::testing
