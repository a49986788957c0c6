#include "velmo/LuaObject.h"

#include <gtest/gtest.h>

#include "velmo/Response.h"

namespace {

using velmo::LuaObject;
using velmo::LuaParam;

TEST(LuaParam, EachConstructorFillsItsKindAndLeavesTheRestEmpty) {
  LuaObject table;
  std::map<std::string, LuaParam> map{{"k", LuaParam(3)}};
  const LuaParam params[] = {LuaParam(),
                             LuaParam(true),
                             LuaParam(-7),
                             LuaParam("text"),
                             LuaParam(std::vector<std::string>{"1", "2"}),
                             LuaParam(&table),
                             LuaParam(map)};
  for (int kind = 0; kind < 7; ++kind) {
    const LuaParam& p = params[kind];
    EXPECT_EQ(p.kind, kind);
    EXPECT_EQ(p.stringValue.empty(), kind != LuaParam::KIND_STRING) << kind;
    EXPECT_EQ(p.stringList.empty(), kind != LuaParam::KIND_STRING_LIST) << kind;
    EXPECT_EQ(p.mapValue.empty(), kind != LuaParam::KIND_MAP) << kind;
    EXPECT_EQ(p.object == nullptr, kind != LuaParam::KIND_TABLE) << kind;
  }
  EXPECT_TRUE(params[1].boolValue);
  EXPECT_EQ(params[2].intValue, -7);
  EXPECT_EQ(LuaParam(static_cast<const char*>(nullptr)).stringValue, "");
  LuaParam copy(&params[5]);
  EXPECT_EQ(copy.object, &table);  // copies share the table
  EXPECT_EQ(LuaParam(static_cast<const LuaParam*>(nullptr)).kind, LuaParam::KIND_NONE);
  EXPECT_EQ(params[6].getMapValue().at("k").intValue, 3);
}

TEST(LuaObject, FirstValueUnderAKeyWinsAndKeysAreInByteOrder) {
  LuaObject object;
  EXPECT_FALSE(object.isError());
  EXPECT_TRUE(LuaObject(true).isError());
  object.insertVal("2", LuaParam(2));
  object.insertVal("10", LuaParam(10));
  object.insertVal("1", LuaParam(1));
  object.insertVal("1", LuaParam(99));
  // A refused table is released by the receiver (the leak check sees it).
  object.insertVal("1", LuaParam(new LuaObject()));
  std::vector<std::string> keys;
  for (const auto& entry : object.values) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "10", "2"}));
  EXPECT_EQ(object.getVal("1").intValue, 1);
  EXPECT_EQ(object.getVal("missing").kind, LuaParam::KIND_NONE);
}

// A source with a nested table two levels deep.
LuaObject* makeNested() {
  auto* inner = new LuaObject();
  inner->insertVal("e", LuaParam(1));
  auto* middle = new LuaObject();
  middle->insertVal("inner", LuaParam(inner));
  auto* outer = new LuaObject(true);
  outer->insertVal("d", LuaParam(middle));
  outer->insertVal("s", LuaParam("x"));
  return outer;
}

TEST(LuaObject, DeepCopiesOutliveTheirSourceAndTheOtherWayRound) {
  LuaObject* source = makeNested();
  LuaObject copy(*source);
  LuaObject copyFromPointer(source);
  EXPECT_TRUE(copy.isError());
  EXPECT_NE(copy.getVal("d").object, source->getVal("d").object);
  delete source;  // the copies' tables are their own
  EXPECT_EQ(copy.getVal("d").object->getVal("inner").object->getVal("e").intValue, 1);
  EXPECT_EQ(copyFromPointer.getVal("s").stringValue, "x");
  {
    LuaObject second(copy);
  }  // destroying a copy leaves the source intact
  EXPECT_EQ(copy.getVal("d").object->getVal("inner").object->getVal("e").intValue, 1);
}

TEST(LuaObject, AssignmentAddsOnlyMissingKeys) {
  LuaObject target;
  target.insertVal("a", LuaParam(1));
  LuaObject source(true);
  source.insertVal("a", LuaParam(2));
  source.insertVal("t", LuaParam(new LuaObject()));
  target = source;
  EXPECT_TRUE(target.isError());
  EXPECT_EQ(target.getVal("a").intValue, 1);
  ASSERT_EQ(target.getVal("t").kind, LuaParam::KIND_TABLE);
  EXPECT_NE(target.getVal("t").object, source.getVal("t").object);
}

TEST(LuaObject, SetMapTakesTheTablesAndReleasesTheOldOnes) {
  LuaObject object;
  object.insertVal("old", LuaParam(new LuaObject()));
  auto* kept = new LuaObject();
  kept->insertVal("k", LuaParam(5));
  object.setMap({{"new", LuaParam(kept)}, {"n", LuaParam(3)}});
  EXPECT_EQ(object.getVal("old").kind, LuaParam::KIND_NONE);
  EXPECT_EQ(object.getVal("new").object, kept);
  // Setting the object's own entries again keeps the tables alive.
  object.setMap(object.getMap());
  EXPECT_EQ(object.getVal("new").object->getVal("k").intValue, 5);
  EXPECT_TRUE(object.eraseVal("new"));
  EXPECT_FALSE(object.eraseVal("new"));
}

TEST(Response, DefaultsAndReassignmentReplaceTheObject) {
  velmo::Response response;
  EXPECT_FALSE(response.isError);
  EXPECT_EQ(response.errorMessage, "");
  EXPECT_FALSE(response.boolValue);
  EXPECT_EQ(response.intValue, 0);
  EXPECT_TRUE(response.object.values.empty());
  velmo::Response first;
  first.object.insertVal("a", LuaParam(1));
  first.kind = velmo::Response::KIND_TABLE;
  velmo::Response second;
  second.object.insertVal("b", LuaParam(new LuaObject()));
  response = std::move(first);
  response = second;  // a reused response keeps nothing of the earlier result
  EXPECT_EQ(response.object.getVal("a").kind, LuaParam::KIND_NONE);
  EXPECT_EQ(response.object.getVal("b").kind, LuaParam::KIND_TABLE);
  EXPECT_NE(response.object.getVal("b").object, second.object.getVal("b").object);
}

}  // namespace
