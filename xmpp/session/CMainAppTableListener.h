#pragma once
// The table handlers of the application object that the session object's
// table reply relay (CMainApp_Relay.cpp) delivers to: the same handlers the
// server's replies and pushes reach (RummyApplication implements them and
// registers with CMainApp::SetTableListener). Main thread. Every record
// handed by pointer belongs to the handler; the defaults free it.

#include <string>

struct CPPDeclaringSuccess;
struct CPPPickCardReceived;
struct CPPPickCardSuccess;
struct CPPSelectDesiredSeatSuccess;
struct CPPStandupSuccess;
struct CPPTableCardReceived;
struct CPPThrowCard;
struct CPPTurnReceived;
struct GiftInfo;
namespace Zuver_Ediriz {
struct GamePlayerInfoStruct;
struct PlayerDeclareStruct;
struct RummyHandCardsInfoStruct;
struct RummyResultStruct;
struct TableUpdateStruct;
}  // namespace Zuver_Ediriz

class CMainAppTableListener {
 public:
  virtual ~CMainAppTableListener() = default;

  virtual void OnSelectDesiredSeatSuccess(CPPSelectDesiredSeatSuccess* reply);
  virtual void OnPlayerLeaveTableSuccess(std::string* tableId);
  virtual void OnPlayerStandUpFromTableSuccess(CPPStandupSuccess* reply);
  virtual void OnPlayerDropCardsSuccess(std::string tableId) {}
  virtual void OnDeclaringSuccess(CPPDeclaringSuccess* reply);
  virtual void OnGetPlayerInfoSuccess(Zuver_Ediriz::GamePlayerInfoStruct* info);
  virtual void OnTableUpdateReceived(Zuver_Ediriz::TableUpdateStruct* update);
  virtual void OnPlayerTurnReceived(CPPTurnReceived* turn);
  virtual void OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* result);
  virtual void OnPlayerDeclareReceived(Zuver_Ediriz::PlayerDeclareStruct* declare);
  virtual void OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* hand);
  virtual void OnTableCardReceived(CPPTableCardReceived* card);
  virtual void OnThrowCardSuccess(CPPThrowCard* reply);
  virtual void OnPickCardReceived(CPPPickCardReceived* pick);
  virtual void OnPickCardSuccess(CPPPickCardSuccess* reply);
  virtual void OnStartGameSuccess(std::string tableId) {}
  virtual void OnBuyGiftItemSuccess(GiftInfo* gift);
};
