/*
 * Builds live objects from parsed scene and template data in two passes. BuildScene and
 * BuildTemplate work under Guard, where BuildObject and BuildInstance create the hierarchy,
 * register ids in ids_ and queue each "fields" block in pending_. ApplyPending then reads the
 * queued blocks through a FileRefResolver; by then the ids of the whole file are known, so a
 * reference may name a later object. The queue points into the JSON document, which must stay
 * alive until the build returns. When a step fails, the objects recorded in made_ are destroyed
 * and a DataError goes to the caller.
 */
#include "engine/scene/SceneLoader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataError.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {

// The prefix keeps number and string ids apart: 3 becomes "n:3" and "3" becomes "s:3", so both can
// occur in one file. An empty result means the value can't be an id, such as 1.5 or null; it can't
// clash with an empty string id, whose key is "s:".
std::string IdKey(const Json& id) {
  if (id.is_string()) return "s:" + id.get<std::string>();
  std::int64_t n = 0;
  if (id.is_number_integer())
    n = id.get<std::int64_t>();
  else
    return {};
  return "n:" + std::to_string(n);
}

std::string IdText(const Json& id) {
  return id.is_string() ? "'" + id.get<std::string>() + "'" : id.dump();
}

void CheckKeys(const Json& j, std::initializer_list<const char*> allowed,
               const std::function<void(const std::string&)>& fail) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || it.key() == a;
    if (!ok) fail("unknown key '" + it.key() + "'");
  }
}

// The part of another file's error worth repeating inside this file's message.
std::string Inner(const DataError& e) {
  if (!e.file().empty()) return e.what();
  return e.path().empty() ? e.problem() : e.path() + ": " + e.problem();
}

GameObject* FindBelow(GameObject* go, const std::string& path) {
  if (path.empty()) return go;
  Transform* t = go->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

}  // namespace

// Resolves the references of one file: ids within it, assets by name, templates by path.
class FileRefResolver final : public RefResolver {
 public:
  explicit FileRefResolver(SceneLoader& loader) : loader_(loader) {}

  Object* Resolve(const Json& v, const RefAccess& ref) override {
    if (!v.is_object())
      throw DataError(
          "", "",
          "expected a reference ({\"ref\": id}, {\"asset\": name} or {\"template\": path}), got " +
              DescribeJson(v));
    std::string subPath;
    if (auto p = v.find("path"); p != v.end()) {
      if (!p->is_string()) throw DataError("", "", "the reference's \"path\" must be a string");
      subPath = p->get<std::string>();
    }
    // Exactly one key may stand beside the optional "path". {"ref": 3, "path": "Arm"} has 2 keys
    // and 1 + 1 are expected, so it passes; {"ref": 3, "asset": "Pop"} has 2 where 1 is expected
    // and falls through to the error below, as does an asset with a path.
    if (v.size() == 1 + (v.contains("path") ? 1u : 0u)) {
      if (auto r = v.find("ref"); r != v.end()) return ById(*r, subPath);
      if (auto a = v.find("asset"); a != v.end() && !v.contains("path")) return ByAsset(*a);
      if (auto t = v.find("template"); t != v.end()) return ByTemplate(*t, subPath, ref);
    }
    throw DataError("", "",
                    "expected a reference ({\"ref\": id}, {\"asset\": name} or {\"template\": path})");
  }

 private:
  Object* ById(const Json& id, const std::string& subPath) {
    std::string key = IdKey(id);
    auto it = key.empty() ? loader_.ids_.end() : loader_.ids_.find(key);
    if (it == loader_.ids_.end())
      throw DataError("", "",
                      "dangling reference: no object with id " +
                          (key.empty() ? DescribeJson(id) : IdText(id)) + " in this file");
    if (subPath.empty()) return it->second;
    // An id can belong to a component as well as to an object; a path then starts from the object
    // that carries the component. The result is the game object found, from which
    // JsonFieldReader::AssignRef can pick the part a field wants.
    GameObject* go = dynamic_cast<GameObject*>(it->second);
    if (!go)
      if (auto* c = dynamic_cast<Component*>(it->second)) go = c->gameObject();
    GameObject* below = go ? FindBelow(go, subPath) : nullptr;
    if (!below)
      throw DataError("", "", "dangling reference: no object '" + subPath + "' below id " + IdText(id));
    return below;
  }

