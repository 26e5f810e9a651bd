#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an object, component or asset: it reads as null once its target has been
// destroyed. It is the only way one object keeps hold of another across frames. T may also be
// an interface that the target implements.
//
// It never turns into a raw pointer by itself: get() says so where one is wanted for the
// moment, and a raw pointer taken that way is not kept past the current frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    life_.reset();
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      life_ = static_cast<const Object*>(target)->life();
    } else {
      // An interface: the object behind it must be an engine::Object.
      const Object* obj = dynamic_cast<const Object*>(target);
      if (obj)
        life_ = obj->life();
      else
        ptr_ = nullptr;
    }
  }

  // The object behind the reference, as an engine::Object (null when dead).
  Object* object() const {
    T* p = get();
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
    else
      return dynamic_cast<Object*>(p);
  }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
