/*
 * Exercises the bridge between C++ and Lua in three layers: calls with converted arguments and
 * results, loading a script by download or from the client, and the shipped rules scripts run
 * through both. Arguments go in as LuaParam and LuaObject values and the outcome comes back in one
 * Response, whose isError must be read before its value fields, because those keep plain defaults
 * after a failure. Downloads are recorded by web_ and answered by finish(), so a test decides when
 * and in which order they complete. Many tests compare the Lua stack's height before and after,
 * since a slot left behind by a call would pile up in the state.
 */
#include "velmo/LuaHelper.h"

#include <gtest/gtest.h>

#include "LuaTestSupport.h"

namespace {

using velmo::LuaHelper;
using velmo::LuaObject;
using velmo::LuaParam;
using velmo::Response;
using velmo_lua_test::LuaFixture;

// Supplies small Lua functions that hand values back unchanged, count or join their arguments, or
// fail, so that a test sees the conversion alone and no script logic.
class LuaHelperCalls : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    run(R"(
      function give(v) return v end
      function value_of(name)
        local values = { t = true, f = false, n = 7, s12 = "12", f29 = 2.9, fm29 = -2.9,
                         abc = "abc", tab = { 10, 20, 30 }, huge = 1e300 }
        return values[name]
      end
      function count(...) return #{...} end
      function fail() error("boom") end
      function join(a, b, c) return tostring(a) .. "|" .. tostring(b) .. "|" .. tostring(c) end
    )");
  }

  // Fetches a value that already lives in Lua by its name. That way a result can have a form no
  // LuaParam here could pass in, such as 2.9, 1e300 or nil.
  Response any(const char* name) {
    LuaParam p(name);
    return helper_.callLuaFuncWithParam("value_of", &p, nullptr);
  }

  LuaHelper helper_;
};

TEST_F(LuaHelperCalls, AnyResultIsReadByItsType) {
  struct Case {
    const char* name;
    int kind;
    int intValue;
    const char* text;
  };
  // The untyped call chooses the kind from the value. Text that reads as a number becomes an int
  // ("12" gives 12), fractions are cut toward zero (2.9 gives 2, -2.9 gives -2), and a missing
  // value gives KIND_NONE without an error. A boolean leaves intValue at 0; its value is checked
  // after the loop.
  const Case cases[] = {
      {"t", Response::KIND_BOOL, 0, ""},         {"n", Response::KIND_INT, 7, ""},
      {"s12", Response::KIND_INT, 12, ""},       {"f29", Response::KIND_INT, 2, ""},
      {"fm29", Response::KIND_INT, -2, ""},      {"abc", Response::KIND_STRING, 0, "abc"},
      {"tab", Response::KIND_TABLE, 0, ""},      {"missing", Response::KIND_NONE, 0, ""},
      {"huge", Response::KIND_INT, 2147483647, ""},  // clamped, never undefined
  };
  int top = lua_gettop(L());
  for (const Case& c : cases) {
    Response r = any(c.name);
    EXPECT_FALSE(r.isError) << c.name;
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.intValue, c.intValue) << c.name;
    EXPECT_EQ(r.stringValue, c.text) << c.name;
  }
  EXPECT_TRUE(any("t").boolValue);
  // List positions turn into text keys, so the third entry is found under "3".
  EXPECT_EQ(any("tab").object.getVal("3").intValue, 30);
  EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(LuaHelperCalls, TypedCallsFillTheirFieldAndKind) {
  // A LuaParam made without a value stands for nil.
  LuaParam seven(7), text("9x"), yes(true), none;
  EXPECT_EQ(helper_.callIntLuaFuncWithParam("give", &seven, nullptr).intValue, 7);
  // A value of the wrong type is no error for a typed call: "9x" is not a number, so the field
  // stays 0.
  EXPECT_EQ(helper_.callIntLuaFuncWithParam("give", &text, nullptr).intValue, 0);  // not a number
  EXPECT_EQ(helper_.callIntLuaFuncWithParam("give", &seven, nullptr).kind, Response::KIND_INT);
  EXPECT_EQ(helper_.callStringLuaFuncWithParam("give", &seven, nullptr).stringValue, "7");
  // A number converts to text, as 7 does above, but a boolean does not and leaves the string
  // empty.
  EXPECT_EQ(helper_.callStringLuaFuncWithParam("give", &yes, nullptr).stringValue, "");
  EXPECT_EQ(helper_.callStringLuaFuncWithParam("give", &text, nullptr).kind, Response::KIND_STRING);
  EXPECT_TRUE(helper_.callBoolLuaFuncWithParam("give", &yes, nullptr).boolValue);
  EXPECT_FALSE(helper_.callBoolLuaFuncWithParam("give", &none, nullptr).boolValue);
  EXPECT_EQ(helper_.callBoolLuaFuncWithParam("give", &yes, nullptr).kind, Response::KIND_BOOL);
  // The Lua function does return true here; the void call drops it and reports no kind.
  EXPECT_EQ(helper_.callVoidLuaFuncWithParam("give", &yes, nullptr).kind, Response::KIND_NONE);
  LuaObject table;
  table.insertVal("a", LuaParam(1));
  LuaParam tableParam(&table);
  Response object = helper_.callLuaObjectFuncWithParam("give", &tableParam, nullptr);
  EXPECT_EQ(object.kind, Response::KIND_TABLE);
  EXPECT_EQ(object.object.getVal("a").intValue, 1);
  // A result that is no table gives an object without entries.
  EXPECT_TRUE(helper_.callLuaObjectFuncWithParam("give", &seven, nullptr).object.values.empty());
}

