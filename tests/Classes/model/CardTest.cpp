/*
 * Checks how a card's number, text, value and suit, and picture name map to each other, and how
 * Card and CardInfo build on that mapping. The suits run in blocks of thirteen, so a code is (suit
 * - 1) * 13 + value: 38 is 2 * 13 + 12, value 12 of suit 3. Code 0 stands for the joker, and also
 * comes out for any value and suit that make no face card. CardInfo adds a valid flag, because a
 * refused text carries the joker's value too. The line and rotation helpers are checked at the
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/model/Card.h"
#include "Classes/model/CardInfo.h"
#include "Classes/model/CardUtils.h"
#include "tests/xmpp/tasks/table/CardCodeCases.h"

namespace {

// Value and suit are plain ints, so a row states the expected numbers without relying on the
// enums' names.
struct CodeCase {
  int code;
  int value;
  int suit;
};

// Every suit's first and last card, the joker, and the boundaries between suits.
const CodeCase kCodes[] = {
    {0, 0, 0}, {1, 1, 1}, {13, 13, 1}, {14, 1, 2}, {26, 13, 2}, {27, 1, 3}, {38, 12, 3}, {39, 13, 3},
    {40, 1, 4}, {52, 13, 4},
};

// Takes each code through the whole circle: number to value and suit, back to number and to text,
// and from text again. A change to one direction alone fails here.
TEST(CardUtilsTest, CodeDecodesAndEncodesBackForEveryRow) {
  for (const CodeCase& row : kCodes) {
    CardValue value;
    CardSuit suit;
    CardUtils::ConvertCardBaseValueToInfo(row.code, value, suit);
    EXPECT_EQ(value, row.value) << row.code;
    EXPECT_EQ(suit, row.suit) << row.code;
    EXPECT_EQ(CardUtils::ConvertCardInfoToIntValue(value, suit), row.code) << row.code;
    EXPECT_EQ(CardUtils::ConvertCardInfoToString(value, suit), std::to_string(row.code)) << row.code;
    CardUtils::ConvertCardInfoFromString(std::to_string(row.code), value, suit);
    EXPECT_EQ(value, row.value) << row.code;
    const Card card(row.code);
    EXPECT_EQ(card.getbaseVal(), row.code);
    // A card made from a code belongs to no group, which is key -1.
    EXPECT_EQ(card.getGroupKey(), -1);
  }
}

// The lenient reader (the model's plain numbers) against the strict one
// (card texts): a lenient reading never decides what is a card.
TEST(CardUtilsTest, TextReadsLikeTheWire) {
  struct TextCase {
    const char* text;
    int lenient;  // ParseCardCode
  };
  // The lenient reader skips a leading space, takes a sign, and stops at the first character that
  // is not a digit. No digits give 0, and a number too large is held at 2147483647. It checks no
  // card range, so "53" stays 53.
  const TextCase rows[] = {{"38", 38}, {" 7", 7},  {"+12", 12}, {"5x", 5},
                           {"abc", 0}, {"", 0},    {"53", 53},  {"-1", -1},
                           {"05", 5},  {"99999999999", 2147483647}};
  for (const TextCase& row : rows) EXPECT_EQ(CardUtils::ParseCardCode(row.text), row.lenient) << row.text;
  for (const card_cases::CardCodeCase& row : card_cases::CardCodeCases()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CardUtils::ReadCardCode(row.text), row.code);
    // A negative code in the shared table marks a text that is not a card.
    EXPECT_EQ(CardUtils::IsValidCardCodeText(row.text), row.code >= 0);
  }
  CardValue value;
  CardSuit suit;
  // Unreadable text gives the same value and suit as a real "0", so this conversion cannot tell
  // the two apart; ReadCardCode can.
  CardUtils::ConvertCardInfoFromString("abc", value, suit);
  EXPECT_EQ(value, CARD_VALUE_JOKER);
  EXPECT_EQ(suit, CARD_SUIT_NONE);
}

TEST(CardUtilsTest, NonFaceCardsHaveCodeZero) {
  // The plain formula would turn some of these into real cards: value 14 with suit 2 gives 27, the
  // ace of hearts. The value and suit must be checked before any arithmetic.
  const std::pair<int, int> rows[] = {{14, 0}, {0, 0}, {5, 0}, {5, 6}, {0, 3}, {14, 2}};
  for (const auto& [value, suit] : rows) {
    EXPECT_EQ(CardUtils::ConvertCardInfoToIntValue(static_cast<CardValue>(value), static_cast<CardSuit>(suit)), 0)
        << value << "/" << suit;
  }
  // The back shares code 0 with the joker, so only the value distinguishes them.
  const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
  EXPECT_EQ(back.getbaseVal(), 0);
}

TEST(CardUtilsTest, PictureNames) {
  struct NameCase {
    int value;
    int suit;
    const char* name;
  };
  // The joker and the back ignore the suit. Any other value needs both a real value and a real
  // suit, or the name is empty.
  const NameCase rows[] = {{1, 1, "Club_1.png"},      {10, 2, "Diamond_10.png"}, {12, 3, "Heart_12.png"},
                           {13, 4, "Spade_13.png"},   {0, 0, "Card_joker.png"},  {0, 3, "Card_joker.png"},
                           {14, 0, "Card_background.png"}, {14, 4, "Card_background.png"}, {5, 0, ""},
                           {15, 2, ""}};
  for (const NameCase& row : rows) {
    EXPECT_EQ(CardUtils::getCardName(static_cast<CardValue>(row.value), static_cast<CardSuit>(row.suit)), row.name);
  }
  EXPECT_EQ(CardUtils::getCardNameWithoutExtention(CARD_VALUE_BACK, CARD_SUIT_NONE), "Card_background");
}

TEST(CardTest, EqualityComparesValueAndSuitOnly) {
  Card a(5);  // code 5: the five of clubs
  Card b(CARD_VALUE_JOKER, CARD_SUIT_NONE);
  b.initWithBaseValue(5);
  // Set after initWithBaseValue, which resets the group key to -1.
  b.setGroupKey(3);
  b.setisSweepCard(true);
  EXPECT_TRUE(a.isEqualTo(&b));
  EXPECT_FALSE(a.isEqualTo(nullptr));
  b.setsuit(CARD_SUIT_HEART);  // the plain setter changes one field only
  EXPECT_FALSE(a.isEqualTo(&b));
  // The stored code does not follow setsuit: the card is now the five of hearts, whose code would
  // be 31, but getbaseVal still answers 5.
  EXPECT_EQ(b.getbaseVal(), 5);
}

TEST(CardTest, InitOperationsKeepTheirFields) {
  Card card(CARD_VALUE_ACE, CARD_SUIT_SPADE);
  card.setTurnedBack(true);
  card.setother(true);
  card.setGroupKey(2);
  // Decoding a new code replaces the value and suit and clears the group, but leaves the
  // turned-back and other flags as they were.
  card.initWithBaseValue(27);
  EXPECT_TRUE(card.getisTurnedBack());
  EXPECT_TRUE(card.getother());
  EXPECT_EQ(card.getGroupKey(), -1);
  EXPECT_EQ(card.getsuit(), CARD_SUIT_HEART);

  Card source(CARD_VALUE_KING, CARD_SUIT_DIAMOND);
  source.setGroupKey(4);
  Card target(1);
  target.setisSweepCard(true);
  // Copying from a card, unlike decoding a code, brings the source's group key along. The target's
  // sweep flag ends up false, as it is on the source.
  target.initCardWithCard(&source);
  EXPECT_EQ(target.getbaseVal(), 26);
  EXPECT_EQ(target.getGroupKey(), 4);
  EXPECT_FALSE(target.getisSweepCard());
}

TEST(CardInfoTest, DecodesCodeText) {
  // "14" is code 14, the ace of diamonds (13 + 1), not the value 14 that stands for the card back.
  const Zuver_Ediriz::CardInfo king("13"), ace("14"), joker("0"), unknown("xyz");
  EXPECT_EQ(king.value, CARD_VALUE_KING);
  EXPECT_EQ(king.suit, CARD_SUIT_CLUB);
  EXPECT_EQ(ace.value, CARD_VALUE_ACE);
  EXPECT_EQ(ace.suit, CARD_SUIT_DIAMOND);
  EXPECT_TRUE(joker.valid);
  EXPECT_EQ(joker.value, CARD_VALUE_JOKER);
  EXPECT_FALSE(unknown.valid);
  EXPECT_EQ(unknown.value, CARD_VALUE_JOKER);
  EXPECT_EQ(unknown.code, "xyz");
}

// A text that is not a card code decodes to no card: `valid` false and the
// joker's value and suit, never a lenient reading ("5x" is not the five).
TEST(CardInfoTest, OnlyCardCodesAreValid) {
  for (const card_cases::CardCodeCase& row : card_cases::CardCodeCases()) {
    SCOPED_TRACE(row.name);
    const Zuver_Ediriz::CardInfo info(row.text);
    EXPECT_EQ(info.valid, row.code >= 0);
    EXPECT_EQ(info.code, row.text);
    if (!info.valid) {
      EXPECT_EQ(info.value, CARD_VALUE_JOKER);
      EXPECT_EQ(info.suit, CARD_SUIT_NONE);
      continue;
    }
    CardValue value;
    CardSuit suit;
    CardUtils::ConvertCardBaseValueToInfo(row.code, value, suit);
    EXPECT_EQ(info.value, value);
    EXPECT_EQ(info.suit, suit);
  }
}

TEST(CardUtilsTest, Geometry) {
  const CardPoint meet = CardUtils::lineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
  EXPECT_NEAR(meet.x, 1.0f, 1e-5);
  EXPECT_NEAR(meet.y, 1.0f, 1e-5);
  // Both lines have slope 1 and never meet, so the answer is (0, 0). A caller cannot tell this
  // from lines that really cross at the origin.
  const CardPoint parallel = CardUtils::lineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2});
  EXPECT_EQ(parallel.x, 0.0f);
  EXPECT_EQ(parallel.y, 0.0f);
  // Two equal points give the first line no direction; this too must answer zero and not divide by
  // it.
  const CardPoint degenerate = CardUtils::lineIntersection({1, 1}, {1, 1}, {0, 1}, {1, 2});
  EXPECT_EQ(degenerate.x, 0.0f);
  // The angle is in radians and turns counterclockwise: a quarter turn takes (1, 0) to (0, 1). The
  // float angle is not exact, hence the tolerance.
  const CardPoint turned = CardUtils::RotatePoint({1, 0}, {0, 0}, static_cast<float>(M_PI / 2));
  EXPECT_NEAR(turned.x, 0.0f, 1e-6);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6);
}

}  // namespace
