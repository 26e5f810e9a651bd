#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Asset;
class GameObject;
class Object;
class Template;

// The current engine's loaded assets and templates. Every asset is loaded once and shared by
// name; every template once by path. Game code reaches it through Resources and Template::Load;
// the scene loader and the data check call the throwing variants.
//
// Assets live under data/assets/. An asset's name is its path below that folder without the
// extension ("sprites/YellowToy"); when only one asset has a given file name, the bare file
// name works too ("YellowToy"). JSON files hold data assets ({"type": ..., "fields": ...});
// other files go to the loader registered for their extension (".png" for sprites).
class AssetDatabase final : public EngineSystem {
 public:
  explicit AssetDatabase(Engine& engine);
  ~AssetDatabase() override;

  // The database of the current engine.
  static AssetDatabase& Get();

  // Throw DataError when the asset or template can't be loaded.
  Asset* LoadAsset(const std::string& name);
  Template* LoadTemplate(const std::string& path);

  // The name data files use for a loaded asset; empty for assets made in code.
  std::string AssetName(const Asset* asset) const;
  // Where a dormant template object comes from: its template and its path below the root
  // ("" for the root itself).
  const Template* TemplateOf(const Object* obj, std::string* objectPath = nullptr) const;

  // Releases every asset and template that no Ref points at (from scene objects, components
  // or other assets). Returns how many were released.
  int UnloadUnused();

  // Every asset name under data/assets/, and the problems of the folder itself (two files
  // answering to one name).
  std::vector<std::string> AssetNames();
  std::vector<std::string> IndexProblems();

  std::size_t loadedAssetCount() const { return assets_.size(); }
  std::size_t loadedTemplateCount() const { return templates_.size(); }

 private:
  struct Indexed {
    std::filesystem::path file;
    std::string name;
  };
  void BuildIndex();
  const Indexed* Lookup(const std::string& name);
  std::unique_ptr<Asset> LoadAssetFile(const Indexed& entry);
  Transform* Holder();

  Engine& engine_;
  std::filesystem::path indexRoot_;
  bool indexed_ = false;
  std::map<std::string, Indexed> index_;        // full name -> file
  std::map<std::string, std::string> aliases_;  // file name -> full name, or "" when shared
  std::vector<std::string> indexProblems_;
  std::map<std::string, std::unique_ptr<Asset>> assets_;  // by file
  std::map<const Asset*, std::string> assetNames_;
  std::set<std::string> loadingAssets_;
  std::map<std::string, std::unique_ptr<Template>> templates_;  // by file
  std::set<std::string> loadingTemplates_;
  std::unique_ptr<Scene> templateScene_;
  GameObject* holder_ = nullptr;
};

}  // namespace engine
