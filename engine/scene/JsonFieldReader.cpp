/*
 * Fills fields from JSON by acting as a visitor: Read opens a JSON object, the visited type names
 * its fields one by one, and With finds each value and tracks the place for messages. The typed
 * overloads check the form of the value and, for numbers, its range. Lists and records call back
 * into the same visitor, lists through element_ and records through a new entry on stack_. Keys
 * the visitor didn't ask for are refused at the end, and problems are thrown as DataError.
 */
#include "engine/scene/JsonFieldReader.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/DataError.h"

namespace engine {

namespace {

// Nine significant digits are enough to tell any two floats apart, and whole limits such as 10
// print without a decimal part.
std::string Number(double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", d);
  return buf;
}

// False for non-numbers and for infinite or NaN values, though in the second case `out` has been
// written.
bool ToDouble(const Json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

// Empty when `v` reads as a float into `out`; else what is wrong with it.
std::string ToFloat(const Json& v, float& out) {
  double d = 0;
  if (!ToDouble(v, d)) return "expected a number, got " + DescribeJson(v);
  // Tested before the cast, because converting a double beyond the float range is undefined. A
  // value like 1e39 is refused here.
  if (std::fabs(d) > static_cast<double>(FLT_MAX))
    return v.dump() + " is out of range for a float (at most " + Number(FLT_MAX) + " either way)";
  out = static_cast<float>(d);
  return {};
}

// Integers may be written as 3 or 3.0, never as 3.5. Empty when `v` reads into `out`.
std::string ToInt64(const Json& v, std::int64_t& out) {
  const std::string range = " is out of range for a whole number";
  // The unsigned test has to come first: is_number_integer is true for unsigned values too, and
  // one above the int64 maximum would wrap to a negative number there.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return v.dump() + range;
    out = static_cast<std::int64_t>(u);
    return {};
  }
  if (v.is_number_integer()) {
    out = v.get<std::int64_t>();
    return {};
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) return "expected a whole number, got " + DescribeJson(v);
    if (d != std::floor(d)) return "expected a whole number, got " + v.dump();
    // Stays just below 2^53, up to which a double holds every whole number exactly, and keeps the
    // cast defined. So 3.0 reads as 3 and 9.1e15 is refused, while 9100000000000000 without a
    // point takes the integer branch above.
    if (std::fabs(d) > 9.0e15) return v.dump() + range;
    out = static_cast<std::int64_t>(d);
    return {};
  }
  return "expected a whole number, got " + DescribeJson(v);
}

// Reads an array of n numbers; empty when fine, else what is wrong with it, `shape` naming
// the expected form ("[x, y, z]").
std::string Floats(const Json& v, std::size_t n, float* out, const char* shape) {
  // The count must match exactly, since callers tell forms apart by it. When a later part fails,
  // the earlier ones have already been written to `out`.
  if (!v.is_array() || v.size() != n) return std::string("expected ") + shape + ", got " + DescribeJson(v);
  for (std::size_t i = 0; i < n; ++i) {
    std::string problem = ToFloat(v[i], out[i]);
    if (!problem.empty()) return "part " + std::to_string(i) + " of " + shape + ": " + problem;
  }
  return {};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The type name is empty when the registry doesn't know the type, and the message then does
// without it.
std::string NotOfType(const Object& target, const std::type_info& t) {
  std::string n = TypeRegistry::NameOf(t);
  return "refers to '" + target.name() + "', which " +
         (n.empty() ? std::string("doesn't fit the field's type") : "is not a " + n);
}

}  // namespace

// Goes on after `fail` if that returns instead of throwing; the part that failed and those after
// it are then 0.
Vector3 JsonFieldReader::ToVector3(const Json& v, const std::function<void(const std::string&)>& fail) {
  float f[3] = {0, 0, 0};
  if (std::string problem = Floats(v, 3, f, "[x, y, z]"); !problem.empty()) fail(problem);
  return {f[0], f[1], f[2]};
}

// The number of parts picks the form: three are Euler angles, four a quaternion. The texts from
// Floats are dropped, as one message covering both forms is given at the end.
Quaternion JsonFieldReader::ToQuaternion(const Json& v, const std::function<void(const std::string&)>& fail) {
  float f[4] = {0, 0, 0, 1};
  if (Floats(v, 3, f, "").empty()) return Quaternion::Euler(f[0], f[1], f[2]);
  if (Floats(v, 4, f, "").empty()) {
    double len =
        std::sqrt(double(f[0]) * f[0] + double(f[1]) * f[1] + double(f[2]) * f[2] + double(f[3]) * f[3]);
    // A quaternion of length near zero, such as [0, 0, 0, 0], describes no rotation and can't be
    // normalised, so it falls through to the failure.
    if (len > 1e-6) return Quaternion(f[0], f[1], f[2], f[3]).normalized();
  }
  fail("expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w], got " + DescribeJson(v));
  return Quaternion::identity();
}

// Both limits are inclusive, and a field without a range accepts everything. `parts` must be in
// the order of the JSON array, because the index picks the element shown in the message.
void JsonFieldReader::CheckRange(const Json& v, std::initializer_list<double> parts) const {
  const FieldRange* r = fieldRange();
  if (!r) return;
  std::size_t i = 0;
  for (double d : parts) {
    // Written as a negated test so that NaN, which fails every comparison, would count as out of
    // range.
    if (!(d >= r->min && d <= r->max))
      Fail((v.is_array() ? v[i] : v).dump() + " is out of range: this field takes " + Number(r->min) +
           " to " + Number(r->max) + (parts.size() > 1 ? " in each part" : ""));
    ++i;
  }
}

void JsonFieldReader::Read(const Json& fields, const std::function<void(FieldVisitor&)>& visit) {
  if (!fields.is_object()) Fail("expected an object of fields, got " + DescribeJson(fields));
  // The entry points into `fields`, so the document has to stay alive and unchanged during the
  // visit.
  stack_.push_back({&fields, {}});
  visit(*this);
  // Has to follow the visit, since the set of used names fills up as the visitor asks for fields.
  CheckUnknown(stack_.back());
  stack_.pop_back();
}

// Tries the target itself first, then bridges between objects and components: a game object offers
// its living components in order and the first that fits is taken, and a component stands in for
// its game object when the field wants one. False means nothing fitted.
bool JsonFieldReader::AssignRef(RefAccess& ref, Object* target) {
  if (ref.Set(target)) return true;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    for (auto& c : go->components())
      if (c->IsAlive() && ref.Set(c.get())) return true;
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (ref.Kind() == RefKind::GameObject && c->gameObject()) return ref.Set(c->gameObject());
  }
  return false;
}