TEST_F(LuaHelperCalls, ArgumentsStopAtTheFirstNullPointer) {
  LuaParam a(1), b("two"), c(true);
  EXPECT_EQ(helper_.callIntLuaFuncWithParam("count", nullptr).intValue, 0);
  // The list ends at the first null pointer, so c is never passed and count sees 2 arguments. A
  // null in the middle therefore cuts off what follows; a nil argument has to be passed as an
  // empty LuaParam.
  EXPECT_EQ(helper_.callIntLuaFuncWithParam("count", &a, &b, nullptr, &c, nullptr).intValue, 2);
  EXPECT_EQ(helper_.callStringLuaFuncWithParam("join", &a, &b, &c, nullptr).stringValue, "1|two|true");
  // The vector knows its own length and needs no closing null.
  EXPECT_EQ(helper_.callLuaFuncWithParam("count", std::vector<LuaParam*>{&a, &b, &c}).intValue, 3);
}

TEST_F(LuaHelperCalls, ErrorsAreReportedAndTheStackStaysBalanced) {
  int top = lua_gettop(L());
  Response failed = helper_.callStringLuaFuncWithParam("fail", nullptr);
  EXPECT_TRUE(failed.isError);
  EXPECT_NE(failed.errorMessage.find("boom"), std::string::npos);
  EXPECT_EQ(failed.stringValue, "");
  Response missing = helper_.callIntLuaFuncWithParam("no_such_function", nullptr);
  // Calling a name that is not defined ends as an error with a message, like a failure inside the
  // script, and leaves the value at its default.
  EXPECT_TRUE(missing.isError);
  EXPECT_FALSE(missing.errorMessage.empty());
  EXPECT_EQ(missing.intValue, 0);
  LuaParam seven(7);
  // Repeated so that even one slot left per call shows clearly, as 1000 extra entries on the
  // stack.
  for (int i = 0; i < 1000; ++i) helper_.callLuaFuncWithParam("give", &seven, nullptr);
  EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(LuaHelperCalls, StringListsAreNamedWithOneSharedCounter) {
  run(R"(function keys(t)
           local names = {}
           for k, v in pairs(t) do names[#names + 1] = k .. "=" .. tostring(v) end
           table.sort(names)
           return table.concat(names, ",")
         end)");
  // The counter is shared by the whole process and earlier tests may have moved it, so it is set
  // before exact names are compared.
  LuaHelper::listCounterForTesting() = 1;
  LuaObject first;
  // A string list does not become a nested table. Its entries go into the surrounding table under
  // the field's name plus the running number: "5" and "6" become cards1 and cards2.
  first.insertVal("cards", LuaParam(std::vector<std::string>{"5", "6"}));
  LuaParam p1(&first);
  EXPECT_EQ(helper_.callStringLuaFuncWithParam("keys", &p1, nullptr).stringValue, "cards1=5,cards2=6");
  LuaHelper other;  // the counter is shared by every helper
  // Numbering goes on where the last call stopped, so the same list now arrives as cards3 and
  // cards4. A script must not expect it to start at 1.
  EXPECT_EQ(other.callStringLuaFuncWithParam("keys", &p1, nullptr).stringValue, "cards3=5,cards4=6");
}

TEST_F(LuaHelperCalls, ObjectsBecomeTablesEntryByEntry) {
  run(R"(function describe(t)
           local parts = {}
           for k, v in pairs(t) do
             local text = type(v) == "table" and ("{" .. describe(v) .. "}") or tostring(v)
             parts[#parts + 1] = k .. "=" .. text
           end
           table.sort(parts)
           return table.concat(parts, ",")
         end)");
  auto* nested = new LuaObject();
  nested->insertVal("e", LuaParam(1));
  LuaObject object;
  object.insertVal("b", LuaParam(true));
  object.insertVal("i", LuaParam(-5));
  // Storing nil in a Lua table creates no entry, so this key is missing from the expected text.
  object.insertVal("nil", LuaParam());
  object.insertVal("s", LuaParam("x"));
  object.insertVal("t", LuaParam(nested));
  // A map's scalar entries go into the table itself, not under its key.
  object.insertVal("m", LuaParam(std::map<std::string, LuaParam>{
                            {"row1name", LuaParam("ann")}, {"rowCount", LuaParam(1)}, {"l", LuaParam(std::vector<std::string>{"z"})}}));
  LuaParam p(&object);
  // The map's row1name and rowCount stand beside the object's own keys, with no m anywhere. The
  // list l inside the map is not carried over.
  EXPECT_EQ(helper_.callStringLuaFuncWithParam("describe", &p, nullptr).stringValue,
            "b=true,i=-5,row1name=ann,rowCount=1,s=x,t={e=1}");
}

TEST_F(LuaHelperCalls, TablesBecomeObjects) {
  run(R"(
    cyclic = { name = "c" }
    cyclic.self = cyclic
    function sample()
      return { 10, 20, 30, [10] = "ten", nested = { x = "1.5", y = "y" }, flag = false,
               fn = print, [1.5] = "float key" }
    end
    function clash() local t = {} t[1] = "number"; t["1"] = "text"; return t end
  )");
  Response r = helper_.callLuaObjectFuncWithParam("sample", nullptr);
  ASSERT_FALSE(r.isError);
  const LuaObject& o = r.object;
  std::vector<std::string> keys;
  for (const auto& entry : o.values) keys.push_back(entry.first);
  // Number keys have become text and sort as text, so "10" comes before "2" and 1.5 keeps its
  // fraction.
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "1.5", "10", "2", "3", "flag", "nested"}));  // fn skipped
  EXPECT_EQ(o.getVal("1").intValue, 10);
  EXPECT_EQ(o.getVal("10").stringValue, "ten");
  EXPECT_EQ(o.getVal("flag").kind, LuaParam::KIND_BOOL);
  ASSERT_EQ(o.getVal("nested").kind, LuaParam::KIND_TABLE);
  EXPECT_EQ(o.getVal("nested").object->getVal("x").intValue, 1);  // numeric text, truncated
  EXPECT_EQ(o.getVal("nested").object->getVal("y").stringValue, "y");
  // The number 1 and the text "1" are two keys in Lua but the same key here, so one entry
  // survives. Which one depends on the order of the walk, so the size alone is checked.
  EXPECT_EQ(helper_.callLuaObjectFuncWithParam("clash", nullptr).object.values.size(), 1u);
  // A table that holds itself is refused, also as a call's result.
  lua_getfield(L(), LUA_GLOBALSINDEX, "cyclic");
  int top = lua_gettop(L());
  // Reads the table on top of the stack and leaves it there, also when it refuses it; the caller
  // pops it.
  LuaObject cyclic = helper_.buildLuaObjectFromTable(false);
  EXPECT_EQ(lua_gettop(L()), top);
  lua_pop(L(), 1);
  EXPECT_TRUE(cyclic.isError());
  EXPECT_TRUE(cyclic.values.empty());
}

