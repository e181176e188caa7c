#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "core/amount.h"

namespace convoy {

// What an event carries: nothing, a flag, a number, a text or an amount (a balance that changed).
using EventPayload = std::variant<std::monostate, bool, int, std::string, Amount>;

// A bus subscriber that can be removed again by identity. Two callbacks bound to the same method of the
// same object are equal, however often they are made, so `Remove(Bind<&Hud::OnCoins>(this))` finds the
// registration. A function callback is equal only to its own copies: keep it to remove it later.
class EventCallback {
  public:
    // The method takes the payload (`void OnCoins(const EventPayload&)`) or nothing (`void OnCoins()`).
    template <auto Method, class C>
    static EventCallback Bind(C* object) {
        return EventCallback(object, &CallMethod<Method, C>);
    }

    static EventCallback Of(std::function<void(const EventPayload&)> function) {
        auto shared = std::make_shared<std::function<void(const EventPayload&)>>(std::move(function));
        EventCallback callback(shared.get(), &CallFunction);
        callback.function_ = std::move(shared);
        return callback;
    }

    void operator()(const EventPayload& payload) const { call_(target_, payload); }

    friend bool operator==(const EventCallback& a, const EventCallback& b) {
        return a.target_ == b.target_ && a.call_ == b.call_;
    }

  private:
    using Call = void (*)(void*, const EventPayload&);
    EventCallback(void* target, Call call) : target_(target), call_(call) {}

    template <auto Method, class C>
    static void CallMethod(void* target, const EventPayload& payload) {
        C& object = *static_cast<C*>(target);
        if constexpr (std::is_invocable_v<decltype(Method), C&, const EventPayload&>) {
            std::invoke(Method, object, payload);
        } else {
            std::invoke(Method, object);
        }
    }
    static void CallFunction(void* target, const EventPayload& payload) {
        (*static_cast<std::function<void(const EventPayload&)>*>(target))(payload);
    }

    void* target_;
    Call call_;
    std::shared_ptr<std::function<void(const EventPayload&)>> function_;
};

}  // namespace convoy