  Object* ByAsset(const Json& name) {
    if (!name.is_string()) throw DataError("", "", "an asset reference names the asset with a string");
    try {
      return loader_.assets_.LoadAsset(name.get<std::string>());
    } catch (const DataError& e) {
      // An error with no file goes on unchanged. One that names a file is folded into the problem
      // text, leaving file and path empty for the callers to fill with the place of the reference.
      if (e.file().empty()) throw;
      throw DataError("", "", "asset '" + name.get<std::string>() + "' can't be loaded (" + Inner(e) + ")");
    }
  }

  Object* ByTemplate(const Json& path, const std::string& subPath, const RefAccess& ref) {
    if (!path.is_string())
      throw DataError("", "", "a template reference names the template's path with a string");
    Template* t = nullptr;
    try {
      t = loader_.assets_.LoadTemplate(path.get<std::string>());
    } catch (const DataError& e) {
      throw DataError("", "",
                      "template '" + path.get<std::string>() + "' can't be loaded (" + Inner(e) + ")");
    }
    // A field of type Template gets the template itself; other fields, or any reference with a
    // path, get a game object from the template's hierarchy. These are the template's own objects,
    // not copies.
    if (ref.Type() == typeid(Template) && subPath.empty()) return t;
    GameObject* go = t->root() ? FindBelow(t->root(), subPath) : nullptr;
    if (!go)
      throw DataError("", "",
                      "dangling reference: no object '" + subPath + "' in template '" + t->path() + "'");
    return go;
  }

  SceneLoader& loader_;
};

SceneLoader::SceneLoader(AssetDatabase& assets, std::string file) : assets_(assets), file_(std::move(file)) {}

Json SceneLoader::ReadJsonFile(const std::string& absolutePath, const std::string& file) {
  std::ifstream in(absolutePath, std::ios::binary);
  if (!in) throw DataError(file, "", "can't read the file");
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseDataJson(ss.str(), file);
}

// Doesn't return. The checks in this class rely on that and use a value straight after testing it,
// without an else.
void SceneLoader::Fail(const std::string& path, const std::string& problem) const {
  throw DataError(file_, path, problem);
}

void SceneLoader::DestroyMade() {
  for (auto it = made_.rbegin(); it != made_.rend(); ++it)
    if ((*it)->IsAlive()) Object::DestroyImmediate(*it);
  made_.clear();
}

// Runs build and then the queued fields, so an error in either undoes the objects made. A
// DataError keeps its path and gains the file name; other standard exceptions have only their text
// to pass on.
template <class F>
void SceneLoader::Guard(F&& build) {
  try {
    build();
    ApplyPending();
  } catch (const DataError& e) {
    DestroyMade();
    throw e.WithFile(file_);
  } catch (const std::exception& e) {
    // Anything else a component's field code throws still leaves nothing behind.
    DestroyMade();
    throw DataError(file_, "", e.what());
  }
}

std::vector<GameObject*> SceneLoader::BuildScene(const Json& doc, Transform* holder) {
  // Set before any object is built, because BuildObject and BuildInstance compare their parent
  // with it to tell which objects belong in made_.
  holder_ = holder;
  std::vector<GameObject*> roots;
  Guard([&] {
    if (!doc.is_object())
      Fail("", "a scene file holds an object {\"objects\": [...]}, not " + DescribeJson(doc));
    CheckKeys(doc, {"objects"}, [&](const std::string& p) { Fail("", p); });
    auto it = doc.find("objects");
    if (it == doc.end()) return;
    if (!it->is_array()) Fail("objects", "expected a list of objects, got " + DescribeJson(*it));
    for (const Json& o : *it) roots.push_back(BuildObject(o, holder, "", 0));
  });
  return roots;
}

