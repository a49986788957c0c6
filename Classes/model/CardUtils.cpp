/*
 * Translates cards between code, value with suit, decimal text and picture name, and does the
 * plane geometry for points. Text is read in two ways: ParseCardCode is lenient and turns anything
 * into a number, while ReadCardCode accepts only the exact spelling of a code and answers -1
 * otherwise.
 */
#include "CardUtils.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

int CardUtils::ConvertCardInfoToIntValue(CardValue value, CardSuit suit) {
  // Anything outside the 52 suited cards shares the joker's code 0.
  if (value < 1 || value > 13 || suit < 1 || suit > 4) return 0;
  return value + (suit - 1) * 13;
}

void CardUtils::ConvertCardBaseValueToInfo(int code, CardValue& value, CardSuit& suit) {
  if (code == 0) {
    value = CARD_VALUE_JOKER;
    suit = CARD_SUIT_NONE;
    return;
  }
  // Kings are the multiples of 13, so they need their own branch: 26 gives q 2, r 0, the king of
  // suit 2, while 27 gives q 2, r 1, value 1 of suit 3. The code's range is not checked here.
  const int q = code / 13;
  const int r = code % 13;
  if (r == 0) {
    value = CARD_VALUE_KING;
    suit = static_cast<CardSuit>(q);
  } else {
    value = static_cast<CardValue>(r);
    suit = static_cast<CardSuit>(q + 1);
  }
}

int CardUtils::ParseCardCode(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long number = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Digits stop being added once INT_MAX is reached, so the long long cannot overflow however
    // long the text; the clamp below then makes the result fit an int. Text without digits yields
    // 0, the joker's code.
    if (number < INT_MAX) number = number * 10 + (text[i] - '0');
  }
  if (number > INT_MAX) number = INT_MAX;
  return static_cast<int>(negative ? -number : number);
}

int CardUtils::ReadCardCode(const std::string& text) {
  // One spelling per code: "7" passes, "07" does not. Two characters at most also keep the sum
  // small.
  if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return -1;
  int code = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    code = code * 10 + (ch - '0');
  }
  return code <= kMaxCardCode ? code : -1;
}

bool CardUtils::IsValidCardCodeText(const std::string& text) { return ReadCardCode(text) >= 0; }

void CardUtils::ConvertCardInfoFromString(const std::string& text, CardValue& value, CardSuit& suit) {
  ConvertCardBaseValueToInfo(ParseCardCode(text), value, suit);
}

std::string CardUtils::ConvertCardInfoToString(CardValue value, CardSuit suit) {
  if (value == 0 && suit == 0) return "0";
  return std::to_string(value + (suit - 1) * 13);
}

std::string CardUtils::getCardNameWithoutExtention(CardValue value, CardSuit suit) {
  // Back and joker are settled before the range check, so their suit does not matter.
  if (value == CARD_VALUE_BACK) return "Card_background";
  if (value == CARD_VALUE_JOKER) return "Card_joker";
  static const char* const kPrefixes[] = {"Club_", "Diamond_", "Heart_", "Spade_"};
  if (suit < 1 || suit > 4 || value < 1 || value > 13) return "";
  return kPrefixes[suit - 1] + std::to_string(static_cast<int>(value));
}

std::string CardUtils::getCardName(CardValue value, CardSuit suit) {
  const std::string name = getCardNameWithoutExtention(value, suit);
  return name.empty() ? name : name + ".png";
}

// Treats both pairs as endless lines, not segments. Moves p1 to the origin and turns the plane
// until p1-p2 lies on the x axis, then finds where p3-p4 crosses y = 0. For (0,0)-(4,0) and
// (1,-1)-(3,1), t is 3 + (1 - 3) * 1 / 2 = 2, giving (2,0).
CardPoint CardUtils::lineIntersection(CardPoint p1, CardPoint p2, CardPoint p3, CardPoint p4) {
  CardPoint result;
  // A pair of equal points has no direction, and len would be 0 in the divisions below.
  if ((p1.x == p2.x && p1.y == p2.y) || (p3.x == p4.x && p3.y == p4.y)) return result;
  const float ux = p2.x - p1.x, uy = p2.y - p1.y;
  const float vx = p3.x - p1.x, vy = p3.y - p1.y;
  const float wx = p4.x - p1.x, wy = p4.y - p1.y;
  const float len = std::sqrt(ux * ux + uy * uy);
  const float cosA = ux / len, sinA = uy / len;
  const float xv = vx * cosA + vy * sinA, yv = vy * cosA - vx * sinA;
  const float xw = wx * cosA + wy * sinA, yw = wy * cosA - wx * sinA;
  // Parallel lines would divide by zero; they get the default point.
  if (yv == yw) return result;
  const float t = xw + (xv - xw) * yw / (yw - yv);
  result.x = p1.x + t * cosA;
  result.y = p1.y + t * sinA;
  return result;
}

// The angle is in radians; a quarter turn about the origin takes (1,0) to about (0,1).
CardPoint CardUtils::RotatePoint(CardPoint point, CardPoint centre, float angle) {
  const float dx = point.x - centre.x, dy = point.y - centre.y;
  const float c = std::cos(angle), s = std::sin(angle);
  return CardPoint{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}
