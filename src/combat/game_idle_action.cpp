#include "combat/game_idle_action.h"

#include <algorithm>

#include "core/sound_manager_extension.h"
#include "platform/services.h"

namespace convoy {

std::size_t GameIdleAction::IndexOf(const IIdle& idle) const {
    return static_cast<std::size_t>(std::find(idle_object.begin(), idle_object.end(), &idle) -
                                    idle_object.begin());
}

bool GameIdleAction::IsRegistered(const IIdle& idle) const { return IndexOf(idle) < idle_object.size(); }

void GameIdleAction::RegisterIdle(IIdle& iIdle, float time) {
    if (IsRegistered(iIdle)) return;
    idle_object.push_back(&iIdle);
    handle_idle_enumerator.emplace_back();
    const platform::RoutineHandle handle = startRoutine(IdleRoutine(&iIdle, time));
    // The routine may already have ended (a vehicle that reads as stopped): then it has forgotten itself.
    const std::size_t index = IndexOf(iIdle);
    if (index < idle_object.size()) handle_idle_enumerator[index] = handle;
}

void GameIdleAction::UnRegisterIdle(const IIdle& idle) {
    const std::size_t index = IndexOf(idle);
    if (index >= idle_object.size()) return;
    const platform::RoutineHandle handle = handle_idle_enumerator[index];
    Forget(index);
    stopRoutine(handle);
}

void GameIdleAction::Forget(std::size_t index) {
    idle_object.erase(idle_object.begin() + static_cast<std::ptrdiff_t>(index));
    handle_idle_enumerator.erase(handle_idle_enumerator.begin() + static_cast<std::ptrdiff_t>(index));
}

platform::Routine GameIdleAction::IdleRoutine(IIdle* idle, float time) {
    co_await platform::WaitForSeconds{platform::Dice().range(0.0F, 1.0F)};
    while (!idle->IsStop()) {
        co_await platform::WaitForSeconds{time};
        idle->EarnCoins();
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnItem);
        if (platform::Dice().range(0.0F, 1.0F) < TalkChance) {
            SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
        }
    }
    // Ended on its own: a later registration of the same vehicle must start a fresh routine.
    const std::size_t index = IndexOf(*idle);
    if (index < idle_object.size()) Forget(index);
}

}  // namespace convoy
