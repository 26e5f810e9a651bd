/*
 * Gives game code access to the shared AssetDatabase and to templates, turning a DataError from an
 * asset load into a log entry and a null result.
 */
#include "engine/scene/Resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataError.h"
#include "engine/scene/Template.h"

namespace engine {

Asset* Resources::Load(const std::string& name) {
  try {
    return AssetDatabase::Get().LoadAsset(name);
  } catch (const DataError& e) {
    Log::Error(std::string("Resources.Load: ") + e.what());
    return nullptr;
  }
}

Template* Resources::LoadTemplate(const std::string& path) {
  return Template::Load(path);
}

int Resources::UnloadUnusedAssets() {
  return AssetDatabase::Get().UnloadUnused();
}

// Prefers the registered type name and falls back to the demangled C++ name.
void Resources::WrongType(const std::string& name, const std::type_info& wanted) {
  std::string type = TypeRegistry::NameOf(wanted);
  if (type.empty()) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(wanted.name(), nullptr, nullptr, &status),
                                             std::free);
    type = (status == 0 && d) ? d.get() : wanted.name();
  }
  Log::Error("Resources.Load: the asset '" + name + "' is not a " + type);
}

}  // namespace engine
