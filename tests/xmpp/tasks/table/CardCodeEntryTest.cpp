// Card codes where they enter from the table's stanzas: the shared reader and
// every parser field that carries a card, over the same table of texts. A
// card field keeps a card code as sent; any other text is refused where it
// enters, the same way a code out of range is: a single card field reads as
// no card (empty), a card number keeps the record's default, a card list
// skips the entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "tests/xmpp/tasks/table/CardCodeCases.h"
#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/table/GameResultListenerTask.h"
#include "xmpp/tasks/table/GetPreviousHandInfoNotifierTask.h"
#include "xmpp/tasks/table/HandCardsReceivedListenerTask.h"
#include "xmpp/tasks/table/MoneyDistributionListenertTask.h"
#include "xmpp/tasks/table/PickCardListenerTask.h"
#include "xmpp/tasks/table/PickCardTask.h"
#include "xmpp/tasks/table/PlayerDeclareListenerTask.h"
#include "xmpp/tasks/table/PlayerDeclaringListenerTask.h"
#include "xmpp/tasks/table/PlayerInvalidDeclareListenerTask.h"
#include "xmpp/tasks/table/SignalDeclareTask.h"
#include "xmpp/tasks/table/TableCardListenerTask.h"
#include "xmpp/tasks/table/TableInformationListenerTask.h"
#include "xmpp/tasks/table/ThrowCardTask.h"
#include "jingle/talk_base/Logging.h"

