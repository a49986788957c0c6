/*
 * Describes and unpacks the typed values that cross the Java bridge. The kind of a value is the
 * position of the filled alternative in its variant, so one stored index decides both which typed
 * read succeeds and which branch the log text takes. Typed reads go through one helper that
 * returns a copy, and the text form builds on those reads for single values.
 */
#include "host/Value.h"

#include <sstream>

namespace host {

// The switch has no default, so a compiler can warn when a new kind is left out; "?" is reached
// only by a number outside the enumerators.
const char* kindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::kVoid: return "void";
    case ValueKind::kString: return "string";
    case ValueKind::kInt: return "int";
    case ValueKind::kLong: return "long";
    case ValueKind::kBool: return "bool";
    case ValueKind::kFloat: return "float";
    case ValueKind::kDouble: return "double";
    case ValueKind::kStringList: return "string list";
    case ValueKind::kStringMap: return "string map";
  }
  return "?";
}

namespace {
// Selects by exact type and never converts. The alternatives must match those of data_ in Value.h,
// and each type may appear only once, or the lookup does not compile.
template <typename T>
T get(const std::variant<std::monostate, std::string, int32_t, int64_t, bool, float, double, StringList,
                         StringMap>& data) {
  const T* p = std::get_if<T>(&data);
  return p ? *p : T{};
}
}  // namespace

// No widening between numbers: Value(int32_t{5}).asLong() gives 0, not 5, because the int
// alternative is the one filled.
std::string Value::asString() const { return get<std::string>(data_); }
int32_t Value::asInt() const { return get<int32_t>(data_); }
int64_t Value::asLong() const { return get<int64_t>(data_); }
bool Value::asBool() const { return get<bool>(data_); }
float Value::asFloat() const { return get<float>(data_); }
double Value::asDouble() const { return get<double>(data_); }
StringList Value::asStringList() const { return get<StringList>(data_); }
StringMap Value::asStringMap() const { return get<StringMap>(data_); }

std::string Value::toString() const {
  std::ostringstream out;
  switch (kind()) {
    case ValueKind::kVoid: out << "void"; break;
    case ValueKind::kString: out << '"' << asString() << '"'; break;
    case ValueKind::kInt: out << asInt(); break;
    case ValueKind::kLong: out << asLong() << 'L'; break;
    case ValueKind::kBool: out << (asBool() ? "true" : "false"); break;
    // Streams keep six significant digits by default, so 1234567.0f reads "1.23457e+06f".
    case ValueKind::kFloat: out << asFloat() << 'f'; break;
    case ValueKind::kDouble: out << asDouble(); break;
    case ValueKind::kStringList: {
      out << '[';
      const char* sep = "";
      // Reads by reference to spare a copy; the case label guarantees that this alternative is
      // filled. Elements are not escaped, so one element "a,b" prints like two.
      for (const auto& s : std::get<StringList>(data_)) {
        out << sep << s;
        sep = ",";
      }
      out << ']';
      break;
    }
    case ValueKind::kStringMap: {
      out << '{';
      const char* sep = "";
      for (const auto& [k, v] : std::get<StringMap>(data_)) {
        out << sep << k << '=' << v;
        sep = ",";
      }
      out << '}';
      break;
    }
  }
  return out.str();
}

}  // namespace host
