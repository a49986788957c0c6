#pragma once
// Whose turn it is, as the application's turn handler gets it.

#include <memory>
#include <string>
#include <vector>

class Card;

// Main-thread record. `cards` holds copies of the user's hand that the table
// model attaches for the table screen's check of the hand; this record is
// their only owner. (They are shared_ptr only so that this layer needs no
// definition of Card: the deleter is fixed where each card is made.)
struct CPPTurnReceived {
  std::string table_jid;
  std::string player;
  std::string card;  // never filled by the turn push
  std::string playerindex;
  std::string jokerpickable;  // "true" or empty
  double turn_start_time = 0;
  double turn_deadline = 0;
  std::string movecount;
  double extra_time_deadline = 0;
  double extra_time = 0;
  std::vector<std::shared_ptr<Card>> cards;
};
