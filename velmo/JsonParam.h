#pragma once
// One typed member to add to a RapidJSON document with JsonHelper.
//
// A plain record, copied by value. The document and the values are borrowed;
// values of type VALUE_ARRAY and VALUE are moved into the document (they are
// left null), so they must come from the document's allocator.

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velmo {

struct JsonParam {
  enum Type : std::int32_t { STRING = 0, INT = 1, STRING_ARRAY = 2, VALUE_ARRAY = 3, VALUE = 4 };

  rapidjson::Document* document = nullptr;  // whose root object receives the member
  std::string name;
  std::string stringValue;                  // STRING
  std::int32_t intValue = 0;                // INT
  std::vector<std::string> stringList;      // STRING_ARRAY
  std::vector<rapidjson::Value*> valueList; // VALUE_ARRAY
  std::int32_t type = STRING;
  rapidjson::Value* value = nullptr;        // VALUE
};

}  // namespace velmo
