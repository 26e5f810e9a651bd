/*
 * Turns live objects into JSON documents and writes them to disk. Both save functions use a Saver
 * made for that one call, which goes over the object tree three times: to note what is being
 * saved, to find which of it is referred to, and to write it out. JsonFieldWriter hands object
 * references back to Saver::Encode, whose answer depends on the current pass. The passes must keep
 * this order, since each relies on what the earlier ones recorded.
 */
#include "engine/scene/SceneWriter.h"

#include <fstream>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonFieldWriter.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {

class Saver final : public RefEncoder {
 public:
  explicit Saver(std::vector<std::string>* warnings) : warnings_(warnings) {}

  Json SaveRoots(const std::vector<GameObject*>& roots) {
    // Covers all roots before the first Walk, so that a reference from one root to a later one
    // counts as internal.
    for (GameObject* r : roots) Collect(r);
    // First pass finds what is referred to, so those objects can carry ids.
    collecting_ = true;
    for (GameObject* r : roots) Walk(r);
    collecting_ = false;
    Json out = Json::array();
    for (GameObject* r : roots) out.push_back(ObjectJson(r));
    return out;
  }

  // Tests the saved set before templates and assets, so an object inside the document is written
  // as a ref even if it also belongs to a template.
  Json Encode(engine::Object* target, const RefAccess& ref) override {
    if (saved_.count(target)) {
      engine::Object* holder = target;
      // A Transform gets no id of its own: a reference to it is written with the id of its object.
      if (auto* t = dynamic_cast<Transform*>(target)) holder = t->gameObject();
      if (collecting_) {
        // The size is read before the new entry is added, so ids run 1, 2, 3 in the order the
        // targets are first met.
        if (!ids_.count(holder)) ids_[holder] = static_cast<int>(ids_.size()) + 1;
        return Json();
      }
      return Json{{"ref", ids_.at(holder)}};
    }
    // Outside targets need no id. Leaving here also keeps their warnings to the writing pass, so
    // they aren't reported twice.
    if (collecting_) return Json();
    AssetDatabase* db = Engine::Current()->FindSystem<AssetDatabase>();
    if (auto* tpl = dynamic_cast<Template*>(target)) return Json{{"template", tpl->path()}};
    std::string objectPath;
    if (const Template* tpl = db ? db->TemplateOf(target, &objectPath) : nullptr) {
      Json j{{"template", tpl->path()}};
      if (!objectPath.empty()) j["path"] = objectPath;
      return j;
    }
    if (auto* asset = dynamic_cast<Asset*>(target)) {
      std::string name = db ? db->AssetName(asset) : std::string();
      if (!name.empty()) return Json{{"asset", name}};
    }
    Warn("a reference to '" + target->name() + "' points outside what is saved; it is left empty");
    (void)ref;
    return Json();
  }

 private:
  void Warn(const std::string& w) {
    if (warnings_) warnings_->push_back(w);
  }

  void Collect(GameObject* go) {
    saved_.insert(go);
    for (auto& c : go->components()) saved_.insert(c.get());
    for (Transform* t : go->transform()->children()) Collect(t->gameObject());
  }

  // The JSON made here is thrown away; the walk is done only for the calls to Encode that fill
  // ids_.
  void Walk(GameObject* go) {
    for (auto& c : go->components()) JsonFieldWriter(this).WriteFrom(*c);
    for (Transform* t : go->transform()->children()) Walk(t->gameObject());
  }

  Json ObjectJson(GameObject* go) {
    Json j = Json::object();
    if (auto it = ids_.find(go); it != ids_.end()) j["id"] = it->second;
    j["name"] = go->name();
    j["layer"] = go->layer();
    j["active"] = go->activeSelf();
    Transform* t = go->transform();
    Json tj = Json::object();
    std::string ttype = TypeRegistry::NameOf(typeid(*t));
    // A plain Transform is the default and needs no type; only a registered subclass is named.
    if (!ttype.empty() && ttype != "Transform") tj["type"] = ttype;
    tj["position"] = JsonFieldWriter::FromVector3(t->localPosition());
    tj["rotation"] = JsonFieldWriter::FromQuaternion(t->localRotation());
    tj["scale"] = JsonFieldWriter::FromVector3(t->localScale());
    Json tf = JsonFieldWriter(this).WriteFrom(*t);
    if (!tf.empty()) tj["fields"] = std::move(tf);
    j["transform"] = std::move(tj);
    Json comps = Json::array();
    // Starts at 1 because the first component is the Transform, already written under "transform"
    // above.
    for (std::size_t i = 1; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (!c->IsAlive()) continue;
      std::string type = TypeRegistry::NameOf(typeid(*c));
      if (type.empty()) {
        Warn("a component of '" + go->name() + "' has no registered type; it is left out");
        continue;
      }
      Json cj = Json::object();
      if (auto it = ids_.find(c); it != ids_.end()) cj["id"] = it->second;
      cj["type"] = type;
      cj["fields"] = JsonFieldWriter(this).WriteFrom(*c);
      comps.push_back(std::move(cj));
    }
    if (!comps.empty()) j["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* ct : t->children()) children.push_back(ObjectJson(ct->gameObject()));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
  }

  std::vector<std::string>* warnings_;
  std::set<const engine::Object*> saved_;
  std::map<const engine::Object*, int> ids_;
  bool collecting_ = false;
};

}  // namespace

Json SceneWriter::SaveScene(const Scene& scene, std::vector<std::string>* warnings) {
  Saver saver(warnings);
  return Json{{"objects", saver.SaveRoots(scene.GetRootGameObjects())}};
}

Json SceneWriter::SaveTemplate(const GameObject& root, std::vector<std::string>* warnings) {
  Saver saver(warnings);
  Json roots = saver.SaveRoots({const_cast<GameObject*>(&root)});
  // SaveRoots returns one entry per root, so with one root passed in, entry 0 exists.
  return Json{{"root", roots.at(0)}};
}

bool SceneWriter::WriteFile(const std::filesystem::path& file, const Json& doc, std::string& error) {
  std::error_code ec;
  // The error code isn't looked at: if the folder can't be made, opening the file fails just below
  // and sets the message.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "can't write '" + file.string() + "'";
    return false;
  }
  out << doc.dump(2) << "\n";
  if (!out) {
    error = "writing '" + file.string() + "' failed";
    return false;
  }
  return true;
}

}  // namespace engine