GameObject* SceneLoader::BuildTemplate(const Json& doc, Transform* holder) {
  holder_ = holder;
  GameObject* root = nullptr;
  Guard([&] {
    if (!doc.is_object() || !doc.contains("root"))
      Fail("", "a template file holds an object {\"root\": {...}}");
    CheckKeys(doc, {"root"}, [&](const std::string& p) { Fail("", p); });
    root = BuildObject(doc["root"], holder, "", 0);
  });
  return root;
}

// Objects and components share one id space, so a component can't reuse the id of an object.
// emplace leaves an existing entry alone and reports that in second, which is how a duplicate
// shows.
void SceneLoader::RegisterId(const Json& id, Object* target, const std::string& path) {
  std::string key = IdKey(id);
  if (key.empty()) Fail(path, "an id is a whole number or a string, not " + DescribeJson(id));
  if (!ids_.emplace(key, target).second) Fail(path, "id " + IdText(id) + " is used twice in this file");
}

// allowType is false for template instances, whose transform type comes from the template: there
// "type" and "fields" count as unknown keys. Pose keys that are missing leave that part of the
// pose as it is.
void SceneLoader::ReadTransform(const Json& j, GameObject& go, const std::string& path, bool allowType) {
  std::string where = path + " transform";
  auto fail = [&](const std::string& p) { Fail(where, p); };
  if (!j.is_object()) fail("expected an object, got " + DescribeJson(j));
  if (allowType)
    CheckKeys(j, {"type", "position", "rotation", "scale", "fields"}, fail);
  else
    CheckKeys(j, {"position", "rotation", "scale"}, fail);
  if (auto t = j.find("type"); t != j.end()) {
    if (!t->is_string()) fail("\"type\" must be a string");
    const std::string type = t->get<std::string>();
    const TypeRegistry::Entry* e = TypeRegistry::Find(type);
    if (!e) fail("unknown transform type '" + type + "'");
    if (e->kind != TypeRegistry::Kind::Transform) fail("'" + type + "' is not a transform type");
    if (typeid(*go.transform()) != *e->type) go.ReplaceTransformInstance(e->transform());
  }
  // Anything placed or scaled past these is a typo or a hostile file, and would have the
  // navigation bake and the physics work over a world of that size.
  auto bounded = [&](const Json& v, const char* what, float limit) {
    Vector3 p = JsonFieldReader::ToVector3(v, fail);
    // The test is a negated <= so that NaN, which fails every such comparison, is refused along
    // with infinity.
    for (float part : {p.x, p.y, p.z})
      if (!(std::fabs(part) <= limit))
        fail(std::string(what) + " " + v.dump() + " is out of range: each part stays within " +
             std::to_string(static_cast<int>(limit)) + " either way");
    return p;
  };
  // Fetched after the type switch, which may have replaced the transform; the pose and the pending
  // entry have to go to the instance that stays.
  Transform* tr = go.transform();
  if (auto p = j.find("position"); p != j.end()) tr->SetLocalPosition(bounded(*p, "position", kMaxPosition));
  if (auto r = j.find("rotation"); r != j.end())
    tr->SetLocalRotation(JsonFieldReader::ToQuaternion(*r, fail));
  if (auto s = j.find("scale"); s != j.end()) tr->SetLocalScale(bounded(*s, "scale", kMaxScale));
  if (auto f = j.find("fields"); f != j.end()) pending_.push_back({tr, &*f, where});
}