// Finds the value for the next field and runs `f` on it with the place extended. A pending list
// element is taken instead of a lookup by name; a name missing from the object skips `f`, so the
// field keeps the value it had.
template <class F>
void JsonFieldReader::With(const char* name, F&& f) {
  const Json* v = nullptr;
  if (element_) {
    v = element_;
    // Cleared before `f` runs, so that the fields of a record inside the list are looked up by
    // name rather than given the element again.
    element_ = nullptr;
    path_.push_back("[" + std::to_string(elementIndex_) + "]");
  } else {
    if (stack_.empty()) return;
    Context& ctx = stack_.back();
    auto it = ctx.object->find(name);
    if (it == ctx.object->end()) return;
    ctx.used.insert(name);
    v = &*it;
    path_.push_back(std::string(".") + name);
  }
  f(*v);
  path_.pop_back();
}

std::string JsonFieldReader::PathString() const {
  std::string s;
  for (auto& p : path_) s += p;
  return s;
}

// The file is left empty because the reader doesn't know it; DataError::WithFile can add it
// further out.
void JsonFieldReader::Fail(const std::string& problem) const {
  throw DataError("", PathString(), problem);
}

// Catches misspelt names, which would otherwise leave a field silently at its default. The first
// unused key, in the order written, is reported.
void JsonFieldReader::CheckUnknown(const Context& ctx) {
  for (auto it = ctx.object->begin(); it != ctx.object->end(); ++it) {
    if (ctx.used.count(it.key())) continue;
    path_.push_back("." + it.key());
    Fail("unknown field");
  }
}

void JsonFieldReader::Field(const char* name, bool& out) {
  With(name, [&](const Json& v) {
    if (!v.is_boolean()) Fail("expected true or false, got " + DescribeJson(v));
    out = v.get<bool>();
  });
}

void JsonFieldReader::Field(const char* name, int& out) {
  With(name, [&](const Json& v) {
    // Read at 64 bits and narrowed last, so 3000000000 is reported as out of range instead of
    // wrapping to a negative int.
    std::int64_t i = 0;
    if (std::string problem = ToInt64(v, i); !problem.empty()) Fail(problem);
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      Fail(v.dump() + " is out of range for this field's whole number (-2147483648 to 2147483647)");
    CheckRange(v, {static_cast<double>(i)});
    out = static_cast<int>(i);
  });
}

void JsonFieldReader::Field(const char* name, std::int64_t& out) {
  With(name, [&](const Json& v) {
    if (std::string problem = ToInt64(v, out); !problem.empty()) Fail(problem);
    CheckRange(v, {static_cast<double>(out)});
  });
}

void JsonFieldReader::Field(const char* name, float& out) {
  With(name, [&](const Json& v) {
    if (std::string problem = ToFloat(v, out); !problem.empty()) Fail(problem);
    CheckRange(v, {out});
  });
}

