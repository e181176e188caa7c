/*
 * Drives one game world: step runs its subsystems in a fixed order, and the destructor runs the
 * objects' last hooks before stopping routines and tweens. The current engine is one process-wide
 * pointer without a lock, which each EngineScope replaces and later restores.
 */
#include "platform/engine.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace convoy::platform {

namespace {
Engine* installed = nullptr;
}  // namespace

std::size_t SingletonSlotNumber(std::type_index type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, std::size_t> numbers;
    const std::scoped_lock lock(guard);
    // The size is read before the insertion, so the first type gets 0 and the next 1; a known type
    // keeps its number.
    return numbers.try_emplace(type, numbers.size()).first->second;
}

Engine::Engine() = default;

Engine::~Engine() {
    // Everything is still in place while the objects' last hooks run, and they may reach for the
    // current engine even when the scope that installed it is already gone.
    const EngineScope teardown(*this);
    graph_.retireEverything();
    routines_.stopAll();
    tweens_.killAll();
}

Engine& Engine::current() {
    if (installed == nullptr) {
        std::fputs("convoy: no engine installed (create an EngineScope first)\n", stderr);
        std::abort();
    }
    return *installed;
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    return graph_.createObject(std::move(name), parent);
}

SceneObject& Engine::createTemplate(std::string name) { return graph_.createTemplate(std::move(name)); }

SceneObject& Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    return graph_.instantiate(original, parent);
}

void Engine::step(double seconds) {
    {
        SceneGraph::BusyScope busy(graph_);
        time_.advance(seconds);
        graph_.runStarts();
        graph_.runUpdates();
        routines_.runWaitPass();
        graph_.runLateUpdates();
        routines_.runAfterLateUpdatePass();
        tweens_.tick();
        visibility_.report(*this);
        physics_.runContactPass();
        graph_.runDeferredDestroys();
        scenes_.processPendingLoads();
    }
    // Comes after the busy scope has closed, once no pass of this frame is still walking the
    // objects.
    graph_.freeRetired();
}

EngineScope::EngineScope(Engine& engine) : previous_(installed) { installed = &engine; }

// Scopes must end in reverse order: if an outer one ended first, the inner one would later put the
// outer engine back.
EngineScope::~EngineScope() { installed = previous_; }

}  // namespace convoy::platform
