/*
 * Answers box sweeps and circle overlaps from an array of slots, each holding a collider's outline
 * and bounds as last read. Adding, refreshing, following and syncing rewrite those copies, so a
 * query sees a transform change only after one of them has run. Queries reject by bounds first,
 * then by filter, and run the exact shape test last.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/box_sweep.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene_object.h"

namespace convoy::platform {

namespace {

// Room for a busy board and wave, so steady play never grows the arrays.
constexpr std::size_t kExpectedColliders = 256;

// An object counts as within itself, so following an object covers its own colliders as well as
// those below it.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    slots_.reserve(kExpectedColliders);
    contacts_.reserve(kExpectedColliders);
    reports_.reserve(kExpectedColliders);
}

void PhysicsWorld::add(Collider2D& collider) {
    const WorldShape shape = collider.worldShape();
    slots_.push_back({shape, BoundsOf(shape), &collider, &collider.sceneObject(), collider.isTrigger()});
}

void PhysicsWorld::refresh(Collider2D& collider) {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [&collider](const Slot& slot) { return slot.collider == &collider; });
    // A collider that is not in the world is left out; joining will read its current state.
    if (found == slots_.end()) return;
    found->shape = collider.worldShape();
    found->bounds = BoundsOf(found->shape);
    found->trigger = collider.isTrigger();
}

void PhysicsWorld::follow(const SceneObject& object) {
    for (Slot& slot : slots_) {
        if (!IsWithin(slot.object, object)) continue;
        slot.shape = slot.collider->worldShape();
        slot.bounds = BoundsOf(slot.shape);
    }
}

void PhysicsWorld::syncTransforms() {
    for (Slot& slot : slots_) {
        slot.shape = slot.collider->worldShape();
        slot.bounds = BoundsOf(slot.shape);
    }
}

bool PhysicsWorld::admits(const Slot& slot, const QueryFilter& filter) const {
    if (slot.trigger && !filter.hitTriggers) return false;
    // Destroying takes an object out of play at once, though its colliders leave only at the frame's end.
    if (slot.object->isDestroyPending()) return false;
    // An empty tag admits all tags.
    return filter.tag.empty() || slot.object->compareTag(filter.tag);
}

std::optional<CastHit> PhysicsWorld::boxCast(Vector2 origin, Vector2 size, float angleDegrees,
                                             Vector2 direction, float distance,
                                             const QueryFilter& filter) const {
    // The direction gives only the heading; its length does not scale the distance. With (3, 4)
    // and distance 10 the heading is (0.6, 0.8) and the reach stays 10. A zero direction turns the
    // sweep into an overlap test on the spot.
    const float length = direction.length();
    const Vector2 heading = length > 0.0f ? direction * (1.0f / length) : Vector2{};
    // Written so that NaN counts as no distance too.
    const float reach = length > 0.0f && distance > 0.0f ? distance : 0.0f;
    const WorldShape caster = WorldShape::box(origin, size, angleDegrees);
    const Bounds swept = SweptBounds(caster, heading, reach);

    std::optional<CastHit> best;
    for (const Slot& slot : slots_) {
        if (!Overlaps(swept, slot.bounds) || !admits(slot, filter)) continue;
        const auto contact = SweepBox(caster, heading, reach, slot.shape);
        // Strictly nearer hits replace the best, so on a tie the slot that joined first stays.
        if (!contact || (best && contact->distance >= best->distance)) continue;
        // A hit at 4 on a reach of 10 gives 0.4; the check avoids dividing by zero or infinity.
        const float fraction = reach > 0.0f && std::isfinite(reach) ? contact->distance / reach : 0.0f;
        best = CastHit{slot.collider, contact->point, contact->normal, contact->distance, fraction};
    }
    return best;
}

std::size_t PhysicsWorld::overlapCircle(Vector2 centre, float radius, std::vector<Collider2D*>& results,
                                        const QueryFilter& filter) const {
    // Clearing keeps the vector's capacity, so a caller that reuses it avoids new allocations.
    results.clear();
    const WorldShape circle = WorldShape::circle(centre, radius);
    const Bounds bounds = BoundsOf(circle);
    for (const Slot& slot : slots_) {
        if (Overlaps(bounds, slot.bounds) && admits(slot, filter) && Overlaps(slot.shape, circle)) {
            results.push_back(slot.collider);
        }
    }
    return results.size();
}

}  // namespace convoy::platform
