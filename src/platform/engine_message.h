#pragma once

#include <string_view>

namespace convoy::platform {

class Engine;

// A component that plugins can reach by its object's name, as they answer: a method name and one text.
class MessageReceiver {
  public:
    virtual ~MessageReceiver() = default;
    virtual void receiveMessage(std::string_view method, std::string_view argument) = 0;

  protected:
    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver&) = default;
    MessageReceiver& operator=(const MessageReceiver&) = default;
};

// Hands the message to every receiver on the active object named `objectName`; answers whether one heard it.
bool SendEngineMessage(Engine& engine, std::string_view objectName, std::string_view method,
                       std::string_view argument);

}  // namespace convoy::platform
