#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A loaded scene: owns its game objects and keeps the order of its root objects.
class Scene : public Object {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene() override;

  int buildIndex() const { return buildIndex_; }
  const std::string& path() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }
  bool isLoaded() const { return isLoaded_; }
  void SetLoaded(bool v) { isLoaded_ = v; }

  const std::vector<Transform*>& roots() const { return roots_; }
  std::vector<Transform*>& mutableRoots() { return roots_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::size_t objectCount() const { return objects_.size(); }

  // Ownership of game objects; the engine and the transform call these.
  GameObject* Adopt(std::unique_ptr<GameObject> go);
  std::unique_ptr<GameObject> Release(GameObject* go);
  // Moves a game object and its descendants into another scene.
  static void MoveHierarchy(GameObject& go, Scene& from, Scene& to);

 private:
  int buildIndex_;
  std::string path_;
  bool isLoaded_ = true;
  std::vector<Transform*> roots_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
