/*
 * Cuts the virtual members through which RummyApplication reaches outside itself, so a test can
 * drive the real logic and then check plain text. Overrides of one kind only append to `trace`,
 * some append and then run the inherited member, and others ask `hooks` first and fall back on the
 * inherited member when the matching hook is empty. Where a line is written and inherited code
 * also runs, the line comes first, so lines caused by that code follow it. Hooks are looked up at
 * each call, so a test can set or clear one between two steps. Replaced members write no line of
 * their own; a test that wants one has its hook record it.
 */
#pragma once
// The recording application of the table harness (TableHarness.h): its
// senders, re-synchronising and notices write one line each into a trace
// instead of reaching the XMPP thread or a screen; UI events still reach the
// real table controller. The members the hooks name run the hook while it is
// set and the application's own member otherwise.
//
// Included by TableHarness.cpp, which makes it for TableApp, and by the
// application's own tests, which reach it whole (RecordingTableFixture).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "tests/Classes/support/TableHarness.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"

namespace table_test {

// Wording matters here: lines() finds entries by their first characters, so a reworded line still
// compiles but makes a lookup come back empty. Booleans go through std::to_string and read as 1 or
// 0.
class RecordingApplication : public RummyApplication {
 public:
  // Public because tests read it and derived classes append to it directly. It grows over the
  // whole test until clear() is called.
  std::vector<std::string> trace;
  // An unset hook tests as false, which is how each override below chooses its path. Hooks named
  // onX are observers: they see the call, and the inherited member can still run after them.
  TableHooks hooks;

  // The reason is not written, so two calls that differ only in it leave equal lines.
  void leavegame(const std::string& t, int reason) override { add("leavegame " + t); }
  void DropCards(const std::string& t) override { add("DropCards " + t); }
  // For example, table "t1" with `now` true and `next` 0 gives "StandUpFromTable t1 1 0".
  void StandUpFromTable(const std::string& t, bool now, int next) override {
    add("StandUpFromTable " + t + " " + std::to_string(now) + " " + std::to_string(next));
  }
  // Only the seat is kept; a test with several tables cannot tell from this line which table was
  // meant.
  void SelectDesiredSeat(const std::string& t, const std::string& seat, bool flag) override {
    add("SelectDesiredSeat " + seat);
  }
  void StartGame(const std::string& t) override { add("StartGame " + t); }
  void SendCardPick(const std::string& t, const std::string& card, bool faceUp, const std::string& moves) override {
    add("SendCardPick " + card + " " + std::to_string(faceUp) + " " + moves);
  }
  // The version is added only when it is not empty, so a throw without one ends at the group.
  // Strength 12, group "g" and version "2" end the line with "12 g v2"; with an empty version it
  // ends with "12 g". The table id is left out.
  void SendCardThrow(const std::string& t, const std::string& card, const std::vector<std::string>& hand,
                     const std::string& moves, int strength, const std::string& version,
                     const std::string& group) override {
    add("SendCardThrow " + card + " [" + join(hand) + "] " + moves + " " + std::to_string(strength) + " " + group +
        (version.empty() ? "" : " v" + version));
  }
  void SignalDeclaring(const std::string& t, const std::string& card, const std::string& moves,
                       const std::string& group) override {
    add("SignalDeclaring " + card + " " + moves);
  }
  // Each group is joined and put in parentheses before the groups are joined with one another,
  // which keeps the borders between groups visible in a single line. The version and the moves are
  // not recorded.
  void SendDeclareCards(const std::string& t, const std::string& platform, const std::string& version,
                        CardGroups groups, const std::string& moves) override {
    std::vector<std::string> texts;
    for (const auto& g : groups) texts.push_back("(" + join(g) + ")");
    add("SendDeclareCards " + platform + " " + join(texts));
  }
  void GetPlayerInfo(const std::string& t, const std::string& address) override { add("GetPlayerInfo " + address); }
  // The gift must not be null, as its fields are read unchecked. Ownership ends here: the gift is
  // destroyed on return, and the trace line is what remains of it.
  void BuyGiftItem(std::unique_ptr<GiftInfo> gift) override {
    add("BuyGiftItem " + gift->index + " " + gift->cost + " [" + join(gift->friend_id) + "]");
  }
  void performChatActionFor(const std::string& t, const std::string& address, const std::string& action) override {
    add("performChatActionFor " + address + " " + action);
  }
  void sendIAmBack(const std::string& t) override { add("sendIAmBack " + t); }
  void sendGroupedCards() override { add("sendGroupedCards"); }
  // Unlike the two refetch members below, this one goes on into the inherited code, so the call
  // still has its real effects after the line is written.
  void syncRummyTable(const std::string& message) override {
    add("resync: " + message);
    RummyApplication::syncRummyTable(message);
  }
  void getActiveTabeldatafromServer(const std::string& message) override { add("refetch: " + message); }
  // Shares the "refetch: " prefix with the member above on purpose of the text alone: the trace
  // shows that a refetch was asked for, not which of the two members was called.
  void resyncAfterLostReply(const std::string& message) override { add("refetch: " + message); }
  void ShowActionBarNotification(const std::string& text, bool flag, const std::string& tag,
                                 const std::string& avatar) override {
    add("notify: " + text + " | " + std::to_string(flag) + " | " + tag);
  }
  // A table screen whose rules script rates a card at twice its code.
  bool gameLayer = false;
  // Answers from the `gameLayer` switch, which a test turns on to take the paths that need a table
  // screen without building one.
  bool hasGamePlayLayer() const override { return gameLayer; }
  int getHandCardStrength(int cardCode) const override { return cardCode * 2; }
  void stopSendCardsGroupingTimer() override { add("stopGroupingTimer"); }
  void updateGroupingCardsStructInGame() override { add("updateGroupingCardsStructInGame"); }
  // The application's own chat bubble instead of a "bubble" line.
  bool ownChatBubbles = false;
  // The plain "bubble" line carries nothing of the message, so it serves to count calls. With
  // `ownChatBubbles` set, this override writes no line at all.
  void showChatBubble(const Zuver_Ediriz::GameMessageStruct* line) override {
    if (ownChatBubbles) return RummyApplication::showChatBubble(line);
    add("bubble");
  }
  void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) override {
    // The event has to be read before the next statement, because moving `animation` into the
    // inherited call leaves the pointer here null.
    add("ui " + std::to_string(animation->getEvent()));
    RummyApplication::updateUIOnNetworkEvent(std::move(animation));
  }

