#pragma once
// Parses JNI method signatures such as "(Ljava/lang/String;I)V" into the
// value kinds of their parameters and result. Outside-input safe: a malformed
// or unsupported signature gives std::nullopt, never a throw.

#include <optional>
#include <string>
#include <vector>

#include "host/Value.h"

namespace host {

struct JniSignature {
  std::vector<ValueKind> params;
  ValueKind result = ValueKind::kVoid;
};

// Supported types: V Z I J F D, Ljava/lang/String; Ljava/lang/Boolean;
// Ljava/lang/Integer; Ljava/lang/Long; Ljava/lang/Float; Ljava/lang/Double;
// [Ljava/lang/String; Lorg/json/JSONObject; Ljava/util/Hashtable;
// Ljava/util/HashMap; Ljava/util/Map. "V" is allowed only as the result.
std::optional<JniSignature> parseJniSignature(const std::string& text);

// True when `args` has exactly the parameter kinds of `sig`, in order.
bool argsMatch(const JniSignature& sig, const Args& args);

}  // namespace host
