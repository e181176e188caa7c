/*
 * Pays coins for each registered vehicle at a fixed interval, with one routine per vehicle. The
 * vehicles and their routine handles sit in two lists matched by index, so entries are added and
 * erased in pairs. A routine ends when UnRegisterIdle stops it or when its vehicle reads as
 * stopped.
 */
#include "combat/game_idle_action.h"

#include <algorithm>

#include "core/sound_manager_extension.h"
#include "platform/services.h"

namespace convoy {

std::size_t GameIdleAction::IndexOf(const IIdle& idle) const {
    return static_cast<std::size_t>(std::find(idleObject_.begin(), idleObject_.end(), &idle) -
                                    idleObject_.begin());
}

bool GameIdleAction::IsRegistered(const IIdle& idle) const { return IndexOf(idle) < idleObject_.size(); }

void GameIdleAction::RegisterIdle(IIdle& iIdle, float time) {
    if (IsRegistered(iIdle)) return;
    idleObject_.push_back(&iIdle);
    handleIdleEnumerator_.emplace_back();
    const platform::RoutineHandle handle = startRoutine(IdleRoutine(&iIdle, time));
    // The routine may already have ended (a vehicle that reads as stopped): then it has forgotten itself.
    const std::size_t index = IndexOf(iIdle);
    if (index < idleObject_.size()) handleIdleEnumerator_[index] = handle;
}

// The routine holds a bare pointer, so a vehicle must be unregistered before it is destroyed. The
// handle is copied first because Forget erases it.
void GameIdleAction::UnRegisterIdle(const IIdle& idle) {
    const std::size_t index = IndexOf(idle);
    if (index >= idleObject_.size()) return;
    const platform::RoutineHandle handle = handleIdleEnumerator_[index];
    Forget(index);
    stopRoutine(handle);
}

void GameIdleAction::Forget(std::size_t index) {
    idleObject_.erase(idleObject_.begin() + static_cast<std::ptrdiff_t>(index));
    handleIdleEnumerator_.erase(handleIdleEnumerator_.begin() + static_cast<std::ptrdiff_t>(index));
}

platform::Routine GameIdleAction::IdleRoutine(IIdle* idle, float time) {
    // A random start keeps vehicles registered together from paying in step: with a delay of 0.4
    // and a time of 3, the first coins come after about 3.4 seconds.
    co_await platform::WaitForSeconds{platform::Dice().range(0.0F, 1.0F)};
    // Tested only between waits, so a vehicle that stops during a wait still earns once more.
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
    if (index < idleObject_.size()) Forget(index);
}

}  // namespace convoy
