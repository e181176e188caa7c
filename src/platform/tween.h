#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/easing.h"
#include "platform/vector3.h"

namespace convoy::platform {

class FrameTime;
class SceneObject;
class TweenRunner;

enum class LoopType {
    Restart,  // every play runs from the start value to the end value
    Yoyo      // plays alternate forwards and backwards
};

// Names one tween and shapes it right after creation (`tweens.move(obj, to, 0.2f).setEase(...)`).
// Safe to keep after the tween ended: every call then does nothing. Not to be used after its engine is gone.
class Tween {
  public:
    Tween() = default;

    bool isActive() const;
    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // Total plays, -1 for ever; the complete callback fires after the last one.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens keep running while the time scale is 0 (fades of a paused game).
    Tween& setUnscaled(bool unscaled = true);
    Tween& onComplete(std::function<void()> callback);

    // Jumps to the end state (of the last play; of the current forward play when looping for ever).
    void complete(bool withCallbacks = false);
    // Stops where it is; no callback.
    void kill();

  private:
    friend class TweenRunner;
    Tween(TweenRunner* runner, std::uint32_t slot, std::uint32_t generation)
        : runner_(runner), slot_(slot), generation_(generation) {}

    TweenRunner* runner_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Runs the tweens of one engine, once per frame after the late updates. A tween on a scene object dies
// with it (killed, no callback). Start values are read when a tween actually begins, after its delay.
class TweenRunner {
  public:
    explicit TweenRunner(const FrameTime& time) : time_(time) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    Tween move(SceneObject& target, Vector3 to, float duration);
    Tween moveLocal(SceneObject& target, Vector3 to, float duration);
    Tween scale(SceneObject& target, Vector3 to, float duration);
    // Swings out by `punch` and back `vibrato` times, settling on the start; elasticity 0 never swings
    // past the start, 1 swings as far back as out.
    Tween punchPosition(SceneObject& target, Vector3 punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    Tween punchScale(SceneObject& target, Vector3 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    // Jitters within `strength` per axis, `vibrato` moves per second, and ends on the start position.
    Tween shakePosition(SceneObject& target, float duration, Vector3 strength, int vibrato = 10,
                        bool fadeOut = true);
    // Any float (fill amount, opacity, volume). With an owner, the tween dies with that object.
    Tween floatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                  SceneObject* owner = nullptr);

    // Whether any tween of `target` still runs (or waits on its delay).
    bool isTweening(const SceneObject& target) const;
    void killTweensOf(const SceneObject& target);
    void completeTweensOf(const SceneObject& target, bool withCallbacks = false);
    void killAll();
    std::size_t activeCount() const { return active_; }

    void tick();

  private:
    friend class Tween;
    enum class Kind : std::uint8_t {
        Float,
        Position,
        LocalPosition,
        Scale,
        PunchPosition,
        PunchScale,
        Shake
    };
    struct Record {
        Kind kind = Kind::Float;
        SceneObject* target = nullptr;
        std::function<float()> getter;
        std::function<void(float)> setter;
        std::function<void()> onComplete;
        Vector3 from{};
        Vector3 to{};  // end value; the punch for punches, the strength for shakes
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        float elasticity = 1.0f;
        int vibrato = 10;
        int loops = 1;
        int loopsDone = 0;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool started = false;
        bool fadeOut = true;
        bool alive = false;
        std::uint32_t generation = 0;
        std::uint64_t bornPass = 0;
        std::uint64_t seed = 0;
    };

    Tween add(Kind kind, SceneObject* target, Vector3 to, float duration);
    Record* find(const Tween& tween);
    void advance(std::uint32_t index, float dt);
    void begin(Record& record);
    void finish(std::uint32_t index, bool withCallbacks);
    void release(std::uint32_t index);
    static void write(const Record& record, Vector3 value);

    const FrameTime& time_;
    std::deque<Record> records_;  // stays put as tweens are added from inside setters and callbacks
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t pass_ = 0;
    std::uint64_t serial_ = 0;
    std::size_t active_ = 0;
};

}  // namespace convoy::platform
