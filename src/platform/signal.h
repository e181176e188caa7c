#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace convoy::platform {

// A small multicast event, raised without allocating. A handler may add or remove handlers, and raise the
// signal again, while it runs: a raise calls the handlers that were there when it began and are still there
// when their turn comes. One removed during a raise is not called again, but lives until the outermost raise
// ends (it may be the one running); one added waits for the next raise. The signal must outlive its raises.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // The token to remove the handler with; an empty handler is refused with 0, which no handler gets.
    int Add(Handler handler) {
        if (!handler) return 0;
        entries_.push_back({++lastToken_, std::make_unique<Handler>(std::move(handler))});
        return lastToken_;
    }
    void Remove(int token) {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [token](const Entry& entry) { return entry.token == token; });
        if (found == entries_.end()) return;
        if (raising_ == 0) {
            entries_.erase(found);
            return;
        }
        found->token = 0;
        hasRemoved_ = true;
    }
    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const Entry& entry) { return entry.token != 0; });
    }
    void Raise(Args... args) {
        const Raising raising(*this);
        // By index and up to the count at the start: additions may move the entries (never their handlers).
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].token != 0) (*entries_[i].handler)(args...);
        }
    }

  private:
    struct Entry {
        int token;  // 0 once removed during a raise
        // Apart from the list, so the one running stays in place when a handler adds others.
        std::unique_ptr<Handler> handler;
    };
    class Raising {
      public:
        explicit Raising(Signal& signal) : signal_(signal) { ++signal_.raising_; }
        ~Raising() {
            if (--signal_.raising_ > 0 || !signal_.hasRemoved_) return;
            signal_.hasRemoved_ = false;
            std::erase_if(signal_.entries_, [](const Entry& entry) { return entry.token == 0; });
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;

      private:
        Signal& signal_;
    };

    std::vector<Entry> entries_;
    int lastToken_ = 0;
    int raising_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace convoy::platform
