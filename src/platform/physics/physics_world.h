#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/world_shape.h"
#include "platform/vector2.h"

namespace convoy::platform {

class Collider2D;
class Engine;
class Rigidbody2D;
class SceneObject;

// Which colliders a query may report. The default takes every collider in the world.
struct QueryFilter {
    std::string_view tag;     // empty: any tag; otherwise only colliders on objects with this tag
    bool hitTriggers = true;  // whether trigger colliders count

    static QueryFilter tagged(std::string_view tag) { return {tag}; }
};

// The first collider a box sweep touched.
struct CastHit {
    Collider2D* collider = nullptr;
    Vector2 point;          // where the two touch
    Vector2 normal;         // the collider's outward normal there, facing the sweep
    float distance = 0.0f;  // how far the box had travelled
    float fraction = 0.0f;  // distance / the sweep's length (0 for a sweep of no or unbounded length)
};

// The engine's 2D physics: the colliders currently in the world, exact queries over them and the trigger
// contacts. Kinematic only: nothing moves unless game code moves it.
//
// Colliders are kept in one array in the order they joined the world (a collider that left and came back
// counts from its return). That order breaks ties between equally near hits and is the order
// overlapCircle reports in. Nothing here allocates once the arrays have grown to the scene's size.
class PhysicsWorld {
  public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Sweeps a box of `size`, turned by `angleDegrees` about its centre, from `origin` along `direction`
    // over `distance` (negative counts as 0; may be infinite) and returns the first collider the filter
    // admits, touching included. A collider the box already overlaps is hit at distance 0; equally near
    // colliders go to the one that joined first.
    std::optional<CastHit> boxCast(Vector2 origin, Vector2 size, float angleDegrees, Vector2 direction,
                                   float distance, const QueryFilter& filter = {}) const;

    // Replaces `results` with every admitted collider overlapping (or touching) the circle, in join order;
    // returns how many.
    std::size_t overlapCircle(Vector2 centre, float radius, std::vector<Collider2D*>& results,
                              const QueryFilter& filter = {}) const;

    // Brings every collider up to its object's transform. The physics pass does this each frame; call it
    // after moving collider objects by their transforms when a query must see them in the same frame.
    void syncTransforms();

    std::size_t colliderCount() const { return slots_.size(); }

  private:
    friend class Collider2D;
    friend class Engine;
    friend class Rigidbody2D;

    struct Slot {
        WorldShape shape;
        Bounds bounds;
        Collider2D* collider;
        const SceneObject* object;
        bool trigger;
    };
    struct Contact {
        Collider2D* trigger;
        Collider2D* other;
        bool touching;   // seen in the current pass
        bool announced;  // its enter event was delivered
    };
    enum class Change : std::uint8_t { Enter, Exit, Dropped };
    struct Report {
        Change change;
        Collider2D* trigger;
        Collider2D* other;
    };

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void refresh(Collider2D& collider);
    // Every collider on the object or below it follows the object's transform now.
    void follow(const SceneObject& object);

    // Once a frame, at the engine's physics step: transforms, then contacts, then their reports.
    void runContactPass();

    bool admits(const Slot& slot, const QueryFilter& filter) const;
    Contact* findContact(const Collider2D* trigger, const Collider2D* other);
    void deliverReports();

    std::vector<Slot> slots_;
    std::vector<Contact> contacts_;
    std::vector<Report> reports_;
    bool delivering_ = false;
};

}  // namespace convoy::platform
