// The system functions for the scripts that reach the client, the network
// and other scripts; their registration.

#include <lua.hpp>

#include <memory>

#include <rapidjson/document.h>

#include "JsonHelper.h"
#include "Log.h"
#include "LuaHelper.h"
#include "LuaHelper_internal.h"
#include "LuaManager.h"
#include "SqliteHelper.h"
#include "VRequest.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/LuaSandbox.h"

namespace velmo {

using internal::textAt;

namespace {

void postForm(const std::string& url, std::map<std::string, std::string> fields) {
  auto* request = new VRequest();
  request->url = url;
  request->postData = std::move(fields);
  // Upload answers carry no request of their own; nothing to release here.
  request->uploadCallback = [](VResponse*) {};
  const LuaBridgeHooks& hooks = LuaHelper::bridgeHooks();
  if (!hooks.uploadData) {
    Log::getInstance()->writeLog(Log::LOG_WARNING, TAG, "no upload service; form for %s dropped", url.c_str());
    delete request;
    return;
  }
  hooks.uploadData(request);
}

// The table argument (the last one) as an object; a table the conversion
// refuses raises a script error (LuaJIT unwinds this frame).
LuaObject tableArgument(lua_State* L, const char* function) {
  LuaObject object;
  if (const char* refused = internal::readScriptTable(L, lua_gettop(L), &object)) {
    luaL_error(L, "%s: table refused: %s", function, refused);
  }
  return object;
}

// Adds the object's members to `document` through the JSON helper; a nested
// table becomes a document on the same allocator, moved in as a value.
void addJsonMembers(rapidjson::Document& document, const LuaObject& object, int depth) {
  Log* log = Log::getInstance();
  JsonHelper* json = JsonHelper::getInstance();
  for (const auto& entry : object.values) {
    log->writeLog(Log::LOG_DEBUG, TAG, "Key is %s", entry.first.c_str());
    const LuaParam& value = entry.second;
    JsonParam param;
    param.document = &document;
    param.name = entry.first;
    switch (value.kind) {
      case LuaParam::KIND_INT:
        log->writeLog(Log::LOG_DEBUG, TAG, "Int Value is %d", value.intValue);
        param.type = JsonParam::INT;
        param.intValue = value.intValue;
        json->addParamToJson(param);
        break;
      case LuaParam::KIND_STRING:
        log->writeLog(Log::LOG_DEBUG, TAG, "String Value is %s", value.stringValue.c_str());
        param.type = JsonParam::STRING;
        param.stringValue = value.stringValue;
        json->addParamToJson(param);
        break;
      case LuaParam::KIND_BOOL: {
        rapidjson::Value flag(value.boolValue);
        param.type = JsonParam::VALUE;
        param.value = &flag;
        json->addParamToJson(param);
        break;
      }
      case LuaParam::KIND_TABLE: {
        rapidjson::Document nested(&document.GetAllocator());
        nested.SetObject();
        if (value.object != nullptr && depth < internal::kMaxTableDepth) addJsonMembers(nested, *value.object, depth + 1);
        param.type = JsonParam::VALUE;
        param.value = &nested;
        json->addParamToJson(param);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace

void LuaHelper::registerCppFunction(const char* name, NativeFunction function) {
  lua_State* L = sharedState();
  lua_pushcclosure(L, function, 0);
  lua_setfield(L, LUA_GLOBALSINDEX, name);
}

namespace {

using Native = std::pair<const char*, LuaHelper::NativeFunction>;

const Native kSystemNatives[] = {
    {"callOtherLuaInit", &LuaHelper::callOtherLuaInit},
    {"getClientInfo", &LuaHelper::getClientInfo},
    {"getDbSize", &LuaHelper::getDbSize},
    {"uploadDataFromAllTables", &LuaHelper::uploadDataFromAllTables},
    {"uploadData", &LuaHelper::uploadData},
    {"sendPacketToServer", &LuaHelper::sendPacketToServer},
    {"convertTableToJsonString", &LuaHelper::convertTableToJsonString},
};

const Native kDbNatives[] = {
    {"createTable", &LuaHelper::createTable},
    {"createTableWithFields", &LuaHelper::createTableWithFields},
    {"deleteTable", &LuaHelper::deleteTable},
    {"insert", &LuaHelper::insert},
    {"update", &LuaHelper::update},
    {"select", &LuaHelper::select},
    {"deleteDatabase", &LuaHelper::deleteDatabase},
};

template <std::size_t N>
void registerAll(lua_State* L, const Native (&natives)[N]) {
  for (const Native& native : natives) {
    lua_pushcclosure(L, native.second, 0);
    lua_setfield(L, LUA_GLOBALSINDEX, native.first);
  }
}

}  // namespace

// Both lists, in a state of a helper's own.
void LuaHelper::registerNatives(lua_State* L) {
  registerAll(L, kSystemNatives);
  registerAll(L, kDbNatives);
}

void LuaHelper::registerCppFunction() { registerAll(sharedState(), kSystemNatives); }

void LuaHelper::registerDbFunctions() { registerAll(sharedState(), kDbNatives); }

int LuaHelper::callOtherLuaInit(lua_State* L) {
  if (lua_gettop(L) < 1) return 0;
  LuaObject object = tableArgument(L, "callOtherLuaInit");
  LuaParam urlParam = object.getVal("url");
  std::string url = urlParam.kind == LuaParam::KIND_STRING ? urlParam.stringValue : std::string();
  object.eraseVal("url");
  if (url.empty()) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, TAG, "callOtherLuaInit param url is empty");
    return 0;
  }
  LuaManager::getInstance()->callOtherLuaInit(url, new LuaObject(object));
  return 0;
}

int LuaHelper::getClientInfo(lua_State* L) {
  if (lua_gettop(L) < 1) return 0;
  std::string value = LuaManager::getInstance()->getClientInfo(textAt(L, 1));
  lua_pushlstring(L, value.data(), value.size());
  return 1;
}

int LuaHelper::getDbSize(lua_State* L) {
  if (lua_gettop(L) < 1) return 0;
  lua_pushnumber(L, SqliteHelper::getInstance()->getDbSize(textAt(L, 1)));
  return 1;
}

int LuaHelper::uploadDataFromAllTables(lua_State* L) {
  if (lua_gettop(L) < 3) return 0;
  const auto confined = internal::scriptSql();
  getDataAndUpload(textAt(L, 1), textAt(L, 2), textAt(L, 3));
  return 0;
}

void LuaHelper::getDataAndUpload(const std::string& url, const std::string& dbName, const std::string& cutOff) {
  SqliteHelper* sqlite = SqliteHelper::getInstance();
  std::map<std::string, std::string> fields;
  int i = 1;
  for (const std::string& table : sqlite->getAllTables(dbName)) {
    std::string field = "Data" + std::to_string(i++);
    if (!SqliteHelper::isValidIdentifier(table)) {
      fields[field] = sqlite->getUploadableData(dbName, table, "");
      continue;
    }
    SqlValue bound;
    bound.kind = SqlValue::kText;
    bound.text = cutOff;
    std::string query = "SELECT * FROM \"" + table + "\" WHERE \"lastUpdatedAt\" < ?;";
    fields[field] = sqlite->getUploadableData(dbName, table, query, {bound});
  }
  // A script stopped while its rows were read posts nothing.
  if (engine::LuaEngine::getInstance()->sandbox().outOfTime()) return;
  postForm(url, std::move(fields));
}

int LuaHelper::uploadData(lua_State* L) {
  if (lua_gettop(L) < 4) return 0;
  // The query is the script's.
  const auto confined = internal::scriptSql();
  std::string data = SqliteHelper::getInstance()->getUploadableData(textAt(L, 2), textAt(L, 3), textAt(L, 4));
  if (engine::LuaEngine::getInstance()->sandbox().outOfTime()) return 0;  // stopped: nothing posted
  postForm(textAt(L, 1), {{"Data", data}});
  return 0;
}

int LuaHelper::sendPacketToServer(lua_State* L) {
  if (lua_gettop(L) < 1) return 0;
  LuaObject object = tableArgument(L, "sendPacketToServer");
  const LuaBridgeHooks& hooks = bridgeHooks();
  if (!hooks.sendLuaInfo) {
    Log::getInstance()->writeLog(Log::LOG_WARNING, TAG, "no XMPP session; script packet dropped");
    return 0;
  }
  // The status goes to the script function named here; the scripts name
  // none, so no script is called back.
  const std::string callbackName;
  hooks.sendLuaInfo(object, [callbackName](bool ok, LuaObject* result) {
    sendPacketCallback(callbackName, ok && result != nullptr ? "" : "Error");
  });
  return 0;
}

void LuaHelper::sendPacketCallback(const std::string& function, const std::string& status) {
  if (function.empty()) return;
  if (luaHelper == nullptr) return;
  LuaParam param(status.c_str());
  luaHelper->callLuaFuncWithParam(function.c_str(), std::vector<LuaParam*>{&param});
}

int LuaHelper::convertTableToJsonString(lua_State* L) {
  if (lua_gettop(L) < 1) return 0;
  std::string json = convertTableToJsonStringHelper(tableArgument(L, "convertTableToJsonString"));
  lua_pushlstring(L, json.data(), json.size());
  return 1;
}

std::string LuaHelper::convertTableToJsonStringHelper(const LuaObject& object) {
  rapidjson::Document document;
  document.SetObject();
  addJsonMembers(document, object, 0);
  return JsonHelper::getInstance()->getJsonString(document);
}

int LuaHelper::luaTestFunc(lua_State* L) {
  int count = lua_gettop(L);
  lua_Number sum = 0;
  for (int i = 1; i <= count; ++i) {
    if (!lua_isnumber(L, i)) {
      lua_pushstring(L, "Incorrect argument to 'average'");
      lua_error(L);
    }
    sum += lua_tonumber(L, i);
  }
  lua_pushnumber(L, count > 0 ? sum / count : 0);
  lua_pushnumber(L, sum);
  return 2;
}

}  // namespace velmo
