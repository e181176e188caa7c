#pragma once

#include <memory>

namespace convoy::platform {

// Shared by a scene object and everyone who keeps a reference to it (or to one of its components): it
// turns false when the object is destroyed, so a kept reference reads as none instead of dangling.
struct Lifetime {
    bool alive = true;
};

template <class T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(T* target, std::shared_ptr<const Lifetime> life) : target_(target), life_(std::move(life)) {}

    T* get() const { return life_ != nullptr && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    // Identity of the referred object, alive or not: a destroyed instance still equals its own reference.
    bool refersTo(const T* other) const { return target_ == other && target_ != nullptr; }

  private:
    T* target_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
};

}  // namespace convoy::platform
