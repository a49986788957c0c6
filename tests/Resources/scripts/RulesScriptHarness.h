#pragma once

// Test harness for the shipped rules scripts: one sandboxed LuaJIT state
// (engine::LuaSandbox, as the app's engine makes it) into which both scripts
// are loaded the way the engine loads a file (they share their globals, as in
// the app), and calls made the way the app's script bridge makes them:
//  - a string argument is pushed as a string, an integer with lua_pushinteger;
//  - a cards table is a table whose string list "cards" is flattened into the
//    fields "cards<n>", n taken from a counter shared by every push and never
//    reset (the first list pushed gives "cards1", "cards2", ...);
//  - one protected call with one result and no message handler, within the
//    sandbox's call budget;
//  - a string result is read with lua_tolstring (empty unless a string or a
//    number), a table result by walking it with lua_next, each key copied and
//    turned to text, numbers (and numeric strings) truncated to integers.
// Every call checks that the stack is back where it started (EXPECT failure
// otherwise), so a script or a harness step that leaks shows in the test.
//
// Single-threaded; owns its lua_State from construction to destruction.

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct lua_State;

namespace engine {
class LuaSandbox;
}

namespace rules_test {

// A value read back from a script table.
using TableValue = std::variant<long long, std::string, bool>;
using Table = std::map<std::string, TableValue>;

// One argument of a script call.
struct Arg {
  enum class Kind { kString, kInteger, kCards };
  Kind kind = Kind::kString;
  std::string text;
  long long integer = 0;
  std::vector<std::string> cards;

  static Arg Text(std::string value);
  static Arg Integer(long long value);
  static Arg Cards(std::vector<std::string> codes);
};

// What a call gave back.
struct Reply {
  bool isError = false;
  std::string errorMessage;
  std::string text;  // string result
  Table table;       // table result
};

// Card codes from short names: "AC" .. "KS" (value A 2-9 T J Q K, suit
// C D H S), "JK" for the printed joker; separated by spaces. An unknown name
// fails the test and gives no code.
std::vector<std::string> CardCodes(const std::string& names);
// The same joined by "," as the hand-strength script takes a hand.
std::string HandText(const std::string& names);

class RulesScriptHarness {
 public:
  // Loads "rummy_brain_variation_new.lua" then "hand_rating.lua" from
  // `scriptsDir`. loaded() is false (and loadError() says why) on failure.
  explicit RulesScriptHarness(const std::string& scriptsDir);
  ~RulesScriptHarness();
  RulesScriptHarness(const RulesScriptHarness&) = delete;
  RulesScriptHarness& operator=(const RulesScriptHarness&) = delete;

  bool loaded() const { return loadError_.empty(); }
  const std::string& loadError() const { return loadError_; }

  Reply callString(const char* function, const std::vector<Arg>& args);
  Reply callTable(const char* function, const std::vector<Arg>& args);

  // The names of all globals, to check what the scripts add.
  std::vector<std::string> globalNames();
  lua_State* state() { return L_; }
  engine::LuaSandbox& sandbox() { return *sandbox_; }
  // Runs a script file in the state as the engine does (load budget); false
  // with the error on the stack when it fails.
  bool runFile(const std::string& path);

  // The shared list counter, as the bridge keeps it (tests may move it on).
  static long long& listCounterForTesting() { return listCounter_; }

 private:
  bool call(const char* function, const std::vector<Arg>& args, Reply* reply);
  void pushArg(const Arg& arg);
  Table readTable(int index);

  std::unique_ptr<engine::LuaSandbox> sandbox_;
  lua_State* L_ = nullptr;
  std::string loadError_;
  static long long listCounter_;
};

}  // namespace rules_test
