/*
 * Copies an object hierarchy in two passes. CopyStructure first creates the objects, transforms
 * and components, noting each source and copy in result.copies and pairs. Clone then moves the
 * field values pair by pair, writing the source to JSON and reading that into the copy, with one
 * PointerTable encoding and resolving the references. The structure has to be complete first,
 * because a field may refer to something that is copied later.
 */
#include "engine/scene/ObjectCloner.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/DataError.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/scene/JsonFieldWriter.h"

namespace engine {

namespace {

// The field values travel through JSON, so cloning uses the same Fields walk as loading and
// saving; references travel as indices into a table of the live targets.
struct PointerTable final : RefEncoder, RefResolver {
  std::vector<Object*> targets;
  const std::unordered_map<const Object*, Object*>* copies = nullptr;

  Json Encode(Object* target, const RefAccess&) override {
    targets.push_back(target);
    return Json{{"$p", targets.size() - 1}};
  }
  // Undoes Encode: {"$p": 0} is the first target noted for the current pair. A target with an
  // entry in copies is swapped for its copy, others are returned as they are.
  Object* Resolve(const Json& value, const RefAccess&) override {
    std::size_t i = value.at("$p").get<std::size_t>();
    Object* t = targets.at(i);
    auto it = copies->find(t);
    return it == copies->end() ? t : it->second;
  }
};

struct Pair {
  Component* source;
  Component* copy;
};

GameObject* CopyStructure(const GameObject& src, Transform* parent, Scene* scene, bool isRoot,
                          ObjectCloner::Result& result, std::vector<Pair>& pairs) {
  GameObject* go = parent ? GameObject::Create(src.name(), parent) : GameObject::Create(src.name(), scene);
  // Nothing may wake while the copy is half made: the root stays inactive until the caller
  // activates it, and below it every object is inactive in the hierarchy.
  go->SetActive(isRoot ? false : src.activeSelf());
  go->SetLayer(src.layer());

  const Transform* st = src.transform();
  if (typeid(*st) != typeid(Transform)) {
    const TypeRegistry::Entry* e = TypeRegistry::Find(typeid(*st));
    if (e && e->kind == TypeRegistry::Kind::Transform)
      go->ReplaceTransformInstance(e->transform());
    else
      Log::Error("Can't copy the transform of '" + src.name() + "': its type is not registered");
  }
  // Fetched only now, because ReplaceTransformInstance may have changed which transform the object
  // has.
  Transform* t = go->transform();
  t->SetLocalPosition(st->localPosition());
  t->SetLocalRotation(st->localRotation());
  t->SetLocalScale(st->localScale());
  result.copies[&src] = go;
  result.copies[st] = t;
  pairs.push_back({const_cast<Transform*>(st), t});

  for (std::size_t i = 1; i < src.components().size(); ++i) {
    Component* c = src.components()[i].get();
    if (!c->IsAlive()) continue;
    const TypeRegistry::Entry* e = TypeRegistry::Find(typeid(*c));
    if (!e || e->kind != TypeRegistry::Kind::Component) {
      Log::Error("Can't copy a component of '" + src.name() + "': its type is not registered");
      continue;
    }
    Component* copy = go->AddComponentInstance(e->component());
    // A component that gets no copy is left out of both tables, so its fields are not visited.
    if (!copy) continue;
    result.copies[c] = copy;
    pairs.push_back({c, copy});
  }
  for (Transform* child : st->children())
    if (child->gameObject()->IsAlive()) CopyStructure(*child->gameObject(), t, scene, false, result, pairs);
  return go;
}

}  // namespace

ObjectCloner::Result ObjectCloner::Clone(const GameObject& source, Transform* parent, Scene* scene) {
  Result result;
  std::vector<Pair> pairs;
  result.root = CopyStructure(source, parent, scene, true, result, pairs);

  PointerTable table;
  table.copies = &result.copies;
  for (const Pair& p : pairs) {
    // Indices start again at 0 for each pair; the JSON that holds them doesn't outlive this round.
    table.targets.clear();
    JsonFieldWriter writer(&table);
    Json fields = writer.WriteFrom(*p.source);
    JsonFieldReader reader(&table);
    // A failure is logged and the loop goes on, so one bad component doesn't cost the rest their
    // values.
    try {
      reader.ReadInto(fields, *p.copy);
    } catch (const std::exception& e) {
      Log::Error("Copying '" + p.source->name() + "' failed: " + e.what());
    }
  }
  return result;
}

}  // namespace engine
