#pragma once
// The game's own vCards ("velmo:game:vcards"): stores the player's picture
// and nickname on the server (SendSetVcard) or fetches another player's
// picture and nickname (SendGetVcard), writing a received picture as a file.
//
// Lives on the XMPP thread (a request on XmppNotifierTask, 30 s). The task
// owns the record from Send*Vcard until it hands it, updated, to the callback
// on the main thread (ok or not; the receiver then owns it); a task that
// ends without a reply deletes it.
//
// File names come from the server (the reply's "to" node and picture
// "TYPE") or the request ("fb_id"): a picture is written only when its file
// name is a plain name (no separator, not "." or "..") and the type is a
// short alphanumeric word; otherwise nothing is written and a warning logged.

#include <memory>
#include <string>

#include "xmpp/records/VCardInfoStrt.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace buzz {

class GetVcardInfoTask : public XmppNotifierTask<VCardInfoStrt> {
 public:
  static constexpr char kNamespace[] = "velmo:game:vcards";

  GetVcardInfoTask() = default;
  ~GetVcardInfoTask() override = default;

  // Each takes the record (null is refused with XMPP_RETURN_BADARGUMENT) and
  // builds its request; XMPP_RETURN_BADSTATE, building nothing and taking
  // nothing, once the task has left its initial state.
  XmppReturnStatus SendGetVcard(VCardInfoStrt* info, const Jid& to);
  XmppReturnStatus SendSetVcard(VCardInfoStrt* info, const Jid& to);

  bool isSet() const { return m_isSet; }

 protected:
  // Returns the kept record (and gives it up), updated from the reply.
  VCardInfoStrt* ExtractFromPacket(bool ok, const XmlElement* reply) override;

 private:
  XmppReturnStatus Take(VCardInfoStrt* info);
  void ReadStoreReply(const XmlElement* reply, VCardInfoStrt* info) const;
  void ReadFetchReply(const XmlElement* reply, VCardInfoStrt* info) const;

  std::unique_ptr<VCardInfoStrt> m_info;
  bool m_isSet = false;
};

}  // namespace buzz
