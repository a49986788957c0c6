/*
 * Installs two factories on the client. The handler is built from the settings passed when its
 * factory runs, not when Configure does, so Configure needs no credentials or device facts itself.
 */
#include "XmppClientConnection.h"

#include <memory>

#include "PlainSaslHandler.h"
#include "XmppLoginTask.h"
#include "jingle/buzz/XmppClient.h"

namespace buzz {

void XmppClientConnection::Configure(XmppClient* client) {
  client->SetSaslHandlerFactory(
      [](const Jid& user, const XmppClientSettings& settings) -> std::unique_ptr<SaslHandler> {
        return std::make_unique<PlainSaslHandler>(user, settings.pass, settings.allowPlain,
                                                  PlainSaslHandler::DeviceFieldsOf(settings));
      });
  client->SetLoginHookFactory([] { return std::make_unique<XmppLoginTask>(); });
}

}  // namespace buzz
