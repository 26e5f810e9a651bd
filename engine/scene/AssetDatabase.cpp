/*
 * Finds, loads, caches and releases the assets and templates of the data folder. LoadAsset turns a
 * name into an indexed file through Lookup, then returns the cached object or has LoadAssetFile
 * read it; references in its fields come back through AssetRefResolver, so loads nest. The loading
 * sets stop nested loads from recursing without end. The caches, keyed by normalised path, own
 * what was loaded, and callers get raw pointers. Templates are object trees kept under an inactive
 * holder in a scene of their own, and UnloadUnused drops entries that nothing outside them still
 * holds.
 */
#include "engine/scene/AssetDatabase.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/DataError.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/scene/JsonFieldWriter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {

// Different spellings of one path, such as a/./b.json and a/b.json, must give one key, or the same
// file would be loaded twice. This works on the text alone and doesn't follow links.
std::string Key(const std::filesystem::path& p) {
  return p.lexically_normal().generic_string();
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Data assets may point at other assets and at templates, never at scene objects.
class AssetRefResolver final : public RefResolver {
 public:
  explicit AssetRefResolver(AssetDatabase& db) : db_(db) {}
  Object* Resolve(const Json& v, const RefAccess& ref) override {
    if (v.is_object() && v.size() == 1) {
      if (auto a = v.find("asset"); a != v.end() && a->is_string())
        return Wrap([&] { return db_.LoadAsset(*a); }, *a);
      if (auto t = v.find("template"); t != v.end() && t->is_string()) {
        Template* tpl = Wrap([&] { return db_.LoadTemplate(*t); }, *t);
        // A reference typed as Template gets the template object itself; another type gets the
        // template's root.
        if (ref.Type() == typeid(Template)) return tpl;
        return tpl->root();
      }
    }
    throw DataError(
        "", "", "an asset's reference is {\"asset\": name} or {\"template\": path}, not " + DescribeJson(v));
  }

 private:
  // Runs a nested load and rethrows its DataError with the reference's name in front, so an error
  // several files deep reads as a chain. File and path stay empty for the outer load to fill in.
  template <class F>
  auto Wrap(F&& f, const std::string& what) -> decltype(f()) {
    try {
      return f();
    } catch (const DataError& e) {
      throw DataError("", "", "'" + what + "' can't be loaded (" + e.what() + ")");
    }
  }
  AssetDatabase& db_;
};

// Counts the references that point at a set of objects.
struct RefCounter final : RefEncoder {
  const std::set<const Object*>* targets = nullptr;
  long count = 0;
  // The returned JSON is of no interest, only the count. Each occurrence counts, so two fields
  // aimed at one object add 2.
  Json Encode(Object* target, const RefAccess&) override {
    if (targets->count(target)) ++count;
    return Json();
  }
};

void CollectTemplateObjects(GameObject* go, std::vector<Object*>& out) {
  out.push_back(go);
  for (auto& c : go->components()) out.push_back(c.get());
  for (Transform* t : go->transform()->children()) CollectTemplateObjects(t->gameObject(), out);
}

}  // namespace

AssetDatabase::AssetDatabase(Engine& engine) : engine_(engine) {}

// Template objects go before the assets their fields may refer to. The assets are all marked
// destroyed before the first is freed, so none is freed while another still looks alive.
AssetDatabase::~AssetDatabase() {
  templates_.clear();
  if (templateScene_) engine_.DestroyScene(templateScene_.get());
  templateScene_.reset();
  for (auto& [file, asset] : assets_) asset->MarkDestroyed();
  assets_.clear();
}

AssetDatabase& AssetDatabase::Get() {
  return Engine::Current()->System<AssetDatabase>();
}

Transform* AssetDatabase::Holder() {
  // Created on first use. The holder is inactive, which keeps the trees built below it inactive in
  // the hierarchy.
  if (!holder_) {
    templateScene_ = std::make_unique<Scene>("Templates", -1);
    holder_ = GameObject::Create("Templates", templateScene_.get());
    holder_->SetActive(false);
  }
  return holder_->transform();
}

void AssetDatabase::BuildIndex() {
  index_.clear();
  aliases_.clear();
  indexProblems_.clear();
  indexRoot_ = DataDirectory::Root();
  indexed_ = true;
  const auto dir = indexRoot_ / "assets";
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && it->path().filename().string().front() != '.') files.push_back(it->path());
  // Directory order is unspecified, so sorting settles which of two files with one name wins:
  // apple.json comes before apple.png.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    auto rel = std::filesystem::relative(f, dir, ec);
    // The folder stays and the extension goes: assets/food/apple.json is named food/apple, with
    // the alias apple.
    std::string name = (rel.parent_path() / rel.stem()).generic_string();
    auto [it, fresh] = index_.emplace(name, Indexed{f, name});
    if (!fresh) {
      indexProblems_.push_back("assets/" + rel.generic_string() + ": another file already names the asset '" +
                               name + "'");
      continue;
    }
    std::string stem = rel.stem().string();
    if (stem != name) {
      auto [a, newAlias] = aliases_.emplace(stem, name);
      // A shared stem is blanked, not erased: a third file can't claim it then, and LoadAsset can
      // tell an ambiguous name from a missing one.
      if (!newAlias) a->second.clear();
    }
  }
}

