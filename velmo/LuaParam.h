#pragma once
// One value exchanged with the rules scripts: a tagged value of one of seven
// kinds (see Kind). Plain value type, main thread only.
//
// Ownership: a table-kind parameter only points to its LuaObject; it never
// owns it. The maker of the object releases it, unless the parameter is
// stored into a LuaObject (insertVal, setMap), which then owns the object.

#include <map>
#include <string>
#include <vector>

namespace velmo {

class LuaObject;

class LuaParam {
 public:
  enum Kind : int {
    KIND_NONE = 0,        // a script nil
    KIND_BOOL = 1,        // boolValue
    KIND_INT = 2,         // intValue
    KIND_STRING = 3,      // stringValue
    KIND_STRING_LIST = 4, // stringList
    KIND_TABLE = 5,       // object (borrowed)
    KIND_MAP = 6,         // mapValue
  };

  LuaParam();
  explicit LuaParam(bool value);
  explicit LuaParam(int value);
  // Copies the NUL-terminated text; null gives an empty string.
  explicit LuaParam(const char* value);
  explicit LuaParam(std::vector<std::string> list);
  explicit LuaParam(LuaObject* object);
  explicit LuaParam(std::map<std::string, LuaParam> map);
  // Copies every field; `object` is copied as a pointer. A null pointer gives
  // a none-kind parameter.
  LuaParam(const LuaParam& other);
  explicit LuaParam(const LuaParam* other);
  LuaParam& operator=(const LuaParam& other);
  ~LuaParam();

  std::map<std::string, LuaParam> getMapValue() const { return mapValue; }

  int kind = KIND_NONE;
  bool boolValue = false;
  int intValue = 0;
  std::string stringValue;
  std::vector<std::string> stringList;
  std::map<std::string, LuaParam> mapValue;
  LuaObject* object = nullptr;
};

}  // namespace velmo
