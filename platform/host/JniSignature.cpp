/*
 * Turns a signature string into value kinds by walking it once, left to right, with a single
 * cursor. parseJniSignature steps over the brackets, and readType consumes one type at a time,
 * first for the parameters and then for the result. argsMatch compares a call's arguments with the
 * parsed kinds. An unreadable piece ends the parse with nullopt, so a partly filled signature
 * never gets out.
 */
#include "host/JniSignature.h"

#include <utility>

namespace host {
namespace {

// Several classes share kStringMap, so signatures that differ only in the map class parse to equal
// kinds.
constexpr std::pair<const char*, ValueKind> kObjectTypes[] = {
    {"java/lang/String", ValueKind::kString},     {"java/lang/Boolean", ValueKind::kBool},
    {"java/lang/Integer", ValueKind::kInt},       {"java/lang/Long", ValueKind::kLong},
    {"java/lang/Float", ValueKind::kFloat},       {"java/lang/Double", ValueKind::kDouble},
    {"org/json/JSONObject", ValueKind::kStringMap}, {"java/util/Hashtable", ValueKind::kStringMap},
    {"java/util/HashMap", ValueKind::kStringMap}, {"java/util/Map", ValueKind::kStringMap},
};

// Reads one type at `pos`, advancing it. Returns nullopt on anything unknown.
std::optional<ValueKind> readType(const std::string& text, size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const char c = text[pos++];
  switch (c) {
    case 'V': return ValueKind::kVoid;
    case 'Z': return ValueKind::kBool;
    case 'I': return ValueKind::kInt;
    case 'J': return ValueKind::kLong;
    case 'F': return ValueKind::kFloat;
    case 'D': return ValueKind::kDouble;
    case '[': {
      const std::string kStringArray = "Ljava/lang/String;";
      // pos is at most text.size() here, since '[' was just consumed, so compare cannot throw even
      // when the text ends at '['.
      if (text.compare(pos, kStringArray.size(), kStringArray) != 0) return std::nullopt;
      pos += kStringArray.size();
      return ValueKind::kStringList;
    }
    case 'L': {
      const size_t end = text.find(';', pos);
      if (end == std::string::npos) return std::nullopt;
      const std::string name = text.substr(pos, end - pos);
      pos = end + 1;
      for (const auto& [javaName, kind] : kObjectTypes) {
        if (name == javaName) return kind;
      }
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<JniSignature> parseJniSignature(const std::string& text) {
  if (text.empty() || text[0] != '(') return std::nullopt;
  JniSignature sig;
  size_t pos = 1;
  while (pos < text.size() && text[pos] != ')') {
    auto kind = readType(text, pos);
    if (!kind || *kind == ValueKind::kVoid) return std::nullopt;
    sig.params.push_back(*kind);
  }
  if (pos >= text.size()) return std::nullopt;  // no ')'
  ++pos;
  auto result = readType(text, pos);
  // For "(I)V" pos goes 1, 2, 3, 4 and ends at the size; "(I)VI" leaves a character over and is
  // rejected.
  if (!result || pos != text.size()) return std::nullopt;
  sig.result = *result;
  return sig;
}

bool argsMatch(const JniSignature& sig, const Args& args) {
  if (sig.params.size() != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i].kind() != sig.params[i]) return false;
  }
  return true;
}

}  // namespace host
