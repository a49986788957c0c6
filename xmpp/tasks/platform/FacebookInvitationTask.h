#pragma once
// Tells the game server which Facebook users were invited under which
// Facebook request id ("game:iq:facebook:invitation"); sent to the game
// service. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>
#include <vector>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace buzz {

class FacebookInvitationTask : public XmppNotifierTask<std::string> {
 public:
  FacebookInvitationTask() = default;

  // An iq "get" to `to` whose "query" holds one "player" per id in order,
  // then "requestid". Keeps the request id for the reply. Returns
  // XMPP_RETURN_OK, or XMPP_RETURN_BADSTATE (nothing built) once started.
  XmppReturnStatus SendFacebookInvitation(const std::vector<std::string>& ids, const std::string& requestid,
                                          const std::string& to);
  // The same for one invited player.
  XmppReturnStatus SendFacebookInvitation(const std::string& id, const std::string& requestid,
                                          const std::string& to);

  const std::string& requestid() const { return requestid_; }

 protected:
  // The reply's content is not read: always a copy of the kept request id.
  std::string* ExtractFromPacket(bool ok, const XmlElement* reply) override;

 private:
  std::string requestid_;
};

}  // namespace buzz