// Tables the application cannot take whole are refused, not cut: one that
// holds itself (its copy would never end), nesting past 32, and shared
// tables that would be copied past 65536 entries (2^40 here).
TEST_F(LuaHelperCalls, TablesPastTheLimitsAreRefused) {
  // In shared, 20 steps each refer twice to the table before. Lua holds 21 small tables, but
  // copying every reference would give 2^20, over a million, copies of the innermost one. In
  // holdsItself the way back to t leads through two inner tables, so comparing a table with its
  // direct parent would not find the cycle.
  run(R"(
    function nested(depth) local t = { leaf = 1 } for i = 1, depth do t = { inner = t } end return t end
    function holdsItself() local t = { a = 1 } t.b = { c = { back = t } } return t end
    function shared() local t = { x = 1 } for i = 1, 20 do t = { left = t, right = t } end return t end
    function many() local t = {} for i = 1, 70000 do t[i] = i end return t end
  )");
  // The functions other than nested ignore their argument, so an empty LuaParam is passed to them.
  struct Case {
    const char* name;
    const char* function;
    LuaParam argument;
    const char* refusal;  // empty: converted
  } cases[] = {
      {"nested 32 deep", "nested", LuaParam(32), ""},
      {"nested 33 deep", "nested", LuaParam(33), "tables nested more than 32 deep"},
      {"a cycle through nested tables", "holdsItself", LuaParam(), "a table that holds itself"},
      {"shared tables", "shared", LuaParam(), "more than 65536 entries"},
      {"too many entries", "many", LuaParam(), "more than 65536 entries"},
  };
  for (Case& c : cases) {
    int top = lua_gettop(L());
    Response r = helper_.callLuaObjectFuncWithParam(c.function, &c.argument, nullptr);
    EXPECT_EQ(lua_gettop(L()), top) << c.name;
    if (*c.refusal == '\0') {
      EXPECT_FALSE(r.isError) << c.name << ": " << r.errorMessage;
      // The outermost table holds nothing but inner; the leaf is 32 levels further down.
      EXPECT_EQ(r.object.values.size(), 1u) << c.name;
    } else {
      EXPECT_TRUE(r.isError) << c.name;
      EXPECT_EQ(r.errorMessage, std::string("result table refused: ") + c.refusal) << c.name;
      EXPECT_TRUE(r.object.values.empty()) << c.name;
    }
    // The untyped call, here with its arguments in a vector, must keep to the same limits as the
    // call that asks for a table.
    Response any = helper_.callLuaFuncWithParam(c.function, std::vector<LuaParam*>{&c.argument});
    EXPECT_EQ(any.isError, *c.refusal != '\0') << c.name;
  }
}

