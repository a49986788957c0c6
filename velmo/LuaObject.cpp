#include "LuaObject.h"

#include <set>

namespace velmo {

namespace {

LuaParam deepCopy(const LuaParam& value) {
  LuaParam copy(value);
  if (copy.kind == LuaParam::KIND_TABLE && copy.object != nullptr) copy.object = new LuaObject(*value.object);
  return copy;
}

}  // namespace

LuaObject::LuaObject(const LuaObject& other) : error(other.error) { addDeepCopies(other.values); }

LuaObject::LuaObject(const LuaObject* other) {
  if (other == nullptr) return;
  error = other->error;
  addDeepCopies(other->values);
}

LuaObject::LuaObject(LuaObject&& other) noexcept : error(other.error), values(std::move(other.values)) {
  other.values.clear();
}

LuaObject& LuaObject::operator=(const LuaObject& other) {
  if (this == &other) return *this;
  error = other.error;
  addDeepCopies(other.values);
  return *this;
}

LuaObject& LuaObject::operator=(LuaObject&& other) noexcept {
  if (this == &other) return *this;
  releaseOwned();
  error = other.error;
  values = std::move(other.values);
  other.values.clear();
  return *this;
}

LuaObject::~LuaObject() { releaseOwned(); }

void LuaObject::addDeepCopies(const Map& source) {
  for (const auto& entry : source) {
    if (values.count(entry.first) == 0) values.emplace(entry.first, deepCopy(entry.second));
  }
}

void LuaObject::releaseOwned() {
  for (auto& entry : values) {
    if (entry.second.kind == LuaParam::KIND_TABLE) {
      delete entry.second.object;
      entry.second.object = nullptr;
    }
  }
  values.clear();
}

void LuaObject::insertVal(const std::string& key, const LuaParam& value) {
  auto found = values.find(key);
  if (found == values.end()) {
    values.emplace(key, value);
    return;
  }
  if (value.kind == LuaParam::KIND_TABLE && value.object != nullptr && value.object != found->second.object) {
    delete value.object;
  }
}

void LuaObject::setMap(const Map& map) {
  std::set<const LuaObject*> kept;
  for (const auto& entry : map) {
    if (entry.second.kind == LuaParam::KIND_TABLE) kept.insert(entry.second.object);
  }
  for (auto& entry : values) {
    if (entry.second.kind == LuaParam::KIND_TABLE && kept.count(entry.second.object) == 0) {
      delete entry.second.object;
    }
  }
  values = map;
}

LuaParam LuaObject::getVal(const std::string& key) const {
  auto found = values.find(key);
  return found == values.end() ? LuaParam() : found->second;
}

bool LuaObject::eraseVal(const std::string& key) {
  auto found = values.find(key);
  if (found == values.end()) return false;
  if (found->second.kind == LuaParam::KIND_TABLE) delete found->second.object;
  values.erase(found);
  return true;
}

}  // namespace velmo
