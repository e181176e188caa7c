/*
 * Gives the ad manager delayed calls, network waiting, remote lookups and a search of the scene by
 * class name. The waiting calls run as routines started on the manager, and each returns its
 * handle so that the caller can stop it.
 */
#include "ads/ad_networks_helper.h"

#include <typeinfo>

#include "ads/ad_networks_manager.h"
#include "ads/remote_values.h"
#include "platform/engine.h"
#include "platform/network_status.h"
#include "platform/type_name.h"

namespace convoy {
namespace {

// The action is taken by value so that the coroutine frame owns it; a reference would dangle once
// the starting call returns. If the network first answers at the third check, the action runs
// after 10 s.
platform::Routine WaitNetwork(std::function<void()> action) {
    while (!platform::IsNetworkReachable())
        co_await platform::WaitForSeconds{AdNetworksHelper::kNetworkCheckSeconds};
    action();
}

platform::Routine Delayed(std::function<void()> action, double delay) {
    co_await platform::WaitForSecondsRealtime{delay};
    action();
}

}  // namespace

bool AdNetworksHelper::isInternetConnectionAvailable() { return platform::IsNetworkReachable(); }

platform::RoutineHandle AdNetworksHelper::WaitInternetConnection(std::function<void()> action) {
    return manager_.startRoutine(WaitNetwork(std::move(action)));
}

platform::RoutineHandle AdNetworksHelper::ActionDelayed(std::function<void()> action, double delay) {
    return manager_.startRoutine(Delayed(std::move(action), delay));
}

platform::RoutineHandle AdNetworksHelper::ActionDelayedMaxDepends(std::function<void()> action) {
    // Units initialised 0.4 s ago give a delay of 1 s; at 1 s or more it is 0.01 s. Until the
    // manager sets initTime it is 0, and the difference is then the game time itself.
    const double sinceInit = manager_.engine().time().time() - manager_.initTime();
    return ActionDelayed(std::move(action), sinceInit < 1.0 ? 1.0 : 0.01);
}

// The type of defValue picks the overload: 1 reads an int and 1.0f a float, while a plain 1.0 is
// ambiguous and does not compile.
float AdNetworksHelper::GetRemote(std::string_view key, float defValue) const {
    return remote_.GetFloat(key, defValue);
}

int AdNetworksHelper::GetRemote(std::string_view key, int defValue) const {
    return remote_.GetInt(key, defValue);
}

std::string AdNetworksHelper::GetRemote(std::string_view key, std::string_view defValue) const {
    return remote_.GetText(key, defValue);
}

bool AdNetworksHelper::IsRemoteUpdated() const { return remote_.IsUpdated(); }

platform::SceneObject* AdNetworksHelper::FindSceneObjectOfType(std::string_view typeName) {
    for (const auto& object : platform::Engine::current().graph().objects()) {
        if (object->isDestroyPending() || object->isTemplate()) continue;
        for (const auto& component : object->components()) {
            const platform::Component& held = *component;
            // typeid on the reference gives the component's dynamic class, so only an exact name
            // matches: a derived component is not found under its base's name.
            if (platform::UnqualifiedTypeName(typeid(held)) == typeName) return object.get();
        }
    }
    return nullptr;
}

}  // namespace convoy
