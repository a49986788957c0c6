#pragma once
// A typed value crossing the bridge to the Java side: an argument of a host
// static method, its result, or a value carried by a native callback.
// Plain value type, copyable, safe to move between threads.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace host {

// The kinds a JNI signature can name. Object types map onto these:
// "Ljava/lang/String;" is kString, "Ljava/lang/Boolean;" kBool,
// "[Ljava/lang/String;" kStringList, "Lorg/json/JSONObject;" and
// "Ljava/util/Hashtable;" kStringMap.
enum class ValueKind { kVoid, kString, kInt, kLong, kBool, kFloat, kDouble, kStringList, kStringMap };

using StringList = std::vector<std::string>;
using StringMap = std::map<std::string, std::string>;

// Readable name of a kind ("string", "int", ...), for log lines and test output.
const char* kindName(ValueKind kind);

class Value {
 public:
  Value() = default;  // void
  Value(std::string s) : data_(std::move(s)) {}
  Value(const char* s) : data_(std::string(s ? s : "")) {}
  Value(int32_t i) : data_(i) {}
  Value(int64_t l) : data_(l) {}
  Value(bool b) : data_(b) {}
  Value(float f) : data_(f) {}
  Value(double d) : data_(d) {}
  Value(StringList list) : data_(std::move(list)) {}
  Value(StringMap map) : data_(std::move(map)) {}

  ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
  bool isVoid() const { return kind() == ValueKind::kVoid; }

  // Typed reads. A read of the wrong kind gives that kind's empty value
  // ("", 0, false, 0.0, empty list or map); it never throws.
  std::string asString() const;
  int32_t asInt() const;
  int64_t asLong() const;
  bool asBool() const;
  float asFloat() const;
  double asDouble() const;
  StringList asStringList() const;
  StringMap asStringMap() const;

  // Short readable form for call logs: "\"text\"", "42", "true", "[a,b]", "{k=v}".
  std::string toString() const;

  bool operator==(const Value& other) const { return data_ == other.data_; }
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  // Index order matches ValueKind.
  std::variant<std::monostate, std::string, int32_t, int64_t, bool, float, double, StringList, StringMap>
      data_;
};

using Args = std::vector<Value>;

}  // namespace host
