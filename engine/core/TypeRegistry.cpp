/*
 * Holds three maps: entries by name, names by C++ type, and loaders by file extension. Static
 * registrar objects fill them through the Register functions, and a lookup by type goes through
 * the name to the same entry. Pointers handed out stay valid as more types register, because
 * std::map doesn't move its nodes.
 */
#include "engine/core/TypeRegistry.h"

#include <map>
#include <typeindex>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
struct Registry {
  std::map<std::string, TypeRegistry::Entry> byName;
  std::map<std::type_index, std::string> nameByType;
  std::map<std::string, TypeRegistry::FileAssetLoader> fileLoaders;
};
// Built on first use, since registrars in other .cpp files run in no fixed order.
Registry& R() {
  static Registry r;
  return r;
}
void Add(TypeRegistry::Entry e) {
  auto& r = R();
  r.nameByType[std::type_index(*e.type)] = e.name;
  std::string name = e.name;
  // Registering a name again replaces its entry.
  r.byName[name] = std::move(e);
}
}  // namespace

// Fills only the component factory; the other two stay empty, so go by kind before calling one.
void TypeRegistry::RegisterComponent(std::string name, const std::type_info& type, ComponentFactory f) {
  Add({std::move(name), Kind::Component, &type, std::move(f), {}, {}});
}

void TypeRegistry::RegisterTransform(std::string name, const std::type_info& type, TransformFactory f) {
  Add({std::move(name), Kind::Transform, &type, {}, std::move(f), {}});
}

void TypeRegistry::RegisterAsset(std::string name, const std::type_info& type, AssetFactory f) {
  Add({std::move(name), Kind::Asset, &type, {}, {}, std::move(f)});
}

void TypeRegistry::RegisterFileAsset(std::string extension, FileAssetLoader loader) {
  R().fileLoaders[std::move(extension)] = std::move(loader);
}

const TypeRegistry::Entry* TypeRegistry::Find(const std::string& name) {
  auto& r = R();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

// Matches the exact type: a class derived from a registered one isn't found unless it is
// registered itself.
const TypeRegistry::Entry* TypeRegistry::Find(const std::type_info& type) {
  auto& r = R();
  auto it = r.nameByType.find(std::type_index(type));
  return it == r.nameByType.end() ? nullptr : Find(it->second);
}

std::string TypeRegistry::NameOf(const std::type_info& type) {
  const Entry* e = Find(type);
  return e ? e->name : std::string();
}

const TypeRegistry::FileAssetLoader* TypeRegistry::FindFileLoader(const std::string& extension) {
  auto& r = R();
  auto it = r.fileLoaders.find(extension);
  return it == r.fileLoaders.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::FileExtensions() {
  std::vector<std::string> out;
  for (auto& [ext, loader] : R().fileLoaders) out.push_back(ext);
  return out;
}

// Sorted by name, the map's own order.
std::vector<const TypeRegistry::Entry*> TypeRegistry::All() {
  std::vector<const Entry*> out;
  for (auto& [name, e] : R().byName) out.push_back(&e);
  return out;
}

}  // namespace engine
