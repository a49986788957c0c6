/*
 * Assigns one script result over another, field by field, by copy or by move, so nothing of the
 * earlier result remains.
 */
#include "Response.h"

namespace velmo {

Response& Response::operator=(const Response& other) {
  if (this == &other) return *this;
  isError = other.isError;
  errorMessage = other.errorMessage;
  boolValue = other.boolValue;
  intValue = other.intValue;
  stringValue = other.stringValue;
  object = LuaObject(other.object);
  kind = other.kind;
  return *this;
}

Response& Response::operator=(Response&& other) noexcept {
  // Without this check, moving a response onto itself could lose its strings and object.
  if (this == &other) return *this;
  isError = other.isError;
  errorMessage = std::move(other.errorMessage);
  boolValue = other.boolValue;
  intValue = other.intValue;
  stringValue = std::move(other.stringValue);
  object = std::move(other.object);
  kind = other.kind;
  return *this;
}

}  // namespace velmo
