/*
 * Clones a game object hierarchy through ObjectCloner, places the copy and only then activates it.
 * The public overloads all end in Copy: templates pass their root object, while components have
 * their whole game object copied and then look up their counterpart. A null or dead original is
 * logged and gives an empty result.
 */
#include "engine/scene/Instantiate.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

ObjectCloner::Result Copy(const GameObject* original, std::optional<Pose> pose, Transform* parent) {
  if (!original || !original->IsAlive()) {
    Log::Error("The object you want to instantiate is null.");
    return {};
  }
  Engine* engine = Engine::Current();
  Scene* scene = parent ? parent->gameObject()->scene() : engine->activeScene();
  ObjectCloner::Result result = ObjectCloner::Clone(*original, parent, scene);
  Transform* t = result.root->transform();
  // The pose is set before activation, so Awake and OnEnable already see the final position.
  if (pose) {
    t->SetPosition(pose->position);
    t->SetRotation(pose->rotation);
  } else if (!parent) {
    // The world pose is copied because the original may sit under a parent the copy doesn't have,
    // and its local pose alone would lose that offset. With a parent and no pose, the transform
    // stays as the cloner left it.
    t->SetPosition(original->transform()->position());
    t->SetRotation(original->transform()->rotation());
  }
  // The batch has to be open before SetActive and closed after it, since activation is what wakes
  // the behaviours.
  engine->BeginAwakeBatch();
  result.root->SetActive(original->activeSelf());
  engine->EndAwakeBatch();
  return result;
}

Component* CopyComponent(const Component* original, std::optional<Pose> pose, Transform* parent) {
  // Tested here as well as in Copy, because original->gameObject() below is called on it first.
  if (!original || !original->IsAlive()) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  ObjectCloner::Result r = Copy(original->gameObject(), pose, parent);
  // The map leads from original objects to their copies; a failed Copy leaves it empty, so that
  // case ends in null too.
  auto it = r.copies.find(original);
  return it == r.copies.end() ? nullptr : dynamic_cast<Component*>(it->second);
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  return Copy(original, std::nullopt, parent).root;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return Copy(original, Pose{position, rotation}, parent).root;
}

GameObject* Instantiate(const Template* original, Transform* parent) {
  // A null template is passed on as a null object, which Copy reports.
  return Instantiate(original ? original->root() : nullptr, parent);
}

GameObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Instantiate(original ? original->root() : nullptr, position, rotation, parent);
}

namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent) {
  return CopyComponent(original, std::nullopt, parent);
}
Component* InstantiateComponent(const Component* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
  return CopyComponent(original, Pose{position, rotation}, parent);
}
}  // namespace detail

}  // namespace engine