// Full names win over aliases. The result points into index_, so the next BuildIndex leaves it
// dangling.
const AssetDatabase::Indexed* AssetDatabase::Lookup(const std::string& name) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A miss rescans once: files may have been written since the last scan.
    if (!indexed_ || indexRoot_ != DataDirectory::Root() || attempt == 1) BuildIndex();
    if (auto it = index_.find(name); it != index_.end()) return &it->second;
    if (auto a = aliases_.find(name); a != aliases_.end() && !a->second.empty()) return &index_.at(a->second);
  }
  return nullptr;
}

std::vector<std::string> AssetDatabase::AssetNames() {
  BuildIndex();
  std::vector<std::string> out;
  for (auto& [name, e] : index_) out.push_back(name);
  return out;
}

std::vector<std::string> AssetDatabase::IndexProblems() {
  BuildIndex();
  return indexProblems_;
}

std::unique_ptr<Asset> AssetDatabase::LoadAssetFile(const Indexed& entry) {
  const std::string file = DataDirectory::Relative(entry.file);
  const std::string ext = Lower(entry.file.extension().string());
  // Other files go to the loader registered for their lower-cased extension. A null result becomes
  // a DataError, carrying the loader's message if it gave one.
  if (ext != ".json") {
    const TypeRegistry::FileAssetLoader* loader = TypeRegistry::FindFileLoader(ext);
    if (!loader) throw DataError(file, "", "no loader reads '" + ext + "' files");
    std::string error;
    std::unique_ptr<Asset> asset = (*loader)(entry.file, error);
    if (!asset) throw DataError(file, "", error.empty() ? "can't be read" : error);
    return asset;
  }
  Json doc = SceneLoader::ReadJsonFile(entry.file.string(), file);
  auto fail = [&](const std::string& path, const std::string& p) { throw DataError(file, path, p); };
  if (!doc.is_object())
    fail("", "an asset file holds {\"type\": ..., \"fields\": {...}}, not " + DescribeJson(doc));
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "type" && it.key() != "fields") fail("", "unknown key '" + it.key() + "'");
  auto type = doc.find("type");
  if (type == doc.end() || !type->is_string()) fail("", "an asset needs a \"type\" string");
  const std::string typeName = type->get<std::string>();
  const TypeRegistry::Entry* e = TypeRegistry::Find(typeName);
  if (!e) fail("type", "unknown asset type '" + typeName + "'");
  if (e->kind != TypeRegistry::Kind::Asset) fail("type", "'" + typeName + "' is not an asset type");
  std::unique_ptr<Asset> asset = e->asset();
  asset->SetName(entry.file.stem().string());
  if (auto f = doc.find("fields"); f != doc.end()) {
    // Cached while its fields are read, so assets that point at each other resolve.
    Asset* raw = asset.get();
    const std::string key = Key(entry.file);
    assets_[key] = std::move(asset);
    assetNames_[raw] = entry.name;
    try {
      AssetRefResolver resolver(*this);
      JsonFieldReader reader(&resolver);
      reader.ReadInto(*f, *raw);
    } catch (const DataError& err) {
      // The half-read asset must leave both maps, or a later load would find it in the cache.
      assetNames_.erase(raw);
      raw->MarkDestroyed();
      assets_.erase(key);
      throw err.WithOuterPath("[" + typeName + "]").WithFile(file);
    }
    // Ownership goes back to the caller, which caches the asset again only after it has passed
    // Validate.
    asset = std::move(assets_[key]);
    assets_.erase(key);
    assetNames_.erase(raw);
  }
  // Fields that read well one by one may still not make a usable asset together.
  if (std::string problem = asset->Validate(); !problem.empty()) fail("[" + typeName + "]", problem);
  return asset;
}

Asset* AssetDatabase::LoadAsset(const std::string& name) {
  const Indexed* entry = Lookup(name);
  if (!entry) {
    if (aliases_.count(name))
      throw DataError("", "", "more than one asset is named '" + name + "'; give its folder too");
    throw DataError("", "",
                    "no asset named '" + name + "' under " +
                        DataDirectory::Relative(DataDirectory::Root() / "assets") + "/");
  }
  const std::string key = Key(entry->file);
  if (auto it = assets_.find(key); it != assets_.end()) return it->second.get();
  // The cache was tried first, so a JSON asset whose fields lead back to itself gets the half-read
  // object. What is refused here is a cycle met before the asset is cached.
  if (!loadingAssets_.insert(key).second) throw DataError("", "", "asset '" + name + "' depends on itself");
  // A nested load may rescan and clear index_, so work from a copy of the entry.
  const Indexed copy = *entry;
  std::unique_ptr<Asset> asset;
  try {
    asset = LoadAssetFile(copy);
  } catch (...) {
    // Forget the key on failure too, or the next attempt would be reported as a cycle.
    loadingAssets_.erase(key);
    throw;
  }
  loadingAssets_.erase(key);
  Asset* raw = asset.get();
  if (raw->name().empty()) raw->SetName(copy.file.stem().string());
  assetNames_[raw] = copy.name;
  assets_[key] = std::move(asset);
  return raw;
}

