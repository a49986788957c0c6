#pragma once
// What happens after the table is left, once the lobby scene is up
// (RummyApplication::hideRummyTableWithEventTypeAndPerformEventWithData).

enum HideTableEventType : int {
  SHOW_PROMOTIONS = 0,        // the promotional games view
  SWITCH_TABLE = 1,           // "Switching table...", then join the table of the data
  JOIN_TABLE = 2,             // "Connecting to rummy tables...", then join the table of the data
  FACEBOOK_LOGIN = 3,         // the Facebook login started at the table
  CREATE_PRIVATE_TABLE = 4,   // the lobby's private-table action
  PLAY_NOW = 5,               // the lobby's 13-card play-now action
  JOIN_TOURNAMENT_TABLE = 6,  // the lobby's join-tournament action
  OPEN_WEB_VIEW = 7,          // a web view of the data's address on the lobby
  ASK_FOR_TUTORIAL = 8,       // the tutorial offer, once the interactive tutorial is complete
  PLAY_21_CARD_NOW = 9,       // the lobby re-opens the 21-card table chooser
};