TEST_F(LuaHelperCalls, PushedTablesRoundTrip) {
  LuaObject object;
  object.insertVal("a", LuaParam(4));
  int top = lua_gettop(L());
  helper_.pushTableFromLuaObject(&object, 123);
  lua_pushnil(L());
  // With true, the nil pushed above serves as the start key of the walk and is used up by it, so a
  // single pop for the table restores the height.
  LuaObject back = helper_.buildLuaObjectFromTable(true);
  lua_pop(L(), 1);
  EXPECT_EQ(lua_gettop(L()), top);
  EXPECT_EQ(back.getVal("a").intValue, 4);
}

// ---- loading ---------------------------------------------------------------

class LuaHelperLoading : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    velmo::LuaManager::getInstance()->fillWhiteListedServers({"scripts.example.test"});
  }
  static constexpr const char* kUrl = "https://scripts.example.test/rules.lua";
  static constexpr const char* kCompanion = "https://scripts.example.test/rules.dat";
  // One entry per callback, so comparing the whole list also catches a callback that came twice or
  // not at all.
  std::vector<bool> reports_;
  velmo::LuaHelper::InitCallback record() {
    return [this](bool loaded) { reports_.push_back(loaded); };
  }
};

TEST_F(LuaHelperLoading, ADownloadedScriptLoadsAndRegistersTheSystemFunctions) {
  LuaHelper helper;
  helper.initializeLua(velmo::Info{kUrl, ""}, record());
  // Nothing is reported while the download is open; the callback comes with its answer.
  EXPECT_TRUE(reports_.empty());
  ASSERT_TRUE(web_->finish(kUrl, true, "function get_version() return 'v9' end"));
  EXPECT_EQ(reports_, std::vector<bool>{true});
  EXPECT_TRUE(helper.isLuaInitialized());
  EXPECT_EQ(helper.callStringLuaFuncWithParam("get_version", nullptr).stringValue, "v9");
  // The system functions come with the load: a registered one is a C function among the globals,
  // and no test code has put it there.
  lua_getfield(L(), LUA_GLOBALSINDEX, "createTableWithFields");
  EXPECT_TRUE(lua_iscfunction(L(), -1));
  lua_pop(L(), 1);
  // Loaded: true at once, no second download.
  helper.initializeLua(velmo::Info{kUrl, ""}, record());
  EXPECT_EQ(reports_, (std::vector<bool>{true, true}));
  EXPECT_EQ(web_->downloads.size(), 1u);
}

