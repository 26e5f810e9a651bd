#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class FieldVisitor;

// Names of an enum's values, for scene data that stores enums by name. Specialise for every
// enum that appears in a Fields list:
//   template <> struct EnumInfo<PortableType> {
//     static std::span<const EnumEntry> Entries();
//   };
struct EnumEntry {
  const char* name;
  int value;
};
template <class E>
struct EnumInfo;

// Type-erased access to one field of a kind that the visitor cannot name directly.
struct EnumAccess {
  virtual ~EnumAccess() = default;
  virtual int Get() const = 0;
  virtual void Set(int value) = 0;
  virtual std::span<const EnumEntry> Entries() const = 0;
};

enum class RefKind { GameObject, Component, Asset, Interface };

struct RefAccess {
  virtual ~RefAccess() = default;
  virtual Object* Get() const = 0;
  // Points the reference at `target`; false (and unchanged) when the target is of the wrong
  // type. Null clears it.
  virtual bool Set(Object* target) = 0;
  virtual RefKind Kind() const = 0;
  virtual const std::type_info& Type() const = 0;
};

struct ListAccess {
  virtual ~ListAccess() = default;
  virtual std::size_t Size() const = 0;
  virtual void Resize(std::size_t n) = 0;
  // Visits element i as a field named `name` (lists of lists, records and refs all work).
  virtual void VisitElement(FieldVisitor& v, std::size_t i, const char* name) = 0;
};

struct RecordAccess {
  virtual ~RecordAccess() = default;
  virtual void VisitFields(FieldVisitor& v) = 0;
};

// The values a number field (or each part of a vector field) may take in scene data, both
// ends included. A field whose value sets how much work or memory something takes (a count,
// a size, a scale, a tile count) declares one with the field, and so does a field whose range
// the data's documentation states:
//   v.Field("maxParticles", maxParticles, {0, 100000});
// The loader, and so `--check-data`, refuses a value outside it; code may set any value.
struct FieldRange {
  double min;
  double max;
};

// One declaration of a component's or asset's editor fields drives loading, saving, cloning
// and reference remapping:
//   void Fields(engine::FieldVisitor& v) override {
//     Base::Fields(v);
//     v.Field("_timeToPut", _timeToPut);
//     v.Field("_zoneCost", _zoneCost);
//   }
// Runtime state is not declared, so it starts at its default in a clone.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(const char* name, bool& v) = 0;
  virtual void Field(const char* name, int& v) = 0;
  virtual void Field(const char* name, std::int64_t& v) = 0;
  virtual void Field(const char* name, float& v) = 0;
  virtual void Field(const char* name, double& v) = 0;
  virtual void Field(const char* name, std::string& v) = 0;
  virtual void Field(const char* name, Vector2& v) = 0;
  virtual void Field(const char* name, Vector3& v) = 0;
  virtual void Field(const char* name, Quaternion& v) = 0;
  virtual void Field(const char* name, Color& v) = 0;
  virtual void EnumField(const char* name, EnumAccess& e) = 0;
  virtual void RefField(const char* name, RefAccess& r) = 0;
  virtual void ListField(const char* name, ListAccess& l) = 0;
  virtual void RecordField(const char* name, RecordAccess& r) = 0;

  template <class E>
  requires std::is_enum_v<E>
  void Field(const char* name, E& value);

  template <class T>
  void Field(const char* name, Ref<T>& ref);

  template <class T>
  void Field(const char* name, std::vector<T>& list);

  // A nested plain record: any type with a Fields(FieldVisitor&) member.
  template <class T>
  requires requires(T& t, FieldVisitor& v) { t.Fields(v); }
  void Field(const char* name, T& record);

  // A number or vector field with the values data may give it (see FieldRange).
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, Vector2> ||
      std::is_same_v<T, Vector3> void Field(const char* name, T& value, FieldRange range) {
    struct Scope {
      FieldVisitor& v;
      const FieldRange* outer;
      ~Scope() { v.range_ = outer; }
    } scope{*this, range_};
    range_ = &range;
    Field(name, value);
  }

 protected:
  // The range declared with the number field being visited, if any.
  const FieldRange* fieldRange() const { return range_; }

 private:
  const FieldRange* range_ = nullptr;
};

namespace detail {

template <class E>
struct EnumAccessImpl final : EnumAccess {
  E& value;
  explicit EnumAccessImpl(E& v) : value(v) {}
  int Get() const override { return static_cast<int>(value); }
  void Set(int v) override { value = static_cast<E>(v); }
  std::span<const EnumEntry> Entries() const override { return EnumInfo<E>::Entries(); }
};

}  // namespace detail

class GameObject;
class Component;
class Asset;

namespace detail {

template <class T>
constexpr RefKind RefKindOf() {
  if constexpr (std::is_same_v<T, GameObject>)
    return RefKind::GameObject;
  else if constexpr (std::is_base_of_v<Component, T>)
    return RefKind::Component;
  else if constexpr (std::is_base_of_v<Asset, T>)
    return RefKind::Asset;
  else
    return RefKind::Interface;
}

template <class T>
struct RefAccessImpl final : RefAccess {
  Ref<T>& ref;
  explicit RefAccessImpl(Ref<T>& r) : ref(r) {}
  Object* Get() const override { return ref.object(); }
  bool Set(Object* target) override {
    if (!target) {
      ref.Reset();
      return true;
    }
    T* t = dynamic_cast<T*>(target);
    if (!t) return false;
    ref.Reset(t);
    return true;
  }
  RefKind Kind() const override { return RefKindOf<T>(); }
  const std::type_info& Type() const override { return typeid(T); }
};

template <class T>
struct ListAccessImpl final : ListAccess {
  std::vector<T>& list;
  explicit ListAccessImpl(std::vector<T>& l) : list(l) {}
  std::size_t Size() const override { return list.size(); }
  void Resize(std::size_t n) override { list.resize(n); }
  void VisitElement(FieldVisitor& v, std::size_t i, const char* name) override {
    if constexpr (std::is_same_v<T, bool>) {
      // vector<bool> has no references to its elements.
      bool b = list[i];
      v.Field(name, b);
      list[i] = b;
    } else {
      v.Field(name, list[i]);
    }
  }
};

template <class T>
struct RecordAccessImpl final : RecordAccess {
  T& record;
  explicit RecordAccessImpl(T& r) : record(r) {}
  void VisitFields(FieldVisitor& v) override { record.Fields(v); }
};

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
void FieldVisitor::Field(const char* name, E& value) {
  detail::EnumAccessImpl<E> access(value);
  EnumField(name, access);
}

template <class T>
void FieldVisitor::Field(const char* name, Ref<T>& ref) {
  detail::RefAccessImpl<T> access(ref);
  RefField(name, access);
}

template <class T>
void FieldVisitor::Field(const char* name, std::vector<T>& list) {
  detail::ListAccessImpl<T> access(list);
  ListField(name, access);
}

template <class T>
requires requires(T& t, FieldVisitor& v) {
  t.Fields(v);
}
void FieldVisitor::Field(const char* name, T& record) {
  detail::RecordAccessImpl<T> access(record);
  RecordField(name, access);
}

}  // namespace engine
