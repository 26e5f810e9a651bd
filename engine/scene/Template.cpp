/*
 * Turns a DataError thrown during loading into a null result; any other exception passes through
 * to the caller.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataError.h"

namespace engine {

Template* Template::Load(const std::string& path) {
  try {
    return AssetDatabase::Get().LoadTemplate(path);
  } catch (const DataError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace engine
