#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// An object hierarchy kept as a model to copy: a file under data/templates/, loaded once and
// shared. Its objects are real but dormant (they sit under an inactive holder outside every
// scene, so nothing of them wakes or updates); Instantiate copies them into a scene.
//
// A component field can name a template in two ways:
//   engine::Ref<engine::Template> _rowTemplate;  // {"template": "templates/UpgradeRow.json"}
//   engine::Ref<Money> _moneyPrefab;             // same data; points at the template's Money
// and either is passed to Instantiate.
class Template final : public Asset {
 public:
  // The dormant root object of the hierarchy; its active flag is the one copies get.
  GameObject* root() const { return root_.get(); }
  // The data-relative path it was loaded from ("templates/Money.json").
  const std::string& path() const { return path_; }

  // The template at a data-relative path, loaded on first use; null (with an error logged)
  // when the file is missing or bad.
  static Template* Load(const std::string& path);

 private:
  friend class AssetDatabase;
  Ref<GameObject> root_;
  std::string path_;
};

}  // namespace engine
