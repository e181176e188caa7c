#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace convoy {

// A small multicast event. A handler may add or remove handlers while it runs: a raise goes over the
// handlers that were there when it began.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    bool Empty() const { return handlers_.empty(); }
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const auto running = handlers_;
        for (const auto& entry : running) entry.second(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

}  // namespace convoy
