/*
 * Lists the live components by demangled class name in graph order, keeping those inside the
 * game's namespace but outside the platform one, and folds neighbours of one kind into a single
 * counted line.
 */
#include "driver/frame_order.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/component.h"
#include "platform/engine.h"

namespace convoy::driver {
namespace {

constexpr std::string_view kGame = "convoy::";
constexpr std::string_view kEngine = "convoy::platform::";

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the text with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::vector<std::string> FrameOrder(const platform::Engine& engine) {
    std::vector<std::string> lines;
    std::string last;
    int run = 0;
    const auto flush = [&] {
        if (run > 0) lines.push_back(run == 1 ? last : last + " x" + std::to_string(run));
    };
    for (const platform::Component* component : engine.graph().liveComponents()) {
        const std::string name = Demangled(typeid(*component));
        if (!name.starts_with(kGame) || name.starts_with(kEngine)) continue;
        const std::string shown = name.substr(kGame.size());
        // Only direct neighbours fold: A, A, B, A gives "A x2", "B", "A", which keeps the order
        // visible.
        if (shown == last) {
            ++run;
            continue;
        }
        flush();
        last = shown;
        run = 1;
    }
    // The last run has no successor to push it out.
    flush();
    return lines;
}

}  // namespace convoy::driver
