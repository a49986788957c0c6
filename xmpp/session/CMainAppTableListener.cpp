// CMainAppTableListener: the default handlers free what they are given.

#include "CMainAppTableListener.h"

#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPStandupSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

// These bodies serve two sources: the relay jobs of CMainApp and, through the derived
// CMainAppPushListener, the server's push callbacks. Either way the pointer already belongs to the
// handler, so an override that does not call the base has to free or keep the record. The two
// handlers that take their table id by value have nothing to delete, so their empty bodies stay in
// the header.
void CMainAppTableListener::OnSelectDesiredSeatSuccess(CPPSelectDesiredSeatSuccess* reply) { delete reply; }
void CMainAppTableListener::OnPlayerLeaveTableSuccess(std::string* tableId) { delete tableId; }
void CMainAppTableListener::OnPlayerStandUpFromTableSuccess(CPPStandupSuccess* reply) { delete reply; }
void CMainAppTableListener::OnDeclaringSuccess(CPPDeclaringSuccess* reply) { delete reply; }
void CMainAppTableListener::OnGetPlayerInfoSuccess(Zuver_Ediriz::GamePlayerInfoStruct* info) { delete info; }
// On the push path this is a copy of an update that has a seat and an empty leave text; the
// callback keeps the original and frees it.
void CMainAppTableListener::OnTableUpdateReceived(Zuver_Ediriz::TableUpdateStruct* update) { delete update; }
void CMainAppTableListener::OnPlayerTurnReceived(CPPTurnReceived* turn) { delete turn; }
void CMainAppTableListener::OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* result) { delete result; }
void CMainAppTableListener::OnPlayerDeclareReceived(Zuver_Ediriz::PlayerDeclareStruct* declare) { delete declare; }
// The push callback forwards its record without a null check, so null can arrive here, and delete
// then does nothing.
void CMainAppTableListener::OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* hand) { delete hand; }
void CMainAppTableListener::OnTableCardReceived(CPPTableCardReceived* card) { delete card; }
void CMainAppTableListener::OnThrowCardSuccess(CPPThrowCard* reply) { delete reply; }
void CMainAppTableListener::OnPickCardReceived(CPPPickCardReceived* pick) { delete pick; }
void CMainAppTableListener::OnPickCardSuccess(CPPPickCardSuccess* reply) { delete reply; }
void CMainAppTableListener::OnBuyGiftItemSuccess(GiftInfo* gift) { delete gift; }
