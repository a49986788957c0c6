/*
 * Turns listener calls into text: an override builds a line from its arguments and appends it
 * through Add() to one shared vector, so the order of `lines` is the order in which handlers ran.
 * Where an override forwards, it passes the same pointer to CMainAppPushListener only after the
 * line is complete, because the record may not be touched afterwards. Num() and Seen() give
 * numbers and opaque records a stable text form. The query methods answer from public fields,
 * which a test has to set before the push that makes the listener ask.
 */
#pragma once
// A push listener that writes one line per handler call ("Name detail") and
// then lets the default free what it was given, so a test sees which handler
// got what and ASan sees every record freed exactly once. The answers to the
// callbacks' questions (table screen, shuffling popup, current table) are
// fields a test sets.

#include <string>
#include <vector>

#include "xmpp/records/ATTReqStruct.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/session/CMainAppPushListener.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPFriendsList.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/CPPNewGameRequest.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/records/MTTNotificationStruct.h"
#include "xmpp/records/MoneyDistributionStruct.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/records/RedeemedCouponInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "xmpp/records/WelcomePopupDataStruct.h"
#include "jingle/buzz/Jid.h"

namespace push_testing {

// Shortens a number so that expected lines can be written by hand. std::to_string prints six
// decimals, so 12.5 starts as "12.500000" and ends as "12.5", while 0.1234567 is rounded to
// "0.123457".
inline std::string Num(double value) {
  std::string text = std::to_string(value);
  // The decimal point stops the search, so zeros of the whole part survive: "100.000000" becomes
  // "100." here and "100" after the next step, and 0 ends as "0".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Tells only whether a record arrived, for handlers whose record is not examined field by field.
// It reads nothing through the pointer, so null is fine. The result is a plain C string, which is
// why callers wrap the handler name in std::string before using +.
template <class T>
const char* Seen(const T* record) {
  return record ? "rec" : "null";
}

// Overrides that read fields directly, with no null branch, need a real record; those using Seen()
// or a "null" text also accept a null pointer. Optional flags appear as a trailing word only when
// set, so an expected line simply omits them otherwise.
class PushRecorder : public CMainAppPushListener {
 public:
  // Grows for the recorder's whole life, since nothing here empties it; a test that wants only the
  // next push's calls clears it first. There is no lock, so read it on the thread that runs the
  // handlers: with PushSession that is the test thread, inside Tick().
  std::vector<std::string> lines;
  bool gamePlayLayer = false;
  bool shufflingPopup = false;
  std::string currentTable;  // empty: no current game

  bool hasGamePlayLayer() const override { return gamePlayLayer; }
  bool isTableShufflingPopupShowing() const override { return shufflingPopup; }
  bool getCurrentGameTableId(std::string* tableId) const override {
    // With no current table the caller's string stays untouched and only the false result counts;
    // *tableId is written solely on the true path.
    if (currentTable.empty()) return false;
    *tableId = currentTable;
    return true;
  }
  void showTableShufflePopUp(const std::string& header, const std::string& msg) override {
    // Only the text is kept and the default is not called. Header and message are joined by one
    // space, so "Table" and "Please wait" give "showTableShufflePopUp Table Please wait".
    Add("showTableShufflePopUp " + header + " " + msg);
  }

  // ---- the tutorial relay's table handlers ----
  void OnTableUpdateReceived(Zuver_Ediriz::TableUpdateStruct* u) override {
    // The "leave=" label stays even when the value is empty, which keeps a missing value visible.
    // For table "t1", leave "1" and a seat the line is "OnTableUpdateReceived t1 leave=1 seat".
    Add("OnTableUpdateReceived " + u->table_jid + " leave=" + u->leave + (u->seat ? " seat" : ""));
    CMainAppPushListener::OnTableUpdateReceived(u);
  }
  void OnPlayerTurnReceived(CPPTurnReceived* t) override {
    // The four time values go through Num(), so 30.0 shows as "30" and 2.5 as "2.5"; the other
    // fields are appended as they are held. The order is start, deadline, extra-time deadline,
    // extra time, and a test's expected line depends on it.
    Add("OnPlayerTurnReceived " + t->table_jid + " " + t->player + " " + t->playerindex + " " + t->movecount + " " +
        t->jokerpickable + " " + Num(t->turn_start_time) + " " + Num(t->turn_deadline) + " " +
        Num(t->extra_time_deadline) + " " + Num(t->extra_time));
    CMainAppPushListener::OnPlayerTurnReceived(t);
  }
  void OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* r) override {
    // A null result is a legal call here and is written as "null", then still passed on, so the
    // default has to cope with null as well.
    Add(std::string("OnRummyResultReceived ") + (r ? r->table_jid : "null"));
    CMainAppPushListener::OnRummyResultReceived(r);
  }
  void OnPlayerDeclareReceived(Zuver_Ediriz::PlayerDeclareStruct* d) override {
    // The result itself is not printed, only whether the declaration carried one.
    Add("OnPlayerDeclareReceived " + d->table_jid + " " + d->player + (d->result ? " result" : ""));
    CMainAppPushListener::OnPlayerDeclareReceived(d);
  }
  void OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* h) override {
    Add(std::string("OnRummyHandCardsReceived ") + Seen(h));
    CMainAppPushListener::OnRummyHandCardsReceived(h);
  }
  void OnTableCardReceived(CPPTableCardReceived* c) override {
    Add("OnTableCardReceived " + c->from + " " + c->player + " " + c->card + " " + c->cardshash);
    CMainAppPushListener::OnTableCardReceived(c);
  }
  void OnPickCardReceived(CPPPickCardReceived* p) override {
    // Unlike the optional flags elsewhere, both outcomes get a word here: "table" when
    // cardfromtable is set, "deck" otherwise. A test can therefore tell the two sources apart
    // without relying on a missing suffix.
    Add("OnPickCardReceived " + p->from + " " + p->player + " " + p->card + " " + p->cardshash +
        (p->cardfromtable ? " table" : " deck"));
    CMainAppPushListener::OnPickCardReceived(p);
  }

