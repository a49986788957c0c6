#include "tests/Classes/support/TableHarness.h"

#include <utility>

#include "tests/Classes/support/TableRecordingApplication.h"
#include "xmpp/records/PlayerTableInfo.h"

namespace table_test {

TableApp::TableApp() : TableApp(new RecordingApplication()) {}

TableApp::TableApp(RecordingApplication* app)
    : AppUnderTest(std::unique_ptr<RummyApplication>(app)),
      trace(app->trace),
      gameLayer(app->gameLayer),
      ownChatBubbles(app->ownChatBubbles),
      hooks(app->hooks),
      recording_(app) {}

TableApp::~TableApp() = default;

std::vector<std::string> TableApp::lines(const std::string& prefix) const { return recording_->lines(prefix); }
void TableApp::clear() { recording_->clear(); }

CMainAppPushListener* TableApp::pushListener() const { return recording_; }

void TableApp::OnAdminMessageReceived(CPPAdminMessage* record) { get()->OnAdminMessageReceived(record); }
void TableApp::OnGetLeaderBoardInfoSuccess(Zuver_Ediriz::MttLeaderBoardInfoStruct* board) {
  get()->OnGetLeaderBoardInfoSuccess(board);
}
void TableApp::OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) {
  get()->OnGetLeaderboardFriendInfoSuccess(std::move(info));
}
void TableApp::OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* result) {
  get()->OnGetPreviousHandInfoSuccess(result);
}
void TableApp::OnJoinPublicTableError(float elapsed, Zuver_Ediriz::JoinPublicTableStruct* record) {
  get()->OnJoinPublicTableError(elapsed, record);
}
void TableApp::OnPickCardReceived(CPPPickCardReceived* record) { get()->OnPickCardReceived(record); }
void TableApp::OnPickCardSuccess(CPPPickCardSuccess* record) { get()->OnPickCardSuccess(record); }
void TableApp::OnPlayerStandUpFromTableSuccess(CPPStandupSuccess* record) {
  get()->OnPlayerStandUpFromTableSuccess(record);
}
void TableApp::OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* record) {
  get()->OnPoolPointsReceived(record);
}
void TableApp::OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* record) { get()->OnRummyResultReceived(record); }
void TableApp::OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* record) {
  get()->OnRummyTournamentInfoReceived(record);
}
void TableApp::OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* info) {
  get()->OnTableInformationReceived(info);
}
RummyPlayerWithCards* TableApp::getGamePlayerAtIndex(int seat, bool createOwn) {
  return get()->getGamePlayerAtIndex(seat, createOwn);
}
velmo::LuaHelper* TableApp::getLuaHelperForStrengthCalcObject() const {
  return get()->getLuaHelperForStrengthCalcObject();
}
TableScreens* TableApp::getTableScreens() const { return get()->getTableScreens(); }
engine::Sprite* TableApp::getVirutalItemImageForItemAtIndex(int position) const {
  return get()->getVirutalItemImageForItemAtIndex(position);
}
void TableApp::loadVirutalGiftItemImages(const velmo::VResponse* response, bool flag) {
  get()->loadVirutalGiftItemImages(response, flag);
}
void TableApp::onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner) {
  get()->onTourneyWinnerPopUpReceived(winner);
}
void TableApp::setTableScreens(TableScreens* screens) { get()->setTableScreens(screens); }
void TableApp::storeInvalidDeclareData(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* card) {
  get()->storeInvalidDeclareData(result, card);
}

}  // namespace table_test
