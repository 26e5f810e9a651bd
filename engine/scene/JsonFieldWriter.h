#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Json.h"

namespace engine {

// Writes a reference's target as data ({"ref": 3}, {"asset": "Pop"}...); null when it has none.
class RefEncoder {
 public:
  virtual ~RefEncoder() = default;
  virtual Json Encode(Object* target, const RefAccess& ref) = 0;
};

// Writes every editor field of a Fields declaration into a JSON object, in declaration order.
// Vectors are arrays, quaternions [x, y, z, w] (exact, unlike Euler angles), colours
// [r, g, b, a], enums their names.
class JsonFieldWriter final : public FieldVisitor {
 public:
  explicit JsonFieldWriter(RefEncoder* refs = nullptr) : refs_(refs) {}

  Json Write(const std::function<void(FieldVisitor&)>& visit);
  template <class T>
  Json WriteFrom(T& source) {
    return Write([&source](FieldVisitor& v) { source.Fields(v); });
  }

  void Field(const char* name, bool& v) override;
  void Field(const char* name, int& v) override;
  void Field(const char* name, std::int64_t& v) override;
  void Field(const char* name, float& v) override;
  void Field(const char* name, double& v) override;
  void Field(const char* name, std::string& v) override;
  void Field(const char* name, Vector2& v) override;
  void Field(const char* name, Vector3& v) override;
  void Field(const char* name, Quaternion& v) override;
  void Field(const char* name, Color& v) override;
  void EnumField(const char* name, EnumAccess& e) override;
  void RefField(const char* name, RefAccess& r) override;
  void ListField(const char* name, ListAccess& l) override;
  void RecordField(const char* name, RecordAccess& r) override;
  using FieldVisitor::Field;

  static Json FromVector3(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
  static Json FromQuaternion(Quaternion q) { return Json::array({q.x, q.y, q.z, q.w}); }

 private:
  // Where the value of the field being visited goes: the next list slot or a key of the
  // object being written. Taken before the value is built, so nested lists land in order.
  Json* Destination(const char* name);

  RefEncoder* refs_;
  Json* object_ = nullptr;
  Json* slot_ = nullptr;
};

}  // namespace engine
