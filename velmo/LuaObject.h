#pragma once
// A script table on the native side: string keys (ascending byte order) to
// LuaParam values, plus an error flag. Main thread only.
//
// Ownership: the object owns every LuaObject its table-kind entries point to
// and destroys them (recursively) with itself. Entries handed in through
// insertVal and setMap pass their objects into this ownership.

#include <map>
#include <string>

#include "LuaParam.h"

namespace velmo {

class LuaObject {
 public:
  using Map = std::map<std::string, LuaParam>;

  LuaObject() = default;
  explicit LuaObject(bool error) : error(error) {}
  // Deep copies: each table-kind entry gets a new copy of its object.
  LuaObject(const LuaObject& other);
  explicit LuaObject(const LuaObject* other);
  LuaObject(LuaObject&& other) noexcept;
  // Copies the error flag, then adds a deep copy of each source entry whose
  // key is not held yet; held entries stay as they are.
  LuaObject& operator=(const LuaObject& other);
  // Replaces everything: releases the owned objects, then takes over `other`.
  LuaObject& operator=(LuaObject&& other) noexcept;
  ~LuaObject();

  // Stores a copy of the value when the key is new; the first value stored
  // under a key wins. A table-kind value's object becomes owned by this
  // object either way: when the key is already held, the refused object is
  // released at once (nobody else owns it).
  void insertVal(const std::string& key, const LuaParam& value);
  // Replaces the entries with copies of `map`; its table-kind objects pass
  // into this object's ownership. Objects owned before and not in `map` are
  // released.
  void setMap(const Map& map);
  // A copy of the entries; table-kind entries point to objects owned here,
  // valid only while this object lives.
  Map getMap() const { return values; }
  // A copy of the entry, or a none-kind parameter.
  LuaParam getVal(const std::string& key) const;
  // Removes the entry (releasing its object). True when it was there.
  bool eraseVal(const std::string& key);
  bool isError() const { return error; }

  bool error = false;
  Map values;

 private:
  void releaseOwned();
  void addDeepCopies(const Map& source);
};

}  // namespace velmo
