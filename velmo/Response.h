#pragma once
// The outcome of one call into a script. Plain value, main thread only.
// Its `kind` numbers differ from LuaParam's kinds.

#include <string>

#include "LuaObject.h"

namespace velmo {

class Response {
 public:
  enum Kind : int { KIND_NONE = 0, KIND_INT = 1, KIND_STRING = 2, KIND_TABLE = 3, KIND_BOOL = 4 };

  Response() = default;
  Response(const Response& other) = default;
  Response(Response&& other) noexcept = default;
  // Both replace every field, the object included (a reused response never
  // keeps entries of an earlier result).
  Response& operator=(const Response& other);
  Response& operator=(Response&& other) noexcept;

  bool isError = false;
  std::string errorMessage;
  bool boolValue = false;
  int intValue = 0;
  std::string stringValue;
  LuaObject object;
  int kind = KIND_NONE;
};

}  // namespace velmo
