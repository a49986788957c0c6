#pragma once
// Asks the game service which store products and offers exist
// ("game:iq:productlist"). The callback gets (ok, a new record): on failure
// the record's "error" holds the server's text or a default.
//
// Lives on the XMPP thread (a request on XmppNotifierTask, 30 s); the
// receiver owns the record.

#include <string>

#include "xmpp/records/ProductAndOfferInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class GetProductListTask : public buzz::XmppNotifierTask<Zuver_Ediriz::ProductAndOfferInfoStruct> {
 public:
  static constexpr char kNamespace[] = "game:iq:productlist";
  static constexpr char kDefaultError[] = "Error occured while retreiving product list";

  GetProductListTask() = default;
  ~GetProductListTask() override = default;

  // An iq "get" to `to` with "query" holding "platform".
  void GetProductList(const buzz::Jid& to, const std::string& platform);

  // Never null, never throws.
  static Zuver_Ediriz::ProductAndOfferInfoStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  Zuver_Ediriz::ProductAndOfferInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace talk_common