TEST_F(LuaHelperLoading, AScriptThatFailsToRunIsNotLoaded) {
  LuaHelper helper;
  helper.initializeLua(velmo::Info{kUrl, ""}, record());
  // The download itself succeeds. Running the chunk raises the error, and that is enough for the
  // load to count as failed.
  ASSERT_TRUE(web_->finish(kUrl, true, "error('broken script')"));
  EXPECT_EQ(reports_, std::vector<bool>{false});
  EXPECT_FALSE(helper.isLuaInitialized());
  // A script shipped with the client has no callback; the result comes back directly, false for a
  // file that is not found.
  EXPECT_FALSE(helper.initializeLuaEmbeddedInClient("no_such_script.lua"));
  EXPECT_FALSE(helper.isLuaInitialized());
}

// A downloaded script runs sandboxed: what it may not reach fails its load,
// and a function past its budgets fails as a call (a failed rating) while
// the state serves the next call.
TEST_F(LuaHelperLoading, AHostileDownloadedScriptIsRefusedOrStoppedAndTheStateStaysUsable) {
  {
    LuaHelper helper;
    helper.initializeLua(velmo::Info{kUrl, ""}, record());
    // The refused os.execute raises an error while the chunk runs, so the whole script counts as
    // not loaded.
    ASSERT_TRUE(web_->finish(kUrl, true, "os.execute('true')"));
    EXPECT_EQ(reports_, std::vector<bool>{false});
    EXPECT_FALSE(helper.isLuaInitialized());
  }
  reports_.clear();
  LuaHelper helper;
  helper.initializeLua(velmo::Info{kUrl, ""}, record());
  // Both endless functions are merely defined while the chunk runs, so the load passes. The
  // budgets come into play when they are called.
  ASSERT_TRUE(web_->finish(kUrl, true,
                           "function checkForBestHandTest(wild, hand) while true do end end\n"
                           "function count_points() local t, n = {}, 0 while true do n = n + 1 t[n] = n end end\n"
                           "function get_version() return 'v9' end"));
  ASSERT_EQ(reports_, std::vector<bool>{true});
  int top = lua_gettop(L());
  LuaParam wild(-1), hand("1,2,3");
  Response rating = helper.callLuaObjectFuncWithParam("checkForBestHandTest", &wild, &hand, nullptr);
  EXPECT_TRUE(rating.isError);
  EXPECT_NE(rating.errorMessage.find("script stopped: over its time budget"), std::string::npos)
      << rating.errorMessage;
  // A missing key reads as 0, and 0 is also a rating that a good hand can get. A caller has to
  // look at isError first, or a stopped script passes for a perfect hand.
  EXPECT_EQ(rating.object.getVal("4").intValue, 0);
  Response points = helper.callStringLuaFuncWithParam("count_points", nullptr);
  EXPECT_TRUE(points.isError);
  EXPECT_NE(points.errorMessage.find("memory budget"), std::string::npos) << points.errorMessage;
  EXPECT_EQ(lua_gettop(L()), top);
  EXPECT_EQ(helper.callStringLuaFuncWithParam("get_version", nullptr).stringValue, "v9");
}

