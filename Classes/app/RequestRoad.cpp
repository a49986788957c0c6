// The XMPP client and the game service's address as the request road sees them.

#include "RequestRoad.h"

namespace request_road {

CJabber* jabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

std::string gameService() {
  const CJabber* client = jabber();
  const buzz::XmppClientSettings* settings = client ? client->GetSettings() : nullptr;
  return settings ? settings->gameServiceDomain : std::string();
}

bool isOpen() {
  const CJabber* client = jabber();
  return client && client->IsLoggedIn();
}

}  // namespace request_road
