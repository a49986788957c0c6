#pragma once
// The kind of a table, mapped from the server's type word.

enum TableType : int {
  TABLE_TYPE_PUBLIC = 0,        // "Public", "Public_27Cards"
  TABLE_TYPE_PRIVATE = 1,       // "Private"; also a table the user created
  TABLE_TYPE_TOURNAMENT = 2,    // "Tournament"
  TABLE_TYPE_POOL = 3,          // any word containing "Pool"
  TABLE_TYPE_MTT = 4,           // "MTTTournament"
  TABLE_TYPE_TWENTY_ONE = 5,    // "TwentyOneCards": the 21-card game
};
