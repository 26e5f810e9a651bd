#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Json.h"

namespace engine {

class AssetDatabase;
class Component;
class GameObject;
class Object;
class Transform;

// Builds the objects of one scene or template document (the formats of data/README.md).
// Everything is built below `holder`, an inactive object outside the running scenes, so
// nothing wakes and nothing is seen before the whole file has been read. Works in two
// passes: first every object and component (so references may point forward), then every
// field. On a DataError everything it made is destroyed again before the error goes on.
class SceneLoader {
 public:
  // `file` is the data-relative path named in messages.
  SceneLoader(AssetDatabase& assets, std::string file);

  // A scene document {"objects": [...]}: its root objects in file order.
  std::vector<GameObject*> BuildScene(const Json& doc, Transform* holder);
  // A template document {"root": {...}}.
  GameObject* BuildTemplate(const Json& doc, Transform* holder);

  // Reads a data file as JSON; throws DataError naming `file` when it can't.
  static Json ReadJsonFile(const std::string& absolutePath, const std::string& file);

  // Deepest object nesting a file may have; deeper files are rejected rather than risk the
  // stack on a broken or hostile file.
  static constexpr int kMaxDepth = 64;
  // How far from its parent an object may be placed, and how far it may be scaled, either way.
  static constexpr float kMaxPosition = 100000.0f;
  static constexpr float kMaxScale = 10000.0f;

 private:
  struct Pending {
    Object* target;
    const Json* fields;
    std::string where;
  };
  GameObject* BuildObject(const Json& j, Transform* parent, const std::string& parentPath, int depth);
  GameObject* BuildInstance(const Json& j, Transform* parent, const std::string& path);
  // The keys every object and template instance may carry: active, layer, transform, id.
  void ReadObjectHeader(const Json& j, GameObject& go, const std::string& path, bool allowTransformType);
  void ReadTransform(const Json& j, GameObject& go, const std::string& path, bool allowType);
  void RegisterId(const Json& id, Object* target, const std::string& path);
  void ApplyPending();
  void DestroyMade();
  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;
  template <class F>
  void Guard(F&& build);

  friend class FileRefResolver;
  AssetDatabase& assets_;
  std::string file_;
  Transform* holder_ = nullptr;
  std::map<std::string, Object*> ids_;
  std::vector<Pending> pending_;
  std::vector<GameObject*> made_;
};

}  // namespace engine
