/*
 * Reports invited players to the game service and answers the callback with the request id, not
 * with anything from the reply. The id therefore has to be stored when the request is built, as
 * ExtractFromPacket has no other source for it.
 */
#include "FacebookInvitationTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:facebook:invitation";
const QName kQuery(kNs, "query");
const QName kPlayer(kNs, "player");
const QName kRequestId(kNs, "requestid");
}  // namespace

using namespace Zuver_Ediriz::internal;

XmppReturnStatus FacebookInvitationTask::SendFacebookInvitation(const std::vector<std::string>& ids,
                                                                const std::string& requestid,
                                                                const std::string& to) {
  // Tested before requestid_ is set, so a refused call cannot change the id that a running task
  // will report.
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  requestid_ = requestid;
  XmlElement* query = AddQuery(MakePacket(STR_GET, Jid(to)), kQuery);
  // An empty list is accepted and leaves a "query" with "requestid" alone.
  for (const std::string& id : ids) AddText(query, kPlayer, id);
  AddText(query, kRequestId, requestid);
  return XMPP_RETURN_OK;
}

XmppReturnStatus FacebookInvitationTask::SendFacebookInvitation(const std::string& id,
                                                                const std::string& requestid,
                                                                const std::string& to) {
  // The explicit vector type selects the overload above, which does all the work, state check
  // included.
  return SendFacebookInvitation(std::vector<std::string>{id}, requestid, to);
}

// Success and failure give the same text; the outcome is not passed on here.
std::string* FacebookInvitationTask::ExtractFromPacket(bool, const XmlElement*) { return new std::string(requestid_); }

}  // namespace buzz
