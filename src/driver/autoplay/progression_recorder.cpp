/*
 * Condenses a stream of samples into level milestones, spaced timeline points and the waits with
 * nothing affordable. Record handles each sample in time order and keeps the latest one, and
 * Finish uses that one to close an open wait and end the timeline. Finish has to run before the
 * results are read, or the tail of the run is missing.
 */
#include "driver/autoplay/progression_recorder.h"

#include <algorithm>
#include <cmath>

namespace convoy::driver::autoplay {

void ProgressionRecorder::Record(const ProgressSample& sample) {
    Reach(playerLevels_, sample.playerLevel, sample.seconds);
    Reach(vehicleLevels_, sample.vehicleLevel, sample.seconds);

    if (!sample.canAfford && !waiting_) {
        waiting_ = true;
        waitStart_ = sample.seconds;
    } else if (sample.canAfford && waiting_) {
        CloseStretch(sample.seconds);
    }

    // With 60-second steps, a sample at 130 sets the next point to (2 + 1) × 60 = 180; steps
    // skipped by a gap are not filled in.
    if (!started_ || sample.seconds >= nextTimeline_) {
        timeline_.push_back(PointOf(sample));
        // The next point falls on the next whole step, however far apart the samples come.
        nextTimeline_ =
            (std::floor(sample.seconds / settings_.timelineSeconds) + 1.0) * settings_.timelineSeconds;
    }
    started_ = true;
    last_ = sample;
}

void ProgressionRecorder::Finish() {
    // A second call does nothing. The started_ test also guarantees a timeline point for back()
    // below, since the first sample adds one.
    if (!started_ || finished_) return;
    finished_ = true;
    if (waiting_) CloseStretch(last_.seconds);
    // The strict comparison avoids a second point when the last sample already made one.
    if (timeline_.back().seconds < last_.seconds) timeline_.push_back(PointOf(last_));
}

// Going from level 3 to 6 adds 4, 5 and 6 with the same time, while an equal or lower level adds
// nothing, so the list stays ascending. The first sample adds its own level only.
void ProgressionRecorder::Reach(std::vector<Milestone>& milestones, int level, double seconds) {
    if (milestones.empty()) {
        milestones.push_back({level, seconds});
        return;
    }
    // Levels skipped between two samples were passed on the way, at the same moment.
    for (int next = milestones.back().level + 1; next <= level; ++next) milestones.push_back({next, seconds});
}

void ProgressionRecorder::CloseStretch(double end) {
    waiting_ = false;
    const double length = end - waitStart_;
    // The sum and the maximum take in every closed wait; the length limit below decides only what
    // is listed.
    unaffordableSeconds_ += length;
    longestStretch_ = std::max(longestStretch_, length);
    if (length >= settings_.shortestStretch) stretches_.push_back({waitStart_, length});
}

TimelinePoint ProgressionRecorder::PointOf(const ProgressSample& sample) const {
    return {sample.seconds,      sample.coins,        sample.income,   sample.playerLevel,
            sample.vehicleLevel, sample.wavesCleared, sample.wavesLost};
}

}  // namespace convoy::driver::autoplay
