/*
 * Builds the arguments for the script functions, calls them by name through the bridge and passes
 * the answer back uninterpreted. The three group calls share one form, the codes as decimal
 * strings in an object under "cards", while the strength call sends the whole hand as one text and
 * reads a number from the returned table. Each call tests usable() first and has its own fallback:
 * "invalid", empty text or 0.
 */
#include "HandScriptCalls.h"

#include "velmo/LuaHelper.h"
#include "velmo/LuaObject.h"
#include "velmo/LuaParam.h"

namespace hand_script {
namespace {

std::vector<std::string> codeTexts(const std::vector<int>& codes) {
  std::vector<std::string> texts;
  texts.reserve(codes.size());
  for (int code : codes) texts.push_back(std::to_string(code));
  return texts;
}

}  // namespace

bool usable(const velmo::LuaHelper* helper) { return helper != nullptr && helper->isLuaInitialized(); }

std::string wildValue(int wildCode, int otherWildCode) {
  // Code 0 fails this test just as -1 does, so codes 0 and 17 give "17".
  if (wildCode > 0) return std::to_string(wildCode);
  if (otherWildCode > 0) return std::to_string(otherWildCode);
  return "0";
}

std::string sideWildValue(int code) { return code > 0 ? std::to_string(code) : "-1"; }

std::string rateGroup(velmo::LuaHelper* rules, const std::string& wild, const std::vector<int>& codes) {
  if (!usable(rules)) return "invalid";
  velmo::LuaObject cards;
  cards.insertVal("cards", velmo::LuaParam(codeTexts(codes)));
  velmo::LuaParam wildParam(wild.c_str());
  // Passes the address of `cards`, so that object has to stay in scope until the call returns.
  velmo::LuaParam cardsParam(&cards);
  return rules->callStringLuaFuncWithParam("validate_meld", &wildParam, &cardsParam, nullptr).stringValue;
}

std::string rateTwentyOneCardGroup(velmo::LuaHelper* rules, const std::string& wild, const std::string& upper,
                                   const std::string& lower, const std::vector<int>& codes) {
  if (!usable(rules)) return "invalid";
  velmo::LuaObject cards;
  cards.insertVal("cards", velmo::LuaParam(codeTexts(codes)));
  velmo::LuaParam wildParam(wild.c_str());
  velmo::LuaParam upperParam(upper.c_str());
  velmo::LuaParam lowerParam(lower.c_str());
  velmo::LuaParam cardsParam(&cards);
  return rules
      ->callStringLuaFuncWithParam("variation_validate_meld", &wildParam, &upperParam, &lowerParam, &cardsParam,
                                   nullptr)
      .stringValue;
}

std::string groupPoints(velmo::LuaHelper* rules, const std::vector<int>& codes, const std::string& wild) {
  if (!usable(rules)) return "";
  velmo::LuaObject cards;
  cards.insertVal("cards", velmo::LuaParam(codeTexts(codes)));
  velmo::LuaParam cardsParam(&cards);
  velmo::LuaParam wildParam(wild.c_str());
  // Cards come first here, the reverse of validate_meld. Both arguments have the same type, so the
  // compiler would not notice a swap.
  return rules->callStringLuaFuncWithParam("count_points", &cardsParam, &wildParam, nullptr).stringValue;
}

std::string handText(const std::vector<int>& codes, int thrownCode) {
  std::string text;
  for (int code : codes) {
    // Compares codes, not cards, so a duplicate goes too: 5, 17, 17, 30 with 17 thrown gives
    // "5,30".
    if (thrownCode != -1 && code == thrownCode) continue;
    if (!text.empty()) text += ",";
    text += std::to_string(code);
  }
  return text;
}

int handStrength(velmo::LuaHelper* strength, int wildCode, const std::vector<int>& codes, int thrownCode) {
  if (!usable(strength)) return 0;
  const std::string text = handText(codes, thrownCode);
  // Reached with no cards, or when every card has the thrown code; the script is then not called.
  if (text.empty()) return 0;
  velmo::LuaParam wildParam(wildCode);
  velmo::LuaParam handParam(text.c_str());
  velmo::Response reply = strength->callLuaObjectFuncWithParam("checkForBestHandTest", &wildParam, &handParam, nullptr);
  return reply.object.getVal("4").intValue;
}

}  // namespace hand_script
