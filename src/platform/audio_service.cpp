/*
 * Keeps the current output in one process-wide pointer; nested scopes restore the one before, so
 * they must end in reverse order.
 */
#include "platform/audio_service.h"

#include <utility>

namespace convoy::platform {

namespace {
AudioOutput* installed = nullptr;
}  // namespace

AudioServiceScope::AudioServiceScope(AudioOutput& output) : previous_(std::exchange(installed, &output)) {}

AudioServiceScope::~AudioServiceScope() { installed = previous_; }

AudioOutput* InstalledAudio() { return installed; }

}  // namespace convoy::platform