Template* AssetDatabase::LoadTemplate(const std::string& path) {
  // Data names its templates below data/; a path out of it would load whatever file it names.
  const std::filesystem::path asGiven(path);
  // Normalising first exposes a climb in the middle: shop/../../x.json becomes ../x.json and is
  // refused, while shop/../x.json becomes x.json and passes.
  const std::filesystem::path normal = asGiven.lexically_normal();
  if (path.empty() || asGiven.is_absolute() || asGiven.has_root_name() || normal.begin()->string() == "..")
    throw DataError("", "",
                    "a template path is relative to the data folder and stays inside it, not '" + path + "'");
  const auto abs = DataDirectory::Resolve(path);
  const std::string key = Key(abs);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
  const std::string file = DataDirectory::Relative(abs);
  // A template is cached only once fully built, so finding its key already in this set means that
  // something inside it leads back to it.
  if (!loadingTemplates_.insert(key).second) throw DataError(file, "", "the template contains itself");
  GameObject* root = nullptr;
  try {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(abs, ec)) throw DataError(file, "", "no such template file");
    Json doc = SceneLoader::ReadJsonFile(abs.string(), file);
    SceneLoader loader(*this, file);
    root = loader.BuildTemplate(doc, Holder());
  } catch (...) {
    loadingTemplates_.erase(key);
    throw;
  }
  loadingTemplates_.erase(key);
  auto tpl = std::make_unique<Template>();
  tpl->root_ = root;
  tpl->path_ = file;
  tpl->SetName(abs.stem().string());
  Template* raw = tpl.get();
  templates_[key] = std::move(tpl);
  return raw;
}

std::string AssetDatabase::AssetName(const Asset* asset) const {
  auto it = assetNames_.find(asset);
  return it == assetNames_.end() ? std::string() : it->second;
}

// Climbs from the object, or from a component's owner, until the parent is the holder; that
// ancestor is the template's root. Names are gathered bottom up and joined in reverse without the
// root's: for Box under Row under the root Shelf the path is Row/Box, and for Shelf it is empty.
// When the result is null, objectPath is left untouched.
const Template* AssetDatabase::TemplateOf(const Object* obj, std::string* objectPath) const {
  const GameObject* go = dynamic_cast<const GameObject*>(obj);
  if (!go)
    if (auto* c = dynamic_cast<const Component*>(obj)) go = c->gameObject();
  if (!go || !holder_) return nullptr;
  std::vector<std::string> names;
  for (Transform* t = go->transform(); t; t = t->parent()) {
    Transform* parent = t->parent();
    if (parent == holder_->transform()) {
      for (auto& [key, tpl] : templates_) {
        if (tpl->root() != t->gameObject()) continue;
        if (objectPath) {
          objectPath->clear();
          for (auto it = names.rbegin(); it != names.rend(); ++it)
            *objectPath += (objectPath->empty() ? "" : "/") + *it;
        }
        return tpl.get();
      }
      return nullptr;
    }
    names.push_back(t->gameObject()->name());
  }
  return nullptr;
}

// Repeats until a pass frees nothing, since dropping one entry may release the last reference to
// another: an asset used only by a template goes in the pass after the template. Returns the
// number of assets and templates released.
int AssetDatabase::UnloadUnused() {
  int released = 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (auto it = assets_.begin(); it != assets_.end();) {
      // Only the asset itself holds its life: no Ref points at it.
      if (it->second->life().use_count() == 1 && !loadingAssets_.count(it->first)) {
        assetNames_.erase(it->second.get());
        it->second->MarkDestroyed();
        it = assets_.erase(it);
        ++released;
        changed = true;
      } else {
        ++it;
      }
    }
    for (auto it = templates_.begin(); it != templates_.end();) {
      Template& tpl = *it->second;
      std::vector<Object*> objects;
      if (GameObject* root = tpl.root()) CollectTemplateObjects(root, objects);
      std::set<const Object*> own(objects.begin(), objects.end());
      long holders = 0;
      // Leaves out each object's own handle; the steps below take off the references that don't
      // come from outside. A root held by its template and by one child component has a use count
      // of 3, so 2 here, then 1 less for the child and 1 less for the template: 0, and it can go.
      for (Object* o : objects) holders += o->life().use_count() - 1;
      // References inside the template keep nothing alive.
      RefCounter counter;
      counter.targets = &own;
      for (Object* o : objects)
        if (auto* c = dynamic_cast<Component*>(o)) JsonFieldWriter(&counter).WriteFrom(*c);
      holders -= counter.count;
      if (tpl.root()) holders -= 1;  // the template's own handle on its root
      if (tpl.life().use_count() == 1 && holders <= 0) {
        if (GameObject* root = tpl.root()) Object::DestroyImmediate(root);
        tpl.MarkDestroyed();
        it = templates_.erase(it);
        ++released;
        changed = true;
      } else {
        ++it;
      }
    }
  }
  return released;
}

}  // namespace engine