  // ---- Members the hooks replace (or observe, onX) ----
  void showTopAnimatedNotificationWithMessage(const std::string& text) override {
    // With both hooks set, the observer runs first and the replacement second, and the inherited
    // member is skipped. With the observer alone, the inherited member still runs.
    if (hooks.onShowTopAnimatedNotificationWithMessage) hooks.onShowTopAnimatedNotificationWithMessage(text);
    if (hooks.showTopAnimatedNotificationWithMessage) return hooks.showTopAnimatedNotificationWithMessage(text);
    RummyApplication::showTopAnimatedNotificationWithMessage(text);
  }
  void startHandsValueCardBaseGlowTimer() override {
    // Returning the hook's call from a void member does two things in one statement: it runs the
    // hook and keeps the inherited line below from running as well.
    if (hooks.startHandsValueCardBaseGlowTimer) return hooks.startHandsValueCardBaseGlowTimer();
    RummyApplication::startHandsValueCardBaseGlowTimer();
  }
  void showGetChipsAlertWithMessage(const std::string& text, int source) override {
    if (hooks.showGetChipsAlertWithMessage) return hooks.showGetChipsAlertWithMessage(text, source);
    RummyApplication::showGetChipsAlertWithMessage(text, source);
  }
  void showAddCashPopupOnTable(const std::string& b1, const std::string& switchTableId, const std::string& unused,
                               const std::string& title, const std::string& b2, const std::string& b3) override {
    if (hooks.showAddCashPopupOnTable) return hooks.showAddCashPopupOnTable(b1, switchTableId, unused, title, b2, b3);
    RummyApplication::showAddCashPopupOnTable(b1, switchTableId, unused, title, b2, b3);
  }
  void showMessageDialog(const std::string& text) override {
    if (hooks.showMessageDialog) return hooks.showMessageDialog(text);
    RummyApplication::showMessageDialog(text);
  }
  // The two overloads have separate hooks, and setting one does not redirect a direct call to the
  // other. Both are overridden here, since a single override would hide the other overload from
  // callers that use this class by name.
  void showMessageDialog(const std::string& text, bool showCancel) override {
    if (hooks.showMessageDialogWithCancel) return hooks.showMessageDialogWithCancel(text, showCancel);
    RummyApplication::showMessageDialog(text, showCancel);
  }
  // Can be observed but not replaced: the inherited removal runs whether or not the hook is set.
  void removePopupDialogsIfAny() override {
    if (hooks.onRemovePopupDialogsIfAny) hooks.onRemovePopupDialogsIfAny();
    RummyApplication::removePopupDialogsIfAny();
  }
  void startSendCardsGroupingTimer() override {
    if (hooks.onStartSendCardsGroupingTimer) hooks.onStartSendCardsGroupingTimer();
    RummyApplication::startSendCardsGroupingTimer();
  }
  void sendUserJourneyEvent(const std::string& event) override {
    if (hooks.sendUserJourneyEvent) return hooks.sendUserJourneyEvent(event);
    RummyApplication::sendUserJourneyEvent(event);
  }
  // The hook's result is handed back unchanged as the event name, so it must return the complete
  // name and not just a suffix.
  std::string addTableTypeAndChipsToEventName(const std::string& name) const override {
    if (hooks.addTableTypeAndChipsToEventName) return hooks.addTableTypeAndChipsToEventName(name);
    return RummyApplication::addTableTypeAndChipsToEventName(name);
  }
  void sendReportIssueString(const std::string& issue, const std::string& playerId) override {
    if (hooks.sendReportIssueString) return hooks.sendReportIssueString(issue, playerId);
    RummyApplication::sendReportIssueString(issue, playerId);
  }
  void getPreviousHandInfo(const std::string& tableId, const std::string& roundNumber) override {
    if (hooks.getPreviousHandInfo) return hooks.getPreviousHandInfo(tableId, roundNumber);
    RummyApplication::getPreviousHandInfo(tableId, roundNumber);
  }
  void getLeaderBoardInfo(const std::string& eventId, const std::string& tableId) override {
    if (hooks.getLeaderBoardInfo) return hooks.getLeaderBoardInfo(eventId, tableId);
    RummyApplication::getLeaderBoardInfo(eventId, tableId);
  }
  // `groups` can be moved only once. The return in the hook branch guarantees that the inherited
  // member never receives a pointer that has already been emptied.
  void sendGroupedCardsToServer(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups,
                                const std::string& tableId) override {
    if (hooks.sendGroupedCardsToServer) return hooks.sendGroupedCardsToServer(std::move(groups), tableId);
    RummyApplication::sendGroupedCardsToServer(std::move(groups), tableId);
  }
  // A hook set here receives the `arrived` callback itself. It can call it with a board of its own
  // making, or keep it to play a late reply; if it does neither, this call brings no board.
  void requestKnockOutRank(const std::string& eventId, const std::string& tableId,
                           std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct& board)> arrived) override {
    if (hooks.requestKnockOutRank) return hooks.requestKnockOutRank(eventId, tableId, std::move(arrived));
    RummyApplication::requestKnockOutRank(eventId, tableId, std::move(arrived));
  }
  void leaveTable(const std::string& tableId) override {
    if (hooks.leaveTable) return hooks.leaveTable(tableId);
    RummyApplication::leaveTable(tableId);
  }
  void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) override {
    if (hooks.hideRummyTableWithEventTypeAndPerformEventWithData) {
      return hooks.hideRummyTableWithEventTypeAndPerformEventWithData(type, data);
    }
    RummyApplication::hideRummyTableWithEventTypeAndPerformEventWithData(type, data);
  }
  void askTableLeaveConfirmationNotifier(const std::string& tableId) override {
    if (hooks.askTableLeaveConfirmationNotifier) return hooks.askTableLeaveConfirmationNotifier(tableId);
    RummyApplication::askTableLeaveConfirmationNotifier(tableId);
  }
  void switchRummyTable(const std::string& level) override {
    if (hooks.switchRummyTable) return hooks.switchRummyTable(level);
    RummyApplication::switchRummyTable(level);
  }
  void leaveCurrentTableAndJoinNewTableWithId(const std::string& tableId) override {
    if (hooks.leaveCurrentTableAndJoinNewTableWithId) return hooks.leaveCurrentTableAndJoinNewTableWithId(tableId);
    RummyApplication::leaveCurrentTableAndJoinNewTableWithId(tableId);
  }
  void joinTable(bool twentyOneCards, const std::string& tableId, const std::string& level,
                 const std::string& source) override {
    if (hooks.joinTable) return hooks.joinTable(twentyOneCards, tableId, level, source);
    RummyApplication::joinTable(twentyOneCards, tableId, level, source);
  }
  void showChatLayerFor(const std::string& peer, bool closeOnSend) override {
    if (hooks.showChatLayerFor) return hooks.showChatLayerFor(peer, closeOnSend);
    RummyApplication::showChatLayerFor(peer, closeOnSend);
  }
  void showRummyInAppLayer() override {
    if (hooks.showRummyInAppLayer) return hooks.showRummyInAppLayer();
    RummyApplication::showRummyInAppLayer();
  }

  // Lines of the trace that start with `prefix`.
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : trace) {
      // Passing 0 to rfind allows a match at the first character only, so a prefix found further
      // inside a line does not count. "SendCard" returns both the SendCardPick and the
      // SendCardThrow lines, in call order. The result is a copy and outlives clear().
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
  // Empties the trace only; hooks and the two switches keep their values, so a test can drop the
  // lines of its preparation and go on.
  void clear() { trace.clear(); }

 private:
  void add(const std::string& line) { trace.push_back(line); }
};

// The table fixture of the application's own tests: `app` is the recording
// application itself.
class RecordingTableFixture : public BasicTableFixture<RecordingApplication> {};

}  // namespace table_test
