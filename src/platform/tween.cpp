/*
 * Animates scene objects and plain floats from a pool of records. A Tween holds just a slot and a
 * generation, and its calls look the record up through find(), which rejects a handle whose tween
 * has ended. tick() hands live records to advance(), which uses up the delay, has begin() read the
 * start value, then eases and writes the result. The last play ends in finish(), which writes the
 * end value, releases the slot and only then runs the callback.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/frame_time.h"
#include "platform/scene_object.h"
#include "platform/tween_motion.h"

namespace convoy::platform {

// The handle.

bool Tween::isActive() const { return runner_ != nullptr && runner_->find(*this) != nullptr; }

Tween& Tween::setEase(Ease ease) {
    if (auto* record = runner_ == nullptr ? nullptr : runner_->find(*this)) record->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto* record = runner_ == nullptr ? nullptr : runner_->find(*this)) record->delay = seconds;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto* record = runner_ == nullptr ? nullptr : runner_->find(*this)) {
        // Any negative count becomes -1, for ever, and 0 becomes a single play, so later code only
        // has to tell negative from positive.
        record->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (auto* record = runner_ == nullptr ? nullptr : runner_->find(*this)) record->unscaled = unscaled;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto* record = runner_ == nullptr ? nullptr : runner_->find(*this))
        record->onComplete = std::move(callback);
    return *this;
}

void Tween::complete(bool withCallbacks) {
    if (runner_ != nullptr && runner_->find(*this) != nullptr) runner_->finish(slot_, withCallbacks);
}

void Tween::kill() {
    if (runner_ != nullptr && runner_->find(*this) != nullptr) runner_->release(slot_);
}

// The runner.

namespace {

// Plays count from 0: with Yoyo, plays 0 and 2 run forwards, 1 and 3 backwards.
bool Forward(LoopType type, int play) { return type == LoopType::Restart || play % 2 == 0; }

}  // namespace

Tween TweenRunner::add(Kind kind, SceneObject* target, Vector3 to, float duration) {
    // An object about to be destroyed gets an empty handle. find() returns null for it, which is
    // why the functions below test the record before filling it in.
    if (target != nullptr && target->isDestroyPending()) return {};
    std::uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Record& record = records_[index];
    // The generation must survive the reset. Back at 0, it could match an old handle to this slot,
    // which would then steer the new tween.
    const std::uint32_t generation = record.generation;
    record = Record{};
    record.generation = generation;
    record.kind = kind;
    record.target = target;
    record.to = to;
    record.duration = duration;
    record.alive = true;
    record.bornPass = pass_;
    // A fresh number for each tween, so two shakes running together do not share a seed.
    record.seed = ++serial_;
    ++active_;
    return {this, index, generation};
}

Tween TweenRunner::move(SceneObject& target, Vector3 to, float duration) {
    return add(Kind::Position, &target, to, duration);
}

Tween TweenRunner::moveLocal(SceneObject& target, Vector3 to, float duration) {
    return add(Kind::LocalPosition, &target, to, duration);
}

Tween TweenRunner::scale(SceneObject& target, Vector3 to, float duration) {
    return add(Kind::Scale, &target, to, duration);
}

Tween TweenRunner::punchPosition(SceneObject& target, Vector3 punch, float duration, int vibrato,
                                 float elasticity) {
    Tween tween = add(Kind::PunchPosition, &target, punch, duration);
    if (Record* record = find(tween)) {
        record->vibrato = vibrato;
        record->elasticity = elasticity;
    }
    return tween;
}

Tween TweenRunner::punchScale(SceneObject& target, Vector3 punch, float duration, int vibrato,
                              float elasticity) {
    // Borrowing the position punch and changing the kind afterwards works because the start value
    // is read only in begin(), which picks what to read by kind.
    Tween tween = punchPosition(target, punch, duration, vibrato, elasticity);
    if (Record* record = find(tween)) record->kind = Kind::PunchScale;
    return tween;
}

Tween TweenRunner::shakePosition(SceneObject& target, float duration, Vector3 strength, int vibrato,
                                 bool fadeOut) {
    Tween tween = add(Kind::Shake, &target, strength, duration);
    if (Record* record = find(tween)) {
        record->vibrato = vibrato;
        record->fadeOut = fadeOut;
    }
    return tween;
}

Tween TweenRunner::floatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                           float duration, SceneObject* owner) {
    // The float travels in x. Without an owner the tween has no target, so killTweensOf() and
    // completeTweensOf() cannot reach it; its handle and killAll() can.
    Tween tween = add(Kind::Float, owner, {to, 0.0f, 0.0f}, duration);
    if (Record* record = find(tween)) {
        record->getter = std::move(getter);
        record->setter = std::move(setter);
    }
    return tween;
}

TweenRunner::Record* TweenRunner::find(const Tween& tween) {
    if (tween.runner_ != this || tween.slot_ >= records_.size()) return nullptr;
    Record& record = records_[tween.slot_];
    // The alive test rejects a free slot, the generation test a slot that now belongs to a later
    // tween.
    return record.alive && record.generation == tween.generation_ ? &record : nullptr;
}

namespace {

Vector3 Read(const SceneObject& target, bool local, bool scale) {
    const Transform& transform = target.transform();
    if (scale) return transform.localScale();
    return local ? transform.localPosition() : transform.position();
}

}  // namespace

// Has to read the same property that write() sets for each kind: world position for moves and
// shakes, local position for local moves and position punches, local scale for the rest. A float
// without a getter starts from 0.
void TweenRunner::begin(Record& record) {
    record.started = true;
    switch (record.kind) {
        case Kind::Float:
            record.from = {record.getter ? record.getter() : 0.0f, 0.0f, 0.0f};
            break;
        case Kind::Position:
        case Kind::Shake:
            record.from = Read(*record.target, false, false);
            break;
        case Kind::LocalPosition:
        case Kind::PunchPosition:
            record.from = Read(*record.target, true, false);
            break;
        case Kind::Scale:
        case Kind::PunchScale:
            record.from = Read(*record.target, false, true);
            break;
    }
}

void TweenRunner::advance(std::uint32_t index, float dt) {
    Record& record = records_[index];
    if (record.delay > 0.0f) {
        record.delay -= dt;
        if (record.delay > 0.0f) return;
        // The part of the frame beyond the delay goes into the play: with 0.05 s of delay left and
        // a frame of 0.08 s, the tween starts 0.03 s in.
        dt = -record.delay;
        record.delay = 0.0f;
    }
    if (!record.started) begin(record);
    // Avoids dividing by zero below. Even an endless tween ends here when it has no duration.
    if (record.duration <= 0.0f) return finish(index, true);
    record.elapsed += dt;
    if (record.elapsed >= record.duration) {
        // Whole plays passed in one frame (a long frame or a short tween).
        int plays = static_cast<int>(std::floor(record.elapsed / record.duration));
        // Capped so that the last play is never counted as passed. With duration 0.2 and 3 loops,
        // 0.5 s elapsed gives 2 plays and leaves 0.1, halfway through the third. At 0.7 s, 3 plays
        // are cut to 2 and the 0.3 left is past the duration, so the tween finishes.
        if (record.loops >= 0) plays = std::min(plays, record.loops - 1 - record.loopsDone);
        record.loopsDone += plays;
        record.elapsed -= static_cast<float>(plays) * record.duration;
        if (record.loops >= 0 && record.elapsed >= record.duration) return finish(index, true);
    }
    const float t = record.elapsed / record.duration;
    const bool forward = Forward(record.loopType, record.loopsDone);
    // A backward play runs the same curve in reverse: a quarter of the way in, it evaluates the
    // ease at 0.75.
    const float eased = Evaluate(record.ease, forward ? t : 1.0f - t);
    Vector3 value{};
    switch (record.kind) {
        case Kind::Float:
        case Kind::Position:
        case Kind::LocalPosition:
        case Kind::Scale:
            value = Lerp(record.from, record.to, eased);
            break;
        case Kind::PunchPosition:
        case Kind::PunchScale:
            // For punches, to is an amount added to the start, not a destination.
            value = record.from + record.to * PunchWave(eased, record.vibrato, record.elasticity);
            break;
        case Kind::Shake: {
            // vibrato is a rate per second here: 10 over 0.25 s is 2.5, rounded to 3 moves. Very
            // short shakes still get one.
            const int points = std::max(1, static_cast<int>(std::lround(record.vibrato * record.duration)));
            const Vector3 offset = Scaled(ShakeOffset(record.seed, eased, points), record.to);
            // With fadeOut the strength shrinks along the eased progress and reaches zero at the
            // end.
            value = record.from + offset * (record.fadeOut ? 1.0f - eased : 1.0f);
            break;
        }
    }
    write(record, value);
}

// Shared by advance() for a natural end and by the calls that complete a tween early.
void TweenRunner::finish(std::uint32_t index, bool withCallbacks) {
    Record& record = records_[index];
    // A tween completed during its delay has no start value yet, and punches, shakes and some Yoyo
    // tweens end on it.
    if (!record.started) begin(record);
    Vector3 end = record.from;
    switch (record.kind) {
        case Kind::Float:
        case Kind::Position:
        case Kind::LocalPosition:
        case Kind::Scale: {
            // Two Yoyo loops end with play 1, which runs backwards, so the tween lands on its
            // start; three end on the target. Endless tweens take the forward end.
            const bool lastForward = record.loops < 0 || Forward(record.loopType, record.loops - 1);
            end = lastForward ? record.to : record.from;
            break;
        }
        case Kind::PunchPosition:
        case Kind::PunchScale:
        case Kind::Shake:
            break;
    }
    // Taken out first, because release() clears the record's callback.
    std::function<void()> callback = std::move(record.onComplete);
    write(record, end);
    release(index);
    // Last: the callback may start tweens that reuse this slot.
    if (withCallbacks && callback) callback();
}

// Float is the one kind that may have no target, so the other cases use it without a test.
void TweenRunner::write(const Record& record, Vector3 value) {
    switch (record.kind) {
        case Kind::Float:
            if (record.setter) record.setter(value.x);
            break;
        case Kind::Position:
        case Kind::Shake:
            record.target->transform().setPosition(value);
            break;
        case Kind::LocalPosition:
        case Kind::PunchPosition:
            record.target->transform().setLocalPosition(value);
            break;
        case Kind::Scale:
        case Kind::PunchScale:
            record.target->transform().setLocalScale(value);
            break;
    }
}

void TweenRunner::release(std::uint32_t index) {
    Record& record = records_[index];
    // Keeps a slot from entering freeSlots_ twice, and lets killAll() call this for free slots as
    // well.
    if (!record.alive) return;
    record.alive = false;
    // From here on, handles to the ended tween no longer match.
    ++record.generation;
    // Let go of captured state now, not when the slot is reused.
    record.getter = nullptr;
    record.setter = nullptr;
    record.onComplete = nullptr;
    record.target = nullptr;
    freeSlots_.push_back(index);
    --active_;
}

// Compares addresses only, so a float tween counts towards the object given as its owner.
bool TweenRunner::isTweening(const SceneObject& target) const {
    if (active_ == 0) return false;
    return std::any_of(records_.begin(), records_.end(),
                       [&target](const Record& record) { return record.alive && record.target == &target; });
}

void TweenRunner::killTweensOf(const SceneObject& target) {
    if (active_ == 0) return;
    for (std::uint32_t i = 0; i < records_.size(); ++i) {
        if (records_[i].alive && records_[i].target == &target) release(i);
    }
}

void TweenRunner::completeTweensOf(const SceneObject& target, bool withCallbacks) {
    if (active_ == 0) return;
    // The size is read on each turn, since a callback may add records during the loop.
    for (std::uint32_t i = 0; i < records_.size(); ++i) {
        if (records_[i].alive && records_[i].target == &target) finish(i, withCallbacks);
    }
}

void TweenRunner::killAll() {
    for (std::uint32_t i = 0; i < records_.size(); ++i) release(i);
}

void TweenRunner::tick() {
    // Raised before the loop. A tween added during pass 7 carries 7 and is skipped until pass 8;
    // one added between the two passes also carries 7 and takes its first step in pass 8.
    ++pass_;
    // By index: callbacks may add tweens (skipped until the next frame by their birth pass).
    for (std::uint32_t i = 0; i < records_.size(); ++i) {
        const Record& record = records_[i];
        if (!record.alive || record.bornPass == pass_) continue;
        advance(i, record.unscaled ? time_.unscaledDeltaTime() : time_.deltaTime());
    }
}

}  // namespace convoy::platform