  // ---- table pushes ----
  void OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* i) override {
    Add(std::string("OnTableInformationReceived ") + Seen(i));
    CMainAppPushListener::OnTableInformationReceived(i);
  }
  void OnRealMoneyRummyTablePointsInfoListenerTask(Zuver_Ediriz::TableMoneyInfoStruct* i) override {
    Add(std::string("OnRealMoneyRummyTablePointsInfoListenerTask ") + Seen(i));
    CMainAppPushListener::OnRealMoneyRummyTablePointsInfoListenerTask(i);
  }
  void OnTableLeaveReceived(Zuver_Ediriz::TableUpdateStruct* u) override {
    Add("OnTableLeaveReceived " + u->table_jid);
    CMainAppPushListener::OnTableLeaveReceived(u);
  }
  void OnMoneyDistributionReceived(Zuver_Ediriz::MoneyDistributionStruct* m) override {
    Add(std::string("OnMoneyDistributionReceived ") + (m ? m->table_jid : "null"));
  }
  void OnPlayerDeclaringReceived(CPPDeclaringSuccess* d) override {
    // The card hash comes before the deadline, and the deadline is shortened by Num(), so a
    // deadline of 15.0 ends the line as "15".
    Add("OnPlayerDeclaringReceived " + d->from + " " + d->card + " " + d->player + " " + d->cardshash + " " +
        Num(d->deadline));
    CMainAppPushListener::OnPlayerDeclaringReceived(d);
  }
  void OnLeaderPlayerReceived(CPPLeaderReceived* l) override {
    Add("OnLeaderPlayerReceived " + l->from + " " + l->player);
    CMainAppPushListener::OnLeaderPlayerReceived(l);
  }
  void OnPlayerInvalidDeclarationReceived(Zuver_Ediriz::InvalidDeclareResult* r) override {
    Add(std::string("OnPlayerInvalidDeclarationReceived ") + Seen(r));
    CMainAppPushListener::OnPlayerInvalidDeclarationReceived(r);
  }
  void OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* t) override {
    // The message is copied in unquoted, so one containing spaces spreads over several words;
    // compare the whole line rather than splitting it at spaces.
    Add("OnRummyTournamentInfoReceived " + t->from + " " + t->message + " " + t->timeout + " " + t->current_cpp +
        " " + Num(t->deadline));
    CMainAppPushListener::OnRummyTournamentInfoReceived(t);
  }
  void onIAmBackRecieved(Zuver_Ediriz::BackOnTableStruct* b) override {
    Add(std::string("onIAmBackRecieved ") + Seen(b));
    CMainAppPushListener::onIAmBackRecieved(b);
  }
  void OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* p) override {
    Add(std::string("OnPoolPointsReceived ") + Seen(p));
    CMainAppPushListener::OnPoolPointsReceived(p);
  }
  void onAutoSplitResultReceived(Zuver_Ediriz::AutoSplitPlayerResultStruct* r) override {
    Add(std::string("onAutoSplitResultReceived ") + Seen(r));
    CMainAppPushListener::onAutoSplitResultReceived(r);
  }
  void OnGroupingFeatureInfoReceived(Zuver_Ediriz::GroupingFeatureStruct* g) override {
    // The status text and the enabled flag are separate facts: a status of "on" with the flag
    // clear gives "OnGroupingFeatureInfoReceived on", with no suffix.
    Add("OnGroupingFeatureInfoReceived " + g->grouping_status + (g->enabled ? " enabled" : ""));
    CMainAppPushListener::OnGroupingFeatureInfoReceived(g);
  }
  void onTableNotificationReceived(Zuver_Ediriz::TableNotificationStruct* n) override {
    Add(std::string("onTableNotificationReceived ") + Seen(n));
    CMainAppPushListener::onTableNotificationReceived(n);
  }
  void OnAddCashIndicatorReceived(Zuver_Ediriz::TableAddCashMsgStruct* n) override {
    Add(std::string("OnAddCashIndicatorReceived ") + Seen(n));
    CMainAppPushListener::OnAddCashIndicatorReceived(n);
  }
  void onShowTutorialViewListenerResponseReceived(std::string* s) override {
    // The text of the string is deliberately absent from the line: any non-null string, even an
    // empty one, reads "rec".
    Add(std::string("onShowTutorialViewListenerResponseReceived ") + Seen(s));
    CMainAppPushListener::onShowTutorialViewListenerResponseReceived(s);
  }

  // ---- lobby, account and tournament pushes ----
  void OnBannerImageUrlReceived(std::string* url) override {
    // Here the text itself is recorded, so an empty address leaves the handler name followed by a
    // single space, which differs from "null" for a missing string.
    Add("OnBannerImageUrlReceived " + (url ? *url : std::string("null")));
    CMainAppPushListener::OnBannerImageUrlReceived(url);
  }
  void OnKycInformationReceived(Zuver_Ediriz::KycInfoStruct* k) override {
    Add(std::string("OnKycInformationReceived ") + Seen(k));
    CMainAppPushListener::OnKycInformationReceived(k);
  }
  // The argument arrives by value, so there is no record to hand on and logging is the entire
  // effect. The same holds for the other overrides that take plain strings.
  void setDobStatus(std::string status) override { Add("setDobStatus " + status); }
  void updateChips() override { Add("updateChips"); }
  void OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* r) override {
    // Takes the same record type as OnRummyResultReceived; the handler name at the start of the
    // line is what shows which route the result took.
    Add(std::string("OnGetPreviousHandInfoSuccess ") + (r ? r->table_jid : "null"));
    CMainAppPushListener::OnGetPreviousHandInfoSuccess(r);
  }
  void OnFriendInvitationReceived(CPPInviteReceived* i) override {
    // An empty field still contributes its separating space. With tableid "t1" and an empty
    // tabletype, two spaces follow "t1", so a field that failed to parse shows up as a mismatch
    // instead of vanishing.
    Add("OnFriendInvitationReceived " + i->tableid + " " + i->tabletype + " " + i->sender + " " + i->name + " " +
        i->pointvalue + (i->destroy ? " destroy" : ""));
    CMainAppPushListener::OnFriendInvitationReceived(i);
  }
  void OnReplyOfInvitationReceived(CPPNewGameRequest* r) override {
    Add("OnReplyOfInvitationReceived " + r->from + " " + r->friend_jid + (r->accepted ? " accepted" : ""));
    CMainAppPushListener::OnReplyOfInvitationReceived(r);
  }
  void OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* m) override {
    Add(std::string("OnPlayerUpdateMoneyReceived ") + Seen(m));
    CMainAppPushListener::OnPlayerUpdateMoneyReceived(m);
  }
  void OnGameChatMessageReceived(Zuver_Ediriz::GameMessageStruct* m) override {
    Add(std::string("OnGameChatMessageReceived ") + Seen(m));
    CMainAppPushListener::OnGameChatMessageReceived(m);
  }
  void OnGiftItemReceived(CPPGiftReceived* g) override {
    Add("OnGiftItemReceived " + g->from_id + " " + g->to_id + " " + g->index);
    CMainAppPushListener::OnGiftItemReceived(g);
  }
  void onRedeemCouponListenerResponseReceived(Zuver_Ediriz::RedeemedCouponInfoStruct* c) override {
    // The referee flag adds a word at the end only when set, after the chips value, so the first
    // three fields keep their places in both cases.
    Add("onRedeemCouponListenerResponseReceived " + c->message + " " + c->friendsName + " " + c->incentiveChips +
        (c->isReferee ? " referee" : ""));
    CMainAppPushListener::onRedeemCouponListenerResponseReceived(c);
  }
  void onSwitchTableListenerResponseReceived(std::string* s) override {
    Add(std::string("onSwitchTableListenerResponseReceived ") + Seen(s));
    CMainAppPushListener::onSwitchTableListenerResponseReceived(s);
  }
  void onButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* b) override {
    // Records the number of buttons, not their order or content. The vector must exist: an empty
    // one gives 0, while null would be dereferenced.
    Add("onButtonOrderSuccess " + std::to_string(b->size()));
    CMainAppPushListener::onButtonOrderSuccess(b);
  }
  void onPoolButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* b) override {
    Add("onPoolButtonOrderSuccess " + std::to_string(b->size()));
    CMainAppPushListener::onPoolButtonOrderSuccess(b);
  }
  void updatePlayerInfoReceived(Zuver_Ediriz::PlayerInfoUpdateStruct* i) override {
    Add(std::string("updatePlayerInfoReceived ") + Seen(i));
    CMainAppPushListener::updatePlayerInfoReceived(i);
  }
  void processWebViewOpenLink(std::string url) override { Add("processWebViewOpenLink " + url); }
  void modifyUnreadCountLabel(std::string count) override { Add("modifyUnreadCountLabel " + count); }
  void userPurchaseInfoRecived(Zuver_Ediriz::purchaseInfoStruct* i) override {
    Add(std::string("userPurchaseInfoRecived ") + Seen(i));
    CMainAppPushListener::userPurchaseInfoRecived(i);
  }
  void onNotifRequestReceived(Zuver_Ediriz::NotifReqStruct* r) override {
    Add(std::string("onNotifRequestReceived ") + Seen(r));
    CMainAppPushListener::onNotifRequestReceived(r);
  }
  void onAttRequestReceived(Zuver_Ediriz::ATTReqStruct r) override {
    // The struct comes by value, so the recorder has no pointer to pass on. showPopup is written
    // as a number, ahead of the three texts.
    Add("onAttRequestReceived " + std::to_string(r.showPopup) + " " + r.popupText + " " + r.header + " " +
        r.buttonText);
  }
  void welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* d, bool fromPush) override {
    // A missing record and an empty one read differently: null gives "null", a record without
    // popups gives "0". The " push" suffix reflects fromPush, which is also forwarded unchanged.
    Add("welcomePopupDataInfoRecived " + (d ? std::to_string(d->popups.size()) : std::string("null")) +
        (fromPush ? " push" : ""));
    CMainAppPushListener::welcomePopupDataInfoRecived(d, fromPush);
  }
  void onGameStartListenerReceived(Zuver_Ediriz::GameStartStruct* s) override {
    Add(std::string("onGameStartListenerReceived ") + Seen(s));
  }
  void onNewLadderEvent(Zuver_Ediriz::updatedInfoOfWidgetList* w) override {
    Add(std::string("onNewLadderEvent ") + Seen(w));
  }
  void onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* w) override {
    Add(std::string("onTourneyWinnerPopUpReceived ") + Seen(w));
    CMainAppPushListener::onTourneyWinnerPopUpReceived(w);
  }
  void getUserMTTConfirmation(std::string msg, std::string heading, std::string id) override {
    // Follows the parameter order, so the id is the last word even when the message and heading
    // contain spaces.
    Add("getUserMTTConfirmation " + msg + " " + heading + " " + id);
  }
  void onShowInAppReviewListenerReceived(Zuver_Ediriz::ShowInAppReviewStruct* r) override {
    Add(std::string("onShowInAppReviewListenerReceived ") + Seen(r));
    CMainAppPushListener::onShowInAppReviewListenerReceived(r);
  }
  void showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* n, bool fromPush) override {
    // A null notification from a push gives "showMTTNotification null push"; both arguments then
    // go on to the default as received.
    Add("showMTTNotification " + (n ? n->msg : std::string("null")) + (fromPush ? " push" : ""));
    CMainAppPushListener::showMTTNotification(n, fromPush);
  }
  void onBannerDataReceived(Zuver_Ediriz::SettingBannerStruct* b) override {
    Add(std::string("onBannerDataReceived ") + Seen(b));
    CMainAppPushListener::onBannerDataReceived(b);
  }

  // ---- the client's results ----
  void UpdateFriendsList(CPPFriendsList* f) override {
    std::string names;
    // Each name brings its own leading space, so friends "ann" and "bob" with the end flag give
    // "UpdateFriendsList ann bob end", and an empty list leaves no stray space. Both the record
    // and its list must be non-null.
    for (const auto& info : *f->friends) names += " " + info.name;
    Add("UpdateFriendsList" + names + (f->end ? " end" : ""));
  }
  void OnVcardInfoSuccess(VCardInfoStrt* v) override {
    Add("OnVcardInfoSuccess " + (v ? v->NICKNAME : std::string("null")));
    CMainAppPushListener::OnVcardInfoSuccess(v);
  }
  void OnAdminMessageReceived(CPPAdminMessage* m) override {
    std::string days;
    // Bonuses are collected in list order with a leading space each. With integer amounts, today 2
    // and the days "Mon" 5 and "Tue" 10, the line ends in "today=2 Mon=5 Tue=10".
    for (const auto& bonus : m->loyalty_bonus.bonuses) days += " " + bonus.day + "=" + std::to_string(bonus.amount);
    Add("OnAdminMessageReceived " + m->heading + " " + m->time_left + " today=" +
        std::to_string(m->loyalty_bonus.today) + days);
    CMainAppPushListener::OnAdminMessageReceived(m);
  }
  void OnPurchaseError(std::string text) override { Add("OnPurchaseError " + text); }
  void OnGamePromotionsError(std::string text) override { Add("OnGamePromotionsError " + text); }
  void OnGamePromotionsSuccess(std::vector<PromotionalGame>* games) override {
    // Null and an empty list both read 0 here, so this line cannot tell them apart; the pointer is
    // forwarded in either case.
    Add("OnGamePromotionsSuccess " + std::to_string(games ? games->size() : 0));
    CMainAppPushListener::OnGamePromotionsSuccess(games);
  }
  void OnMessageReceived(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType type,
                         bool delayed) override {
    // The type is written as the enumerator's integer value, so renumbering
    // buzz::MessageReceivedType changes the expected lines. The sender is the text form of the
    // whole Jid.
    Add("OnMessageReceived " + from.Str() + " " + text + " " + std::to_string(static_cast<int>(type)) +
        (delayed ? " delayed" : ""));
  }
  void OnSetPushTokenSuccess() override { Add("OnSetPushTokenSuccess"); }
  void OnSetPushTokenError() override { Add("OnSetPushTokenError"); }
  void processDeepLink(std::string link) override { Add("processDeepLink " + link); }

 private:
  // The recording overrides all go through here, so one call adds one element even if its text
  // contains line breaks.
  void Add(const std::string& line) { lines.push_back(line); }
};

}  // namespace push_testing
