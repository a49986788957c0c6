#pragma once
// The game configuration request ("rummy:iq:gamestuff"): one empty query to
// the game service after login; the reply becomes one GameStuffStruct.
//
// Lives on the XMPP thread (see XmppNotifierTask). The callback gets
// (true, record) for a "result" with "query", (true, null) for a "result"
// without it, and (false, record with only `error`) otherwise. The receiver
// owns the record.

#include <string>

#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class RummyGameStuffTask : public buzz::XmppNotifierTask<GameStuffStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:gamestuff";
  static constexpr char kRulesScriptPath[] = "/lua_files/rummy_brain_variation_new_12Sep.lua";
  static constexpr char kRulesScriptKey[] = "rummyvariation21";
  static constexpr char kHandStrengthScriptKey[] = "handstrength1";

  RummyGameStuffTask() = default;
  ~RummyGameStuffTask() override = default;

  // Builds the request to `to` (the game-service address).
  void GetGameStuff(const std::string& to);

  // The reply parser; never throws. A new record or null (see above).
  static GameStuffStruct* Parse(bool ok, const buzz::XmlElement* reply);

  // One welcome popup page from a "popup" element whose children are in
  // namespace `ns` (the configuration and the welcome popup push share it).
  static WelcomePopupData ReadWelcomePopup(const buzz::XmlElement& popup, const std::string& ns);

  // The static content host of the default rules script address (a
  // deployment setting; any thread). Default "static.localhost".
  static void SetStaticContentHost(const std::string& host);
  static std::string StaticContentHost();
  // "https://" + host + kRulesScriptPath.
  static std::string DefaultRulesScriptUrl();

 protected:
  GameStuffStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
