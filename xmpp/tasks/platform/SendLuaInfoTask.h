#pragma once
// Script packets ("game:iq:luaInfo"): sends a script's table as "luaData"
// and turns the reply's "data" tree back into a script table.
//
// Lives on the XMPP thread (a request on XmppNotifierTask, 30 s). The
// callback gets (ok, a new LuaObject or null); the receiver owns it.
//
// Mapping of a reply: every child element becomes one key (its local name);
// an element with child elements becomes a nested table (its own text is
// dropped), any other one a string. When a level holds the same name twice,
// the first one wins (as LuaObject::insertVal keeps it).

#include <functional>
#include <string>

#include "velmo/LuaObject.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class SendLuaInfoTask : public buzz::XmppNotifierTask<velmo::LuaObject> {
 public:
  static constexpr char kNamespace[] = "game:iq:luaInfo";

  SendLuaInfoTask() = default;
  ~SendLuaInfoTask() override = default;

  // An iq "set" to `to` (no "to" when empty: the connected server) whose
  // "query" holds the "luaData" that LuaManager::getXmlFromLuaObject makes.
  void SendLuaInfo(const std::string& to, const velmo::LuaObject& object);

  // Null unless `ok` and the reply has "query" with "data".
  static velmo::LuaObject* Parse(bool ok, const buzz::XmlElement* reply);
  // A new table from the children of `element` (see the mapping above).
  static velmo::LuaObject* buildLuaObjectFromXml(const buzz::XmlElement& element);

  // Runs a job on the XMPP thread (the session's job road; it drops the job
  // when no session is open).
  using JobStarter = std::function<void(std::function<void()> job)>;
  // Installs LuaBridgeHooks::sendLuaInfo (keeping the other hooks): the
  // packet goes out as a job through `start` and `done` runs on the main
  // thread with the reply. The session installs it with its own job road.
  // Main thread.
  static void InstallLuaBridgeHook(JobStarter start);

 protected:
  velmo::LuaObject* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace talk_common
