#pragma once
// The static rules of card codes, their decimal text and picture names, and
// two geometry helpers. No state; all operations are static.
//
// Card code: 0 for the joker and for every card that is not one of the 52
// face cards (a card back too), else value + (suit - 1) * 13: clubs 1..13,
// diamonds 14..26, hearts 27..39, spades 40..52. On the wire a code is decimal
// text without leading zeros.

#include <string>

#include "CardSuit.h"
#include "CardValue.h"

struct CardPoint {
  float x = 0;
  float y = 0;
};

class CardUtils {
 public:
  static constexpr int kMaxCardCode = 52;

  // value + (suit - 1) * 13 for a face card (value 1..13, suit 1..4); 0 otherwise.
  static int ConvertCardInfoToIntValue(CardValue value, CardSuit suit);
  // Code 0 gives the joker (0, 0); otherwise suit code / 13 + 1 and value code
  // mod 13, a remainder of 0 giving the king of suit code / 13. No range check.
  static void ConvertCardBaseValueToInfo(int code, CardValue& value, CardSuit& suit);
  // The text read as a decimal integer (leading blanks and a sign allowed;
  // text without a number reads as 0), then as ConvertCardBaseValueToInfo.
  // Decodes only: callers refuse a text that IsValidCardCodeText refuses.
  static void ConvertCardInfoFromString(const std::string& text, CardValue& value, CardSuit& suit);
  // "0" for the joker (0, 0), else value + (suit - 1) * 13 printed in decimal.
  static std::string ConvertCardInfoToString(CardValue value, CardSuit suit);

  // The text read leniently as ConvertCardInfoFromString reads it (never
  // throws, saturates). The table model reads its plain numbers with it (seat
  // index, move count, deck count); it never decides whether a text is a card.
  static int ParseCardCode(const std::string& text);
  // The code of a card code text: "0" to "52" exactly as the wire carries it
  // (decimal digits, no leading zero, no blank, sign or other character);
  // -1 for any other text.
  static int ReadCardCode(const std::string& text);
  // True for a card code text (ReadCardCode gives a code). Every other text
  // is refused wherever cards enter the table model.
  static bool IsValidCardCodeText(const std::string& text);

  // "Card_background" (value 14), "Card_joker" (value 0), else "Club_", "Diamond_",
  // "Heart_" or "Spade_" followed by the value 1..13; empty for anything else.
  static std::string getCardNameWithoutExtention(CardValue value, CardSuit suit);
  // The name above followed by ".png"; empty when that name is empty.
  static std::string getCardName(CardValue value, CardSuit suit);

  // Where the line through p1, p2 meets the line through p3, p4; (0, 0) for a
  // degenerate or parallel pair.
  static CardPoint lineIntersection(CardPoint p1, CardPoint p2, CardPoint p3, CardPoint p4);
  // The point turned about the centre by `angle` radians.
  static CardPoint RotatePoint(CardPoint point, CardPoint centre, float angle);
};
