// The trigger side of the physics world: which colliders overlap which triggers, and the enter and exit
// reports that follow from it.
#include <algorithm>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/trigger_collider.h"
#include "platform/scene_object.h"

namespace convoy::platform {

void PhysicsWorld::remove(Collider2D& collider) {
    std::erase_if(slots_, [&collider](const Slot& slot) { return slot.collider == &collider; });
    // Nothing more is reported by a trigger that left, nor about a contact that was never announced.
    for (Report& report : reports_) {
        const bool byLeaver = report.trigger == &collider;
        const bool unannouncedEntry = report.change == Change::Enter && report.other == &collider;
        if (byLeaver || unannouncedEntry) report.change = Change::Dropped;
    }
    for (const Contact& contact : contacts_) {
        if (contact.other == &collider && contact.announced) {
            reports_.push_back({Change::Exit, contact.trigger, contact.other});
        }
    }
    std::erase_if(contacts_, [&collider](const Contact& contact) {
        return contact.trigger == &collider || contact.other == &collider;
    });
    // At once, while the collider that left is still whole (a destroyed one is freed soon after).
    deliverReports();
}

PhysicsWorld::Contact* PhysicsWorld::findContact(const Collider2D* trigger, const Collider2D* other) {
    const auto found = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& contact) {
        return contact.trigger == trigger && contact.other == other;
    });
    return found == contacts_.end() ? nullptr : &*found;
}

void PhysicsWorld::runContactPass() {
    syncTransforms();
    for (Contact& contact : contacts_) contact.touching = false;
    for (const Slot& trigger : slots_) {
        if (!trigger.trigger || trigger.object->isDestroyPending()) continue;
        for (const Slot& other : slots_) {
            if (other.object == trigger.object || other.object->isDestroyPending()) continue;
            if (!Overlaps(trigger.bounds, other.bounds) || !Overlaps(trigger.shape, other.shape)) continue;
            if (Contact* known = findContact(trigger.collider, other.collider)) {
                known->touching = true;
            } else {
                contacts_.push_back({trigger.collider, other.collider, true, false});
            }
        }
    }
    // Endings first, then beginnings, each in the order the contacts began.
    for (const Contact& contact : contacts_) {
        if (!contact.touching && contact.announced)
            reports_.push_back({Change::Exit, contact.trigger, contact.other});
    }
    std::erase_if(contacts_, [](const Contact& contact) { return !contact.touching; });
    for (const Contact& contact : contacts_) {
        if (!contact.announced) reports_.push_back({Change::Enter, contact.trigger, contact.other});
    }
    deliverReports();
}

void PhysicsWorld::deliverReports() {
    // A handler that makes colliders leave adds reports; the outermost delivery hands them on in turn.
    if (delivering_) return;
    struct Delivering {
        PhysicsWorld& world;
        explicit Delivering(PhysicsWorld& w) : world(w) { world.delivering_ = true; }
        ~Delivering() {
            world.delivering_ = false;
            world.reports_.clear();
        }
        Delivering(const Delivering&) = delete;
        Delivering& operator=(const Delivering&) = delete;
    } delivering(*this);

    for (std::size_t i = 0; i < reports_.size(); ++i) {
        const Report report = reports_[i];
        // A trigger being destroyed is out of play, like one that left; so is its whole scene on unload.
        if (report.change == Change::Dropped || report.trigger->sceneObject().isDestroyPending()) continue;
        if (report.change == Change::Enter) {
            Contact* contact = findContact(report.trigger, report.other);
            if (contact == nullptr || contact->announced) continue;
            // Destroyed by an earlier handler: the next pass ends the contact unannounced.
            if (report.other->sceneObject().isDestroyPending()) continue;
            contact->announced = true;
        }
        auto* relay = report.trigger->sceneObject().getComponent<TriggerCollider>();
        if (relay == nullptr) continue;
        if (report.change == Change::Enter) {
            relay->enterEvent().raise(*report.other);
        } else {
            relay->exitEvent().raise(*report.other);
        }
    }
}

}  // namespace convoy::platform
