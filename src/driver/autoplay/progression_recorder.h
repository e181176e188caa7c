#pragma once

#include <vector>

namespace convoy::driver::autoplay {

// One look at the game during an autoplay run.
struct ProgressSample {
    double seconds = 0.0;  // game time since the run began
    double coins = 0.0;    // the balance as a plain number
    double income = 0.0;   // coins per second
    int playerLevel = 1;
    int vehicleLevel = 1;  // the highest vehicle level ever reached
    int wavesCleared = 0;  // running totals
    int wavesLost = 0;
    bool canAfford = true;  // the coins cover the buy button's price
};

// The first time a level was seen.
struct Milestone {
    int level = 0;
    double seconds = 0.0;
    friend bool operator==(const Milestone&, const Milestone&) = default;
};

// A stretch of time in which the buy button stayed out of reach.
struct Stretch {
    double start = 0.0;
    double length = 0.0;
    friend bool operator==(const Stretch&, const Stretch&) = default;
};

// The timeline at one sampling point.
struct TimelinePoint {
    double seconds = 0.0;
    double coins = 0.0;
    double income = 0.0;
    int playerLevel = 1;
    int vehicleLevel = 1;
    int wavesCleared = 0;
    int wavesLost = 0;
};

struct RecorderSettings {
    // One timeline point per this many seconds of play.
    double timelineSeconds = 60.0;
    // Shorter waits for the buy button are the ordinary rhythm of play and are only summed up.
    double shortestStretch = 60.0;
};

// Turns the run's samples into milestones, a timeline and the stretches with nothing affordable. What it
// keeps grows with the hours played, never with the frames, so a long run stays small.
class ProgressionRecorder {
  public:
    explicit ProgressionRecorder(RecorderSettings settings = {}) : settings_(settings) {}

    // Samples come in time order.
    void Record(const ProgressSample& sample);
    // Closes a stretch still open at the end of the run and takes the last timeline point.
    void Finish();

    // Levels reached, in order; the level the run began with counts as reached at its first sample.
    const std::vector<Milestone>& PlayerLevels() const { return playerLevels_; }
    const std::vector<Milestone>& VehicleLevels() const { return vehicleLevels_; }
    const std::vector<TimelinePoint>& Timeline() const { return timeline_; }
    const std::vector<Stretch>& Stretches() const { return stretches_; }

    // Every second spent unable to afford the buy button, short waits included.
    double UnaffordableSeconds() const { return unaffordableSeconds_; }
    double LongestStretch() const { return longestStretch_; }
    double Seconds() const { return last_.seconds; }
    int WavesCleared() const { return last_.wavesCleared; }
    int WavesLost() const { return last_.wavesLost; }
    const RecorderSettings& Settings() const { return settings_; }

  private:
    static void Reach(std::vector<Milestone>& milestones, int level, double seconds);
    void CloseStretch(double end);
    TimelinePoint PointOf(const ProgressSample& sample) const;

    RecorderSettings settings_;
    std::vector<Milestone> playerLevels_;
    std::vector<Milestone> vehicleLevels_;
    std::vector<TimelinePoint> timeline_;
    std::vector<Stretch> stretches_;
    ProgressSample last_;
    bool started_ = false;
    bool finished_ = false;
    bool waiting_ = false;  // inside a stretch
    double waitStart_ = 0.0;
    double nextTimeline_ = 0.0;
    double unaffordableSeconds_ = 0.0;
    double longestStretch_ = 0.0;
};

}  // namespace convoy::driver::autoplay
