#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Asset.h"

namespace engine {

class Template;

// Assets by name, loaded on first use and shared (see AssetDatabase for names and files):
//   Sprite* s = engine::Resources::Load<engine::Sprite>("YellowToy");
// Keep what you load in a Ref<T>: UnloadUnusedAssets releases every asset no Ref points at.
class Resources {
 public:
  // Null, with an error logged, when there is no such asset or it can't be loaded.
  static Asset* Load(const std::string& name);
  // Null, with an error logged, also when the asset is of another type.
  template <class T>
  static T* Load(const std::string& name) {
    Asset* a = Load(name);
    if (!a) return nullptr;
    if (T* t = dynamic_cast<T*>(a)) return t;
    WrongType(name, typeid(T));
    return nullptr;
  }
  static Template* LoadTemplate(const std::string& path);
  // Releases the assets and templates nothing refers to; returns how many went.
  static int UnloadUnusedAssets();

 private:
  static void WrongType(const std::string& name, const std::type_info& wanted);
};

}  // namespace engine
