#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Json.h"

namespace engine {

class GameObject;
class Scene;

// Saves live objects in the scene and template formats of data/README.md, so that loading
// the result gives the same objects, components and field values. Objects that are referred
// to get ids; references to assets, templates and template objects are written by name and
// path. Template instances are written out in full (the copy, not the link). What can't be
// written (a reference to an object outside what is saved, a component whose type isn't
// registered) is left out and reported in `warnings`.
class SceneWriter {
 public:
  static Json SaveScene(const Scene& scene, std::vector<std::string>* warnings = nullptr);
  static Json SaveTemplate(const GameObject& root, std::vector<std::string>* warnings = nullptr);
  // Pretty-printed, with a final newline; false with the reason in `error` when it can't.
  static bool WriteFile(const std::filesystem::path& file, const Json& doc, std::string& error);
};

}  // namespace engine