void JsonFieldReader::Field(const char* name, double& out) {
  With(name, [&](const Json& v) {
    // Unlike the float overload this has no FLT_MAX limit; any finite number passes.
    if (!ToDouble(v, out)) Fail("expected a number, got " + DescribeJson(v));
    CheckRange(v, {out});
  });
}

void JsonFieldReader::Field(const char* name, std::string& out) {
  With(name, [&](const Json& v) {
    if (!v.is_string()) Fail("expected a string, got " + DescribeJson(v));
    out = v.get<std::string>();
  });
}

void JsonFieldReader::Field(const char* name, Vector2& out) {
  With(name, [&](const Json& v) {
    float f[2];
    if (std::string problem = Floats(v, 2, f, "[x, y]"); !problem.empty()) Fail(problem);
    CheckRange(v, {f[0], f[1]});
    out = {f[0], f[1]};
  });
}

void JsonFieldReader::Field(const char* name, Vector3& out) {
  With(name, [&](const Json& v) {
    out = ToVector3(v, [this](const std::string& p) { Fail(p); });
    CheckRange(v, {out.x, out.y, out.z});
  });
}

void JsonFieldReader::Field(const char* name, Quaternion& out) {
  With(name, [&](const Json& v) { out = ToQuaternion(v, [this](const std::string& p) { Fail(p); }); });
}

void JsonFieldReader::Field(const char* name, Color& out) {
  With(name, [&](const Json& v) {
    float f[4] = {0, 0, 0, 1};
    // Three channels leave alpha at its initial 1. A failed attempt with four doesn't disturb the
    // second, because a wrong count is refused before anything is written.
    if (Floats(v, 4, f, "").empty() || Floats(v, 3, f, "").empty()) {
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!(f[i] >= 0.0f && f[i] <= 1.0f))
          Fail("colour channels run from 0 to 1, but channel " + std::to_string(i) + " is " + Number(f[i]));
      out = {f[0], f[1], f[2], f[3]};
      return;
    }
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
        int bytes[4] = {0, 0, 0, 255};
        bool ok = true;
        // Steps over digit pairs after the '#': "#FF8000" gives the bytes 255, 128 and 0, with
        // alpha staying 255, and so about 1, 0.502, 0 and 1 as channels.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
          int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
          if (hi < 0 || lo < 0)
            ok = false;
          else
            bytes[i / 2] = hi * 16 + lo;
        }
        if (ok) {
          out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
          return;
        }
      }
    }
    Fail("expected a colour [r, g, b, a] or \"#RRGGBBAA\", got " + DescribeJson(v));
  });
}

void JsonFieldReader::EnumField(const char* name, EnumAccess& e) {
  With(name, [&](const Json& v) {
    auto entries = e.Entries();
    // Names must match exactly, including case, and numbers are refused even when they equal an
    // entry's value.
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      for (const EnumEntry& entry : entries)
        if (s == entry.name) {
          e.Set(entry.value);
          return;
        }
    }
    std::string names;
    for (const EnumEntry& entry : entries) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    Fail("expected one of " + names + ", got " + DescribeJson(v));
  });
}

void JsonFieldReader::RefField(const char* name, RefAccess& r) {
  With(name, [&](const Json& v) {
    // Null clears the reference and is handled before the resolver is needed, so it is accepted
    // even where references are not allowed.
    if (v.is_null()) {
      r.Set(nullptr);
      return;
    }
    if (!refs_) Fail("references are not allowed here");
    Object* target = nullptr;
    try {
      target = refs_->Resolve(v, r);
    } catch (const DataError& e) {
      // The resolver only knows the place inside the reference value, so the path of the field is
      // put in front of it.
      throw e.WithOuterPath(PathString());
    }
    if (!target) {
      r.Set(nullptr);
      return;
    }
    if (!AssignRef(r, target)) Fail(NotOfType(*target, r.Type()));
  });
}

void JsonFieldReader::ListField(const char* name, ListAccess& l) {
  With(name, [&](const Json& v) {
    if (!v.is_array()) Fail("expected a list, got " + DescribeJson(v));
    // The list takes the length of the array before its elements are visited, so an empty array
    // empties it and old entries beyond the new length are gone.
    l.Resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      element_ = &v[i];
      elementIndex_ = i;
      l.VisitElement(*this, i, name);
      // Cleared again in case the visit didn't take the element; a leftover would be handed to the
      // next field that is read.
      element_ = nullptr;
    }
  });
}

void JsonFieldReader::RecordField(const char* name, RecordAccess& r) {
  With(name, [&](const Json& v) {
    if (!v.is_object()) Fail("expected an object, got " + DescribeJson(v));
    // A record gets its own entry, so its names are looked up and checked apart from the outer
    // object's. In a list the places join up: the field count in the third record of items reads
    // .items[2].count.
    stack_.push_back({&v, {}});
    r.VisitFields(*this);
    CheckUnknown(stack_.back());
    stack_.pop_back();
  });
}

}  // namespace engine
