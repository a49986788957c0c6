#include "LuaParam.h"

namespace velmo {

LuaParam::LuaParam() = default;

LuaParam::LuaParam(bool value) : kind(KIND_BOOL), boolValue(value) {}

LuaParam::LuaParam(int value) : kind(KIND_INT), intValue(value) {}

LuaParam::LuaParam(const char* value) : kind(KIND_STRING), stringValue(value != nullptr ? value : "") {}

LuaParam::LuaParam(std::vector<std::string> list) : kind(KIND_STRING_LIST), stringList(std::move(list)) {}

LuaParam::LuaParam(LuaObject* value) : kind(KIND_TABLE), object(value) {}

LuaParam::LuaParam(std::map<std::string, LuaParam> map) : kind(KIND_MAP), mapValue(std::move(map)) {}

LuaParam::LuaParam(const LuaParam& other) = default;

LuaParam::LuaParam(const LuaParam* other) {
  if (other != nullptr) *this = *other;
}

LuaParam& LuaParam::operator=(const LuaParam& other) = default;

LuaParam::~LuaParam() = default;

}  // namespace velmo