// Shared by plain objects and template instances. Keys that are absent change nothing, so an
// instance keeps the template's layer, pose and active flag unless the data sets them.
void SceneLoader::ReadObjectHeader(const Json& j, GameObject& go, const std::string& path,
                                   bool allowTransformType) {
  auto fail = [&](const std::string& p) { Fail(path, p); };
  if (auto a = j.find("active"); a != j.end()) {
    if (!a->is_boolean()) fail("\"active\" must be true or false");
    go.SetActive(a->get<bool>());
  }
  if (auto l = j.find("layer"); l != j.end()) {
    // The kind is tested first so that get runs on integers only, and the range is tested in 64
    // bits before narrowing: 4294967296 would otherwise turn into layer 0.
    if (!l->is_number_integer() || l->get<std::int64_t>() < 0 || l->get<std::int64_t>() > 31)
      fail("\"layer\" must be a whole number from 0 to 31, not " + DescribeJson(*l));
    go.SetLayer(static_cast<int>(l->get<std::int64_t>()));
  }
  if (auto t = j.find("transform"); t != j.end()) ReadTransform(*t, go, path, allowTransformType);
  if (auto id = j.find("id"); id != j.end()) RegisterId(*id, &go, path);
}

GameObject* SceneLoader::BuildObject(const Json& j, Transform* parent, const std::string& parentPath,
                                     int depth) {
  if (!j.is_object()) Fail(parentPath, "expected an object, got " + DescribeJson(j));
  std::string name = "GameObject";
  if (auto n = j.find("name"); n != j.end()) {
    if (!n->is_string()) Fail(parentPath, "an object's \"name\" must be a string");
    name = n->get<std::string>();
  }
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  // Roots have depth 0, so kMaxDepth levels are accepted. The limit bounds the recursion through
  // children, which takes a stack frame per level.
  if (depth >= kMaxDepth) Fail(path, "objects are nested too deeply");
  if (j.contains("template")) return BuildInstance(j, parent, path);

  auto fail = [&](const std::string& p) { Fail(path, p); };
  CheckKeys(j, {"id", "name", "layer", "active", "transform", "components", "children"}, fail);

  GameObject* go = GameObject::Create(name, parent);
  // Only objects directly under the holder are recorded, since those below them are part of their
  // hierarchy. It happens right after creation so that a failure in the lines that follow can
  // still clean up.
  if (parent == holder_) made_.push_back(go);
  ReadObjectHeader(j, *go, path, true);

  if (auto cs = j.find("components"); cs != j.end()) {
    if (!cs->is_array()) fail("\"components\" must be a list");
    for (std::size_t i = 0; i < cs->size(); ++i) {
      const Json& c = (*cs)[i];
      std::string where = path + " components[" + std::to_string(i) + "]";
      auto cfail = [&](const std::string& p) { Fail(where, p); };
      if (!c.is_object()) cfail("expected an object, got " + DescribeJson(c));
      CheckKeys(c, {"type", "id", "fields"}, cfail);
      auto type = c.find("type");
      if (type == c.end() || !type->is_string()) cfail("a component needs a \"type\" string");
      const std::string typeName = type->get<std::string>();
      where = path + " [" + typeName + "]";
      const TypeRegistry::Entry* e = TypeRegistry::Find(typeName);
      if (!e) Fail(where, "unknown component type '" + typeName + "'");
      if (e->kind != TypeRegistry::Kind::Component) Fail(where, "'" + typeName + "' is not a component type");
      Component* comp = go->AddComponentInstance(e->component());
      if (!comp) Fail(where, "can't add this component");
      if (auto id = c.find("id"); id != c.end()) RegisterId(*id, comp, where);
      if (auto f = c.find("fields"); f != c.end()) pending_.push_back({comp, &*f, where});
    }
  }
  if (auto ch = j.find("children"); ch != j.end()) {
    if (!ch->is_array()) fail("\"children\" must be a list");
    for (const Json& child : *ch) BuildObject(child, go->transform(), path, depth + 1);
  }
  return go;
}