TEST_F(LuaHelperLoading, OnlyWhiteListedSecureAddressesAreDownloaded) {
  LuaHelper helper;
  // The first address names a listed host but is not https, and the second is https on a host that
  // is not listed. Both conditions must hold.
  for (const char* url : {"http://scripts.example.test/rules.lua", "https://other.test/rules.lua"}) {
    helper.initializeLua(velmo::Info{url, ""}, record());
  }
  // The script's own address is fine here, but the companion's is plain http. That refuses the
  // pair, so the script is not downloaded either.
  helper.initializeLua(velmo::Info{kUrl, "http://scripts.example.test/x"}, record());
  EXPECT_EQ(reports_, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(web_->downloads.empty());
}

TEST_F(LuaHelperLoading, WithACompanionTheSecondDownloadLoads) {
  LuaHelper helper;
  helper.initializeLua(velmo::Info{kUrl, kCompanion}, record());
  ASSERT_EQ(web_->downloads.size(), 2u);
  // The script arrives first and has to wait: it runs when the second of the two answers is in,
  // whichever that is.
  ASSERT_TRUE(web_->finish(kUrl, true, "loaded_marker = 1"));
  EXPECT_TRUE(reports_.empty());  // the companion is still missing
  ASSERT_TRUE(web_->finish(kCompanion, true, "data"));
  EXPECT_EQ(reports_, std::vector<bool>{true});
}

TEST_F(LuaHelperLoading, AFailedDownloadReportsFalseOnce) {
  LuaHelper helper;
  helper.initializeLua(velmo::Info{kUrl, kCompanion}, record());
  ASSERT_TRUE(web_->finish(kCompanion, false));
  // The other download still completes after the failure. It must neither load the script nor add
  // a second report.
  ASSERT_TRUE(web_->finish(kUrl, true, "x = 1"));
  EXPECT_EQ(reports_, std::vector<bool>{false});
  EXPECT_FALSE(helper.isLuaInitialized());
}

TEST_F(LuaHelperLoading, ARefusedDownloadFailsAtOnce) {
  web_->refuseDownloads = true;
  LuaHelper helper;
  helper.initializeLua(velmo::Info{kUrl, ""}, record());
  // The report comes before initializeLua returns, so a caller's callback must be ready to run
  // inside that call.
  EXPECT_EQ(reports_, std::vector<bool>{false});
  velmo::LuaHelper::setBridgeHooks({});  // no web manager at all
  helper.initializeLua(velmo::Info{kUrl, ""}, record());
  EXPECT_EQ(reports_, (std::vector<bool>{false, false}));
}

TEST_F(LuaHelperLoading, WithoutACallbackNothingIsLoaded) {
  LuaHelper helper;
  helper.initializeLua(velmo::Info{kUrl, ""}, nullptr);
  // The download is still made and answered, but without a callback its content is not run, so the
  // global stays nil.
  ASSERT_TRUE(web_->finish(kUrl, true, "never_loaded = 1"));
  EXPECT_FALSE(helper.isLuaInitialized());
  lua_getfield(L(), LUA_GLOBALSINDEX, "never_loaded");
  EXPECT_TRUE(lua_isnil(L(), -1));
  lua_pop(L(), 1);
}

TEST_F(LuaHelperLoading, ADestroyedHelperCancelsItsDownloadsAndHearsNothing) {
  // Held by a pointer so that the helper can be destroyed while a download is still open.
  auto helper = std::make_unique<LuaHelper>();
  EXPECT_EQ(LuaHelper::luaHelper, helper.get());
  helper->initializeLua(velmo::Info{kUrl, kCompanion}, record());
  web_->finish(kUrl, true, "x = 1");  // the first finished: its id is no longer pending
  helper.reset();
  EXPECT_EQ(LuaHelper::luaHelper, nullptr);
  // Two downloads were started and the first is done, so the second, with id 2, is the one left to
  // cancel.
  EXPECT_EQ(web_->cancelled, std::vector<int>{2});
  web_->finish(kCompanion, true, "late");  // a late answer finds nothing
  EXPECT_TRUE(reports_.empty());
}

// ---- the shipped rules scripts through the bridge -----------------------------

class ShippedScripts : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    // The scripts are looked up by bare file name, so their folder must be on the search path
    // before they are loaded.
    engine::FileUtils::getInstance()->addSearchPath(RUMMY_RESOURCES_DIR "/scripts");
    ASSERT_TRUE(rules_.initializeLuaEmbeddedInClient("rummy_brain_variation_new.lua"));
    ASSERT_TRUE(strength_.initializeLuaEmbeddedInClient("hand_rating.lua"));
  }
  void TearDown() override {
    // The file utilities are shared by the process; without the reset the added path would still
    // be there for later tests.
    engine::FileUtils::getInstance()->resetForTesting();
    LuaFixture::TearDown();
  }
  // Card codes from names as in the scripts' tests: value A 2-9 T J Q K, suit C D H S; JK joker.
  static std::vector<std::string> codes(const std::string& names) {
    // The order of the letters defines the code: place in kValues plus 1, plus 13 for each suit
    // before the card's own. AC is 1, 5D is 5 + 13 = 18 and KH is 13 + 26 = 39, so the 52 cards
    // get 1 to 52 and 0 is left for the joker.
    static const std::string kValues = "A23456789TJQK", kSuits = "CDHS";
    std::vector<std::string> out;
    // Each name takes two characters and a space, hence the step of 3; the last one needs no space
    // after it.
    for (size_t i = 0; i < names.size(); i += 3) {
      std::string name = names.substr(i, 2);
      // Must come before the lookup, because J is also the jack and K is no suit.
      if (name == "JK") out.push_back("0");
      else out.push_back(std::to_string(kValues.find(name[0]) + 1 + kSuits.find(name[1]) * 13));
    }
    return out;
  }
  // The rating script takes a hand as one comma-separated text, "AC 2C 3C" as "1,2,3", while the
  // rules script takes a list of cards.
  static std::string hand(const std::string& names) {
    std::string text;
    for (const std::string& code : codes(names)) text += (text.empty() ? "" : ",") + code;
    return text;
  }
  LuaHelper rules_;
  LuaHelper strength_;
};

