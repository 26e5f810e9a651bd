#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every Ref to it; flips to dead when the object is destroyed.
struct ObjectLife {
  bool alive = true;
};

// Base of everything a Ref can point at: game objects, components and assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  std::int64_t GetInstanceID() const { return id_; }

  const std::shared_ptr<ObjectLife>& life() const { return life_; }

  // Destroys a game object (with its children), a component or a scene at the end of the
  // frame; until then it still reads as alive.
  static void Destroy(Object* obj);
  // Destroys it at the end of the frame in which `seconds` of scaled game time have passed
  // (at once, as above, for 0 or less). A paused game (time scale 0) holds it back.
  static void Destroy(Object* obj, float seconds);
  // Destroys it now. For loaders and teardown; game code uses Destroy.
  static void DestroyImmediate(Object* obj);
  bool IsAlive() const { return life_->alive; }

 protected:
  friend class AssetDatabase;
  friend class Engine;
  // Marks the object dead for every Ref; the owner deletes it afterwards.
  void MarkDestroyed() { life_->alive = false; }

  std::string name_;

 private:
  std::int64_t id_;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
