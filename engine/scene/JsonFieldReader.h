#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Json.h"

namespace engine {

// Turns a reference written in data ({"ref": 3}, {"asset": "Pop"}, {"template": "..."}) into its
// target. Throws DataError (with an empty path; the reader adds where it is) when the value
// names nothing.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // Null for a null reference.
  virtual Object* Resolve(const Json& value, const RefAccess& ref) = 0;
};

// Reads editor fields from a JSON object through a Fields declaration. Strict, because a typo
// in hand-written data must not silently leave a default: a key that no field declares, a
// value of the wrong kind or an enum name that doesn't exist is a DataError naming the field.
// Fields missing from the data keep their defaults.
class JsonFieldReader final : public FieldVisitor {
 public:
  // Without a resolver, every non-null reference is an error.
  explicit JsonFieldReader(RefResolver* refs = nullptr) : refs_(refs) {}

  void Read(const Json& fields, const std::function<void(FieldVisitor&)>& visit);
  template <class T>
  void ReadInto(const Json& fields, T& target) {
    Read(fields, [&target](FieldVisitor& v) { target.Fields(v); });
  }

  // Points `ref` at `target`, or when the target is a game object and the field wants one of
  // its parts, at its transform or the first matching component (so data can name the object
  // that carries what a field needs).
  static bool AssignRef(RefAccess& ref, Object* target);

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

  // Helpers shared with the scene loader for the transform's pose.
  static Vector3 ToVector3(const Json& v, const std::function<void(const std::string&)>& fail);
  static Quaternion ToQuaternion(const Json& v, const std::function<void(const std::string&)>& fail);

 private:
  struct Context {
    const Json* object;
    std::set<std::string> used;
  };
  template <class F>
  void With(const char* name, F&& f);
  [[noreturn]] void Fail(const std::string& problem) const;
  // Refuses a number outside the range declared with the field being read.
  void CheckRange(const Json& v, std::initializer_list<double> parts) const;
  void CheckUnknown(const Context& ctx);
  std::string PathString() const;

  RefResolver* refs_;
  std::vector<Context> stack_;
  std::vector<std::string> path_;
  const Json* element_ = nullptr;
  std::size_t elementIndex_ = 0;
};

}  // namespace engine
