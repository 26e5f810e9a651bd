#pragma once

#include <unordered_map>

namespace engine {

class GameObject;
class Object;
class Scene;
class Transform;

// Copies a hierarchy: objects, transforms (of the same transform type) and every registered
// component with its editor fields. References that point into the copied hierarchy are
// pointed at the copies; references to anything else keep their target. Runtime fields are
// not copied, so they start at their defaults.
//
// The copy's root is left inactive (activeSelf false) whatever the source says, so the caller
// decides when it wakes; children keep their own active flags.
class ObjectCloner {
 public:
  struct Result {
    GameObject* root = nullptr;
    std::unordered_map<const Object*, Object*> copies;  // source object -> its copy
  };
  // Under `parent` when given, else as a root of `scene`; the root keeps the source's local pose.
  static Result Clone(const GameObject& source, Transform* parent, Scene* scene);
};

}  // namespace engine