// Copies a loaded template under parent, then lays the instance's own data over the copy. Later
// steps win: first the template's values, then name, layer, active and transform, and last the
// override fields, which wait in pending_ like other fields.
GameObject* SceneLoader::BuildInstance(const Json& j, Transform* parent, const std::string& path) {
  auto fail = [&](const std::string& p) { Fail(path, p); };
  CheckKeys(j, {"template", "id", "name", "layer", "active", "transform", "overrides"}, fail);
  const Json& tp = j["template"];
  if (!tp.is_string()) fail("\"template\" must be a data path string");
  Template* tpl = nullptr;
  try {
    tpl = assets_.LoadTemplate(tp.get<std::string>());
  } catch (const DataError& e) {
    fail("template '" + tp.get<std::string>() + "' can't be loaded (" + Inner(e) + ")");
  }
  if (!tpl->root()) fail("template '" + tp.get<std::string>() + "' has no objects");

  ObjectCloner::Result copy = ObjectCloner::Clone(*tpl->root(), parent, nullptr);
  GameObject* go = copy.root;
  if (parent == holder_) made_.push_back(go);
  // The holder is inactive, so the copy may take its own flag at once.
  go->SetActive(tpl->root()->activeSelf());

  if (auto n = j.find("name"); n != j.end()) go->SetName(n->get<std::string>());
  ReadObjectHeader(j, *go, path, false);

  if (auto ov = j.find("overrides"); ov != j.end()) {
    if (!ov->is_array()) fail("\"overrides\" must be a list");
    for (std::size_t i = 0; i < ov->size(); ++i) {
      const Json& o = (*ov)[i];
      std::string where = path + " overrides[" + std::to_string(i) + "]";
      auto ofail = [&](const std::string& p) { Fail(where, p); };
      if (!o.is_object()) ofail("expected an object, got " + DescribeJson(o));
      CheckKeys(o, {"path", "component", "index", "active", "fields"}, ofail);
      std::string sub;
      if (auto p = o.find("path"); p != o.end()) {
        if (!p->is_string()) ofail("\"path\" must be a string");
        sub = p->get<std::string>();
      }
      GameObject* target = FindBelow(go, sub);
      if (!target) ofail("the template has no object '" + sub + "'");
      if (auto a = o.find("active"); a != o.end()) {
        if (!a->is_boolean()) ofail("\"active\" must be true or false");
        target->SetActive(a->get<bool>());
      }
      auto f = o.find("fields");
      if (f == o.end()) continue;
      auto type = o.find("component");
      if (type == o.end() || !type->is_string()) ofail("overriding fields needs a \"component\" type name");
      const std::string typeName = type->get<std::string>();
      std::int64_t index = 0;
      if (auto ix = o.find("index"); ix != o.end()) {
        if (!ix->is_number_integer() || ix->get<std::int64_t>() < 0)
          ofail("\"index\" must be a whole number >= 0");
        index = ix->get<std::int64_t>();
      }
      Component* comp = nullptr;
      // index counts only components whose registered name is exactly typeName. With Transform,
      // Mover, Light, Mover and index 1, the first Mover lowers index to 0 and the second is
      // taken. If too few match, comp stays null.
      for (auto& c : target->components()) {
        if (TypeRegistry::NameOf(typeid(*c)) != typeName) continue;
        if (index-- == 0) {
          comp = c.get();
          break;
        }
      }
      if (!comp) ofail("the object '" + target->name() + "' has no component " + typeName + " to override");
      pending_.push_back({comp, &*f, where + " [" + typeName + "]"});
    }
  }
  return go;
}

void SceneLoader::ApplyPending() {
  FileRefResolver resolver(*this);
  // Entries run in the order they were queued, so when two overrides set the same field the later
  // one wins.
  for (const Pending& p : pending_) {
    JsonFieldReader reader(&resolver);
    try {
      if (auto* c = dynamic_cast<Component*>(p.target)) reader.ReadInto(*p.fields, *c);
    } catch (const DataError& e) {
      // Adds the place of the block, such as "Cup [Mover]", to the field's own path, which the
      // reader knows only from the block inwards.
      throw e.WithOuterPath(p.where).WithFile(file_);
    }
  }
  pending_.clear();
}

}  // namespace engine