namespace {

using namespace Zuver_Ediriz;
using card_cases::CardCodeCase;
using card_cases::CardCodeCases;
using card_cases::XmlEscaped;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::ParsePush;

// A reply from table t1 whose query in `ns` holds `body`.
std::string ReplyOf(const std::string& ns, const std::string& body) {
  // The body goes in unescaped because it usually holds markup; callers escape the card text
  // themselves.
  return "<iq type='result' id='r' from='t1@game.localhost/d'><query xmlns='" + ns + "'>" + body + "</query></iq>";
}

// `<name>text</name>`.
std::string El(const std::string& name, const std::string& text) { return "<" + name + ">" + text + "</" + name + ">"; }

// Takes ownership of the record, so it suits the raw pointers from ExtractReply, while results of
// ParsePush have to be released first. The "no record" marker equals neither a card code nor the
// empty string, so a missing record fails the comparison instead of passing for "no card".
template <typename Record>
std::string CardOf(Record* record) {
  std::unique_ptr<Record> owned(record);
  return owned ? owned->card : "<no record>";
}

TEST_F(GameTaskTest, CardCodeTextsAreReadStrictly) {
  for (const CardCodeCase& row : CardCodeCases()) {
    SCOPED_TRACE(row.name);
    // The comparison is with 0 and not above it, because code 0 is the joker and valid; only -1
    // marks a refusal. The two functions have to agree on every row.
    EXPECT_EQ(internal::IsCardCode(row.text), row.code >= 0);
    EXPECT_EQ(internal::ReadCardCode(row.text), row.code);
  }
  // The lenient number readers stay as they are for the numbers that are not cards.
  EXPECT_EQ(internal::ReadInt(" +5x"), 5);
  // Read as a card, this 0 would be the joker, and the "05" below would be a 5. The strict reader
  // refuses both texts, so card fields must not go through ReadInt.
  EXPECT_EQ(internal::ReadInt("abc"), 0);
  EXPECT_EQ(internal::ReadInt("05"), 5);
}

// A refused text is logged as one short line: control bytes shown escaped,
// a long text cut. An empty single field is no card, not a refusal.
TEST_F(GameTaskTest, RefusedCardTextsAreLoggedOnOneShortLine) {
  std::vector<std::string> lines;
  // The sink writes into the local lines list, so the previous sink has to be back in place before
  // that list goes out of scope.
  auto previous = talk_base::LogMessage::SetSinkForTesting(
      [&lines](talk_base::LoggingSeverity, const std::string& line) { lines.push_back(line); });
  // The text starts with a valid digit and then breaks the line, so it checks both that the whole
  // text is judged and that the log stays on one line.
  EXPECT_EQ(internal::ReadCardCode("5\n[ERROR] forged"), -1);
  EXPECT_EQ(internal::ReadCardCode(std::string(5000, '9')), -1);
  EXPECT_EQ(internal::ReadCardCode(""), -1);
  EXPECT_FALSE(internal::IsCardCode(""));  // an empty entry of a card list is refused
  talk_base::LogMessage::SetSinkForTesting(previous);
  // Four reads leave three lines, since only one of the two reads of the empty text is logged. The
  // test stops here on another count, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 3u);
  // The doubled backslash means the log shows the four characters \x0a in place of the newline
  // byte.
  EXPECT_NE(lines[0].find("card code '5\\x0a[ERROR] forged' refused"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);
  // Of the 5000 nines, the first 16 are kept and followed by three dots.
  EXPECT_NE(lines[1].find("card code '" + std::string(16, '9') + "...' refused"), std::string::npos) << lines[1];
  // The limit covers the whole line, including whatever the logger puts around the message.
  EXPECT_LT(lines[1].size(), 120u);
  EXPECT_NE(lines[2].find("card code '' refused"), std::string::npos) << lines[2];
}

// One single card field: the field's text after parsing a stanza carrying
// `text` (escaped) in that field.
struct CardField {
  std::string name;
  // Returns the field as text: the code as sent, an empty string for no card, or a marker in angle
  // brackets if the record or its pick flag is missing.
  std::function<std::string(const std::string& text)> parse;
};

// The moves: picks, throws and declarations, pushed and answered.
std::vector<CardField> MoveCardFields() {
  return {
      {"pick push from the deck",
       [](const std::string& t) {
         auto r = ParsePush<PickCardListenerTask>("rummy:iq:broadcast:cardpick",
                                                  "<player>me@localhost</player>" + El("cardfromdeck", t));
         // The flag must be set even when the card text is refused; otherwise the marker comes
         // back where the test expects an empty string. A refused card therefore does not undo the
         // pick itself.
         return r && r->cardfromdeck ? r->card : "<no pick>";
       }},
      {"pick push from the face-up card",
       [](const std::string& t) {
         // This push names no player, so the card is read without one.
         auto r = ParsePush<PickCardListenerTask>("rummy:iq:broadcast:cardpick", El("cardfromtable", t));
         return r && r->cardfromtable ? r->card : "<no pick>";
       }},
      {"pick reply from the deck",
       [](const std::string& t) {
         // The replies are checked on the card alone, without looking at any flag for where it
         // came from.
         return CardOf(ExtractReply<PickCardTask>(true, ReplyOf("rummy:iq:cardpick", El("cardfromdeck", t))));
       }},
      {"pick reply from the face-up card",
       [](const std::string& t) {
         return CardOf(ExtractReply<PickCardTask>(true, ReplyOf("rummy:iq:cardpick", El("cardfromtable", t))));
       }},
      {"throw reply",
       [](const std::string& t) {
         return CardOf(ExtractReply<ThrowCardTask>(true, ReplyOf("rummy:iq:cardthrow", El("card", t))));
       }},
      {"failed throw reply",
       [](const std::string& t) {
         // The request failed, yet the card is still read from the reply and follows the same rule
         // as in a successful one.
         return CardOf(ExtractReply<ThrowCardTask>(false, ReplyOf("rummy:iq:cardthrow", El("card", t))));
       }},
      {"throw push",
       [](const std::string& t) {
         // ParsePush returns a smart pointer; release hands the record to CardOf, which deletes
         // it.
         return CardOf(ParsePush<TableCardListenerTask>("rummy:iq:broadcast:cardthrow", El("card", t)).release());
       }},
      {"declaring push",
       [](const std::string& t) {
         return CardOf(ParsePush<PlayerDeclaringListenerTask>("rummy:iq:broadcast:declaring", El("card", t)).release());
       }},
      {"declaring reply",
       [](const std::string& t) {
         return CardOf(ExtractReply<SignalDeclareTask>(true, ReplyOf("rummy:iq:declaring", El("card", t))));
       }},
  };
}

// The table's cards: the deal, the snapshot and the results.
std::vector<CardField> TableCardFields() {
  // Pointers to members let one row name the same element in two record types, so each row yields
  // a test of the deal and one of the snapshot. The five rows give ten fields.
  struct Named {
    const char* name;
    const char* element;
    std::string RummyHandCardsInfoStruct::*deal;
    std::string TableInfoStruct::*snapshot;
  };
  const Named kNamed[] = {
      {"wild card", "wildcard", &RummyHandCardsInfoStruct::wildcard, &TableInfoStruct::wildcard},
      {"face-up card", "floorcard", &RummyHandCardsInfoStruct::floorcard, &TableInfoStruct::floorcard},
      {"other wild card", "newwildcard", &RummyHandCardsInfoStruct::newwildcard, &TableInfoStruct::newwildcard},
      {"upper wild card", "upperwildcard", &RummyHandCardsInfoStruct::upperwildcard, &TableInfoStruct::upperwildcard},
      {"lower wild card", "lowerwildcard", &RummyHandCardsInfoStruct::lowerwildcard, &TableInfoStruct::lowerwildcard},
  };
  std::vector<CardField> fields;
  for (const Named& n : kNamed) {
    // The row is captured by value because the lambda is called after this function has returned,
    // when the local table no longer exists.
    fields.push_back({std::string("deal: ") + n.name, [n](const std::string& t) {
                        // A valid hand card follows the tested element, so the bad text sits in a
                        // deal that otherwise has a card to show.
                        auto r = ParsePush<HandCardsReceivedListenerTask>("rummy:iq:hand",
                                                                          El(n.element, t) + "<card>1</card>");
                        // unique_ptr has no operator for member pointers, so the record is
                        // dereferenced first; the member access n.deal binds tighter than the
                        // operator that applies it.
                        return r ? (*r).*n.deal : "<no record>";
                      }});
    fields.push_back({std::string("snapshot: ") + n.name, [n](const std::string& t) {
                        auto r = ParsePush<TableInformationListenerTask>("rummy:iq:tableinfo", El(n.element, t));
                        return r ? (*r).*n.snapshot : "<no record>";
                      }});
  }
  fields.push_back({"results: wild card", [](const std::string& t) {
                      auto r = ParsePush<GameResultListenerTask>("rummy:iq:broadcast:results", El("wildcard", t));
                      return r ? r->wildcard : "<no record>";
                    }});
  fields.push_back({"previous hand: wild card", [](const std::string& t) {
                      // Inside the previous-hand query, the wildcard element has the namespace of
                      // the results broadcast. El cannot add a namespace, so the element is
                      // written out here.
                      std::unique_ptr<RummyResultStruct> r(ExtractReply<GetPreviousHandInfoNotifierTask>(
                          true, ReplyOf("rummy:iq:previoushandinfo",
                                        "<wildcard xmlns='rummy:iq:broadcast:results'>" + t + "</wildcard>")));
                      return r ? r->wildcard : "<no record>";
                    }});
  return fields;
}

TEST_F(GameTaskTest, SingleCardFieldsReadARefusedTextAsNoCard) {
  std::vector<CardField> fields = MoveCardFields();
  // The loop keeps the temporary vector alive until it ends, so its elements can be moved out
  // safely.
  for (CardField& field : TableCardFields()) fields.push_back(std::move(field));
  for (const CardField& field : fields) {
    for (const CardCodeCase& row : CardCodeCases()) {
      // Uses the printable name of the row, since some texts hold control bytes or hundreds of
      // digits.
      SCOPED_TRACE(field.name + " / " + row.name);
      // The text is escaped on its way in and compared unescaped. "52" must come back as "52",
      // while "05" and "53" must come back empty; neither a corrected number nor the bad text may
      // appear.
      EXPECT_EQ(field.parse(XmlEscaped(row.text)), row.code >= 0 ? row.text : "");
    }
  }
}

TEST_F(GameTaskTest, CardNumbersOfResultsKeepTheirDefaultForARefusedText) {
  const char* const kNames[] = {"wildcard", "upperwildcard", "lowerwildcard"};
  // The number of the wild card is in wildcard_value, apart from the text field wildcard that the
  // single-field test reads. The other two elements are stored as numbers under their own names.
  auto numbers = [](const RummyResultStruct& r) {
    return std::vector<int>{r.wildcard_value, r.upperwildcard, r.lowerwildcard};
  };
  for (const CardCodeCase& row : CardCodeCases()) {
    SCOPED_TRACE(row.name);
    // The default is read from a fresh record and not written as a literal, so the test follows a
    // change to it. The one value is used for all three numbers, which therefore need to share the
    // same default.
    const int expected = row.code >= 0 ? row.code : RummyResultStruct().wildcard_value;
    std::string push;
    std::string reply;
    // Builds the same three elements twice: plain for the push, where they belong to the query's
    // namespace, and with the results namespace spelled out for the previous-hand reply.
    for (const char* name : kNames) {
      push += El(name, XmlEscaped(row.text));
      reply += std::string("<") + name + " xmlns='rummy:iq:broadcast:results'>" + XmlEscaped(row.text) + "</" +
               name + ">";
    }
    auto pushed = ParsePush<GameResultListenerTask>("rummy:iq:broadcast:results", push);
    ASSERT_TRUE(pushed);
    // Parentheses are needed: they make three copies of the expected number, so "14" gives 14, 14,
    // 14. Braces would make a list of two numbers, 3 and the code.
    EXPECT_EQ(numbers(*pushed), std::vector<int>(3, expected));
    std::unique_ptr<RummyResultStruct> replied(
        ExtractReply<GetPreviousHandInfoNotifierTask>(true, ReplyOf("rummy:iq:previoushandinfo", reply)));
    ASSERT_TRUE(replied);
    EXPECT_EQ(numbers(*replied), std::vector<int>(3, expected));
  }
}

// One card list: the codes kept after parsing a stanza whose list holds the
// markup `cards` (two card elements).
struct CardList {
  const char* name;
  // Receives finished markup, so the same two card elements can be placed at whatever depth each
  // stanza needs.
  std::function<std::vector<std::string>(const std::string& cards)> parse;
};

// Works for any list whose entries have a card member. The houses below already hold plain strings
// and are returned without it.
template <typename Entries>
std::vector<std::string> Codes(const Entries& entries) {
  std::vector<std::string> codes;
  for (const auto& entry : entries) codes.push_back(entry.card);
  return codes;
}

std::vector<CardList> CardLists() {
  // A list with one marker entry, so a lost record differs from a list whose entries were all
  // skipped. The lambdas capture it by copy because they run after this function has returned.
  const std::vector<std::string> kNoRecord = {"<no record>"};
  return {
      {"deal: hand",
       [=](const std::string& cards) {
         auto r = ParsePush<HandCardsReceivedListenerTask>("rummy:iq:hand", cards);
         return r ? Codes(r->hand_cards) : kNoRecord;
       }},
      {"deal: grouped hand",
       [=](const std::string& cards) {
         // Cards inside a group end up in the same hand_cards list as ungrouped ones.
         auto r = ParsePush<HandCardsReceivedListenerTask>("rummy:iq:hand", El("group", cards));
         return r ? Codes(r->hand_cards) : kNoRecord;
       }},
      {"snapshot: grouped cards",
       [=](const std::string& cards) {
         // Grouped cards are sent within a seat but land in the record's own grouped_cards, not in
         // that seat's entry.
         auto r = ParsePush<TableInformationListenerTask>("rummy:iq:tableinfo",
                                                          "<seat index='1'>" + El("group", cards) + "</seat>");
         return r ? Codes(r->grouped_cards) : kNoRecord;
       }},
      {"snapshot: seat's hand",
       [=](const std::string& cards) {
         auto r = ParsePush<TableInformationListenerTask>("rummy:iq:tableinfo",
                                                          "<seat index='1'>" + El("handcards", cards) + "</seat>");
         // The size check comes before the index, so a stanza that lost its seat gives the marker
         // and not a read past the end.
         return r && r->seats.size() == 1 ? Codes(r->seats[0].hand_cards) : kNoRecord;
       }},
      {"declare push: a group",
       [=](const std::string& cards) {
         auto r = ParsePush<PlayerDeclareListenerTask>("rummy:iq:broadcast:declare",
                                                       El("player", El("house", cards)));
         // This push keeps its houses in a single result, whereas the invalid declaration and the
         // results below keep them per player.
         return r && r->result->houses.size() == 1 ? r->result->houses[0].cards : kNoRecord;
       }},
      {"invalid declaration: a group",
       [=](const std::string& cards) {
         auto r = ParsePush<PlayerInvalidDeclareListenerTask>("rummy:iq:broadcast:invaliddeclare",
                                                              El("player", El("house", cards)));
         // Both levels are checked before they are indexed: one player, then one house within it.
         return r && r->players.size() == 1 && r->players[0].houses.size() == 1 ? r->players[0].houses[0].cards
                                                                                : kNoRecord;
       }},
      {"results: a group",
       [=](const std::string& cards) {
         auto r = ParsePush<GameResultListenerTask>("rummy:iq:broadcast:results", El("player", El("house", cards)));
         return r && r->players.size() == 1 && r->players[0].houses.size() == 1 ? r->players[0].houses[0].cards
                                                                                : kNoRecord;
       }},
      {"winners: a seat's cards",
       [=](const std::string& cards) {
         // Here the cards stand directly below the seat, with no handcards or group element around
         // them.
         auto r = ParsePush<MoneyDistributionListenertTask>("rummy:iq:winners", "<seat index='1'>" + cards + "</seat>");
         return r && r->seats.size() == 1 ? Codes(r->seats[0].hand_cards) : kNoRecord;
       }},
  };
}

TEST_F(GameTaskTest, CardListsSkipARefusedText) {
  for (const CardList& list : CardLists()) {
    for (const CardCodeCase& row : CardCodeCases()) {
      SCOPED_TRACE(std::string(list.name) + " / " + row.name);
      // For the joker the list must be "0" then "7", in the order sent; for "05" it must be "7"
      // alone. A refused entry leaves no empty string behind.
      const std::vector<std::string> expected =
          row.code >= 0 ? std::vector<std::string>{row.text, "7"} : std::vector<std::string>{"7"};
      // The valid 7 comes after the tested card, so a parser that stopped at the refused entry, or
      // dropped the whole list, would fail.
      EXPECT_EQ(list.parse(El("card", XmlEscaped(row.text)) + "<card>7</card>"), expected);
    }
  }
}

}  // namespace
