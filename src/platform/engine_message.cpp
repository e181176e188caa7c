/*
 * Delivers a named message by walking the receivers the engine finds and calling those whose scene
 * object has the wanted name.
 */
#include "platform/engine_message.h"

#include "platform/engine.h"

namespace convoy::platform {

bool SendEngineMessage(Engine& engine, std::string_view objectName, std::string_view method,
                       std::string_view argument) {
    bool heard = false;
    for (MessageReceiver* receiver : engine.findObjectsOfType<MessageReceiver>()) {
        // A receiver that is no Component has no scene object to compare, so it is skipped.
        const auto* component = dynamic_cast<const Component*>(receiver);
        if (component == nullptr || component->sceneObject().name() != objectName) continue;
        receiver->receiveMessage(method, argument);
        heard = true;
    }
    return heard;
}

}  // namespace convoy::platform
