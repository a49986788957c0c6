// RummyApplication: the session's facts the lobby's seams read.
#include "Classes/app/RequestRoad.h"
#include "Classes/app/RummyApplication.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

// The client's state, or -1 when there is no client yet.
int RummyApplication::getJabberStateForLobby() const {
  const CJabber* client = request_road::jabber();
  return client ? client->GetJabberState() : -1;
}

void RummyApplication::sendInstallNotify() {
  if (CJabber* client = request_road::jabber()) client->InstallNotify();
}

std::string RummyApplication::getTournamentInfoText() const { return m_session ? m_session->m_tournamentInfo : ""; }

void RummyApplication::sendFacebookInvitation(const std::vector<std::string>& recipientIds,
                                              const std::string& requestId) {
  if (CJabber* client = request_road::jabber()) client->SendFacebookInvitation(recipientIds, requestId);
}
