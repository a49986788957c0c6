#pragma once
// Builds JSON texts with RapidJSON: typed members described by a JsonParam
// are appended to a document's root object, and documents are written in
// compact form.
//
// Stateless; any thread, as long as one document is used by one thread.

#include <rapidjson/document.h>

#include <string>

#include "JsonParam.h"

namespace velmo {

class JsonHelper {
 public:
  static JsonHelper* getInstance();

  // Appends the member `param.name` to the root object of `param.document`
  // (also when a member of that name exists): STRING a copy of stringValue,
  // INT intValue, STRING_ARRAY copies of stringList, VALUE_ARRAY the values
  // moved in order (null pointers skipped), VALUE the value moved. A null
  // root becomes an empty object first; a null document, a root that is not
  // an object, a null VALUE or an unknown type adds nothing.
  void addParamToJson(JsonParam param);
  // The document in compact form.
  std::string getJsonString(const rapidjson::Document& document) const;

 private:
  JsonHelper() = default;
};

}  // namespace velmo
