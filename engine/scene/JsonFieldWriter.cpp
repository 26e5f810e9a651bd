/*
 * Turns the values met on a Fields walk into JSON. Write and RecordField aim object_ at a fresh
 * object for the length of a visit, and the field methods ask Destination where their value
 * belongs: the list slot ListField has just opened, or else a key of object_. Both pointers refer
 * to locals of calls still running, so field methods work only inside Write, and the previous
 * object_ is put back after a visit.
 */
#include "engine/scene/JsonFieldWriter.h"

namespace engine {

Json JsonFieldWriter::Write(const std::function<void(FieldVisitor&)>& visit) {
  Json out = Json::object();
  Json* saved = object_;
  object_ = &out;
  visit(*this);
  object_ = saved;
  return out;
}

// Handing out the slot also clears it, so a record inside a list takes the slot for itself and its
// own fields then go to object_ by key.
Json* JsonFieldWriter::Destination(const char* name) {
  if (slot_) {
    Json* d = slot_;
    slot_ = nullptr;
    return d;
  }
  return &(*object_)[name];
}

void JsonFieldWriter::Field(const char* name, bool& v) {
  *Destination(name) = v;
}
void JsonFieldWriter::Field(const char* name, int& v) {
  *Destination(name) = v;
}
void JsonFieldWriter::Field(const char* name, std::int64_t& v) {
  *Destination(name) = v;
}
void JsonFieldWriter::Field(const char* name, float& v) {
  *Destination(name) = v;
}
void JsonFieldWriter::Field(const char* name, double& v) {
  *Destination(name) = v;
}
void JsonFieldWriter::Field(const char* name, std::string& v) {
  *Destination(name) = v;
}
void JsonFieldWriter::Field(const char* name, Vector2& v) {
  *Destination(name) = Json::array({v.x, v.y});
}
void JsonFieldWriter::Field(const char* name, Vector3& v) {
  *Destination(name) = FromVector3(v);
}
void JsonFieldWriter::Field(const char* name, Quaternion& v) {
  *Destination(name) = FromQuaternion(v);
}
void JsonFieldWriter::Field(const char* name, Color& v) {
  *Destination(name) = Json::array({v.r, v.g, v.b, v.a});
}

void JsonFieldWriter::EnumField(const char* name, EnumAccess& e) {
  Json* d = Destination(name);
  int value = e.Get();
  for (const EnumEntry& entry : e.Entries())
    if (entry.value == value) {
      *d = entry.name;
      return;
    }
  // A value with no name can't be written by name; the number at least keeps it visible.
  *d = value;
}

void JsonFieldWriter::RefField(const char* name, RefAccess& r) {
  Json* d = Destination(name);
  Object* target = r.Get();
  *d = (target && refs_) ? refs_->Encode(target, r) : Json();
}

void JsonFieldWriter::ListField(const char* name, ListAccess& l) {
  Json* d = Destination(name);
  Json arr = Json::array();
  for (std::size_t i = 0; i < l.Size(); ++i) {
    arr.push_back(Json());
    // The address stays good while the element is visited, since arr grows again only on the next
    // round.
    slot_ = &arr.back();
    l.VisitElement(*this, i, name);
    slot_ = nullptr;
  }
  *d = std::move(arr);
}

void JsonFieldWriter::RecordField(const char* name, RecordAccess& r) {
  Json* d = Destination(name);
  Json rec = Json::object();
  Json* saved = object_;
  object_ = &rec;
  r.VisitFields(*this);
  object_ = saved;
  *d = std::move(rec);
}

}  // namespace engine