TEST_F(ShippedScripts, GroupsAndHandsAreRatedThroughTheBridge) {
  struct Meld {
    const char* wild;
    const char* cards;
    const char* word;
    const char* points;
  };
  // The wild card 18 is the five of diamonds, and no meld here contains a five. The points are the
  // face values, with the joker as 0: 2 + 3 + 4 = 9, 2 + 0 + 4 = 6, 3 * 7 = 21 and 3 + 4 + 6 = 13.
  const Meld melds[] = {
      {"18", "2C 3C 4C", "pure", "9"},
      {"18", "2C JK 4C", "impure", "6"},
      {"18", "7C 7H 7S", "set", "21"},
      {"18", "3H 4H 6H", "invalid", "13"},
  };
  int top = lua_gettop(L());
  for (const Meld& m : melds) {
    LuaObject cards;
    cards.insertVal("cards", LuaParam(codes(m.cards)));
    LuaParam wild(m.wild), table(&cards);
    EXPECT_EQ(rules_.callStringLuaFuncWithParam("validate_meld", &wild, &table, nullptr).stringValue, m.word) << m.cards;
    // count_points takes the cards first and the wild card second, the reverse of validate_meld.
    EXPECT_EQ(rules_.callStringLuaFuncWithParam("count_points", &table, &wild, nullptr).stringValue, m.points) << m.cards;
  }
  struct Hand {
    int wild;
    const char* cards;
    int strength;
  };
  // The wild card -1 matches no card code. The strength is lower for a better hand: the first one
  // melds completely and gets 0. In the last one 20 of the 21 cards form melds, and the four of
  // hearts left over counts 4.
  const Hand hands[] = {
      {-1, "AC 2C 3C 4D 5D 6D 7H 7S 7C 9S TS JS QS", 0},
      // Two 3-card runs make no second life (it needs 4 cards unless the first has 4): the full 80.
      {-1, "AC 2C 3C 4D 5D 6D 7H 7S 7C 9S TS JS 5H", 80},
      {18, "4H 5H 6H 9C 5S JC 8S 8D 8C 2D 3D 4D KH", 20},
      {-1, "AC 2C 3C 4D 5D 6D 7H 8H 9H KS KD KC QS QH QD 5S 6S 7S 8S 9S 4H", 4},
  };
  for (const Hand& h : hands) {
    LuaParam wild(h.wild), text(hand(h.cards).c_str());
    Response r = strength_.callLuaObjectFuncWithParam("checkForBestHandTest", &wild, &text, nullptr);
    EXPECT_FALSE(r.isError) << r.errorMessage;
    // The script returns a table, and the rating is its entry "4".
    EXPECT_EQ(r.object.getVal("4").intValue, h.strength) << h.cards;
  }
  EXPECT_EQ(strength_.callStringLuaFuncWithParam("get_version", nullptr).stringValue, "handstrength1");
  // The list fields cross a digit boundary (cards9, cards10, cards11): the
  // script still reads them in list order.
  LuaHelper::listCounterForTesting() = 9;
  LuaObject cards;
  cards.insertVal("cards", LuaParam(codes("KC AC 9H")));
  LuaParam wild("18"), table(&cards);
  // The king and the ace count 10 each and the nine 9, which makes 29.
  EXPECT_EQ(rules_.callStringLuaFuncWithParam("count_points", &table, &wild, nullptr).stringValue, "29");
  LuaObject run;
  // The cards are out of order on purpose, and the counter goes on to cards12, cards13 and
  // cards14: the script still has to recognise 2, 3, 4 of clubs as a pure run.
  run.insertVal("cards", LuaParam(codes("4C 2C 3C")));
  LuaParam runTable(&run);
  EXPECT_EQ(rules_.callStringLuaFuncWithParam("validate_meld", &wild, &runTable, nullptr).stringValue, "pure");
  EXPECT_EQ(lua_gettop(L()), top);
}

}  // namespace
