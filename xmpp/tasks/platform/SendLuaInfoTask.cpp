/*
 * Carries script tables over XMPP in both directions. SendLuaInfo turns a table into XML for the
 * request, and Parse with buildLuaObjectFromXml turns the reply back into a table.
 * InstallLuaBridgeHook ties this to the script side: its hook moves the work onto the XMPP thread,
 * creates a task there and passes the reply to the script's callback.
 */
#include "SendLuaInfoTask.h"

#include <memory>

#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/Log.h"

namespace talk_common {

namespace {
const buzz::QName kQnQuery(SendLuaInfoTask::kNamespace, "query");
const buzz::QName kQnData(SendLuaInfoTask::kNamespace, "data");
const buzz::QName kQnLuaData(SendLuaInfoTask::kNamespace, "luaData");

void LogEntry(const std::string& key, const std::string& value) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "LuaInfo", "%s = %s", key.c_str(), value.c_str());
}
// Script strings end at their first zero byte (as the script host reads them).
void CutStringsAtZero(velmo::LuaObject* object) {
  for (auto& entry : object->values) {
    velmo::LuaParam& value = entry.second;
    if (value.kind == velmo::LuaParam::KIND_STRING) {
      const std::size_t zero = value.stringValue.find('\0');
      // A value of "ab", a zero byte and "cd" is cut to "ab"; nested tables are handled by the
      // recursion below.
      if (zero != std::string::npos) value.stringValue.resize(zero);
    } else if (value.kind == velmo::LuaParam::KIND_TABLE && value.object) {
      CutStringsAtZero(value.object);
    }
  }
}
}  // namespace

void SendLuaInfoTask::SendLuaInfo(const std::string& to, const velmo::LuaObject& object) {
  buzz::XmlElement* iq = MakePacket(buzz::STR_SET, to.empty() ? buzz::Jid() : buzz::Jid(to));
  auto* query = new buzz::XmlElement(kQnQuery, true);
  iq->AddElement(query);
  // The cut is made on a copy because the table belongs to the caller and is const.
  velmo::LuaObject cut(object);
  CutStringsAtZero(&cut);
  buzz::XmlElement* lua_data = query->AddElement(velmo::LuaManager::getXmlFromLuaObject(kNamespace, cut));
  // Walked only for the debug log of the outgoing keys and values.
  if (lua_data) delete buildLuaObjectFromXml(*lua_data);
}

// Recurses once per nesting level. A child "a" with text "1" and a child "b" holding "c" with text
// "2" become a = "1" and b = a table with c = "2". Numbers stay strings, and an empty element
// becomes an empty string, not a table.
velmo::LuaObject* SendLuaInfoTask::buildLuaObjectFromXml(const buzz::XmlElement& element) {
  auto* object = new velmo::LuaObject();
  for (const buzz::XmlElement* child = element.FirstElement(); child; child = child->NextElement()) {
    const std::string key = child->Name().LocalPart();
    if (child->FirstElement()) {
      LogEntry(key, "(table)");
      object->insertVal(key, velmo::LuaParam(buildLuaObjectFromXml(*child)));
    } else {
      const std::string text = child->BodyText();
      LogEntry(key, text);
      object->insertVal(key, velmo::LuaParam(text.c_str()));
    }
  }
  return object;
}

velmo::LuaObject* SendLuaInfoTask::Parse(bool ok, const buzz::XmlElement* reply) {
  if (!ok || !reply) return nullptr;
  const buzz::XmlElement* query = reply->FirstNamed(kQnQuery);
  const buzz::XmlElement* data = query ? query->FirstNamed(kQnData) : nullptr;
  return data ? buildLuaObjectFromXml(*data) : nullptr;
}

void SendLuaInfoTask::InstallLuaBridgeHook(JobStarter start) {
  // Starts from the installed hooks, since setting a fresh set would lose the others.
  velmo::LuaBridgeHooks hooks = velmo::LuaHelper::bridgeHooks();
  hooks.sendLuaInfo = [start](const velmo::LuaObject& object, velmo::LuaBridgeHooks::PacketDone done) {
    if (!start) return;
    // The table and `done` are captured by value because the job may run after the hook has
    // returned and its reference argument is gone.
    start([object, done] {
      auto* task = new SendLuaInfoTask();
      task->SendLuaInfo("", object);
      // Set before Start so that it is in place when the reply arrives.
      task->callback = [done](bool ok, velmo::LuaObject* result) {
        // Frees the table once `done` returns, so `done` must copy what it wants to keep. The
        // pointer it gets is null when there was no usable reply.
        std::unique_ptr<velmo::LuaObject> owned(result);
        if (done) done(ok, owned.get());
      };
      task->Start();
    });
  };
  velmo::LuaHelper::setBridgeHooks(hooks);
}

}  // namespace talk_common
