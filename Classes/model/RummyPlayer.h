#pragma once
// What the client knows of one person at a table.

#include <cstdint>
#include <string>

#include "TableType.h"

// Main thread. State flags: 1 watching, 2 not playing, 4 playing, 8 declared,
// 16 away; exactly one of the first four is set, 16 may be set besides it.
class RummyPlayer {
 public:
  enum StateFlag : uint32_t {
    STATE_WATCHING = 1,
    STATE_NOT_PLAYING = 2,
    STATE_PLAYING = 4,
    STATE_DECLARED = 8,
    STATE_AWAY = 16,
  };

  RummyPlayer() = default;
  // A copy of the other player's facts (defaults for none). The copy keeps the
  // first of 4, 2, 1, 8 that is set, plus 16; the extra times are not copied.
  explicit RummyPlayer(const RummyPlayer* other);
  RummyPlayer(const RummyPlayer&) = delete;
  RummyPlayer& operator=(const RummyPlayer&) = delete;
  virtual ~RummyPlayer() = default;

  const std::string& getPlayerId() const { return m_playerId; }
  void setPlayerId(const std::string& id) { m_playerId = id; }
  // The player's address (the player id, a bare address).
  const std::string& getJid() const { return m_playerId; }
  const std::string& getPlayerIdNode() const { return m_playerIdNode; }
  void setPlayerIdNode(const std::string& node) { m_playerIdNode = node; }
  const std::string& getPlayerName() const { return m_playerName; }
  const std::string& getPlayerDisplayName() const { return m_displayName; }
  const std::string& getPlayerImagePath() const { return m_imagePath; }
  void setPlayerImagePath(const std::string& path) { m_imagePath = path; }
  const std::string& getSubstate() const { return m_substate; }
  void setSubstate(const std::string& substate) { m_substate = substate; }

  float getChipsForPurchases() const { return m_chipsForPurchases; }
  double getChipsForGamePlay() const { return m_chipsForGamePlay; }
  // Both chip fields follow each other except on tournament tables (type 2),
  // where the first non-zero chips for play leave `userMoney` minus them for
  // purchases (the user's money, which the model reads from its facts).
  void setChipsForPurchases(float chips);
  void setChipsForGamePlay(double chips, double userMoney = 0);

  int getGiftIndex() const { return m_giftIndex; }
  void setGiftIndex(int index) { m_giftIndex = index; }
  // -1 for empty text, else the text read as a decimal integer (0 when not a number).
  void setGiftIndexFromString(const std::string& text);
  const std::string& getPlayerRank() const { return m_rank; }
  void setPlayerRank(const std::string& rank) { m_rank = rank; }
  const std::string& getPlayerLevel() const { return m_level; }
  void setPlayerLevel(const std::string& level) { m_level = level; }
  bool getDealer() const { return m_dealer; }
  void setDealer(bool dealer) { m_dealer = dealer; }
  bool getisDeclarer() const { return m_declarer; }
  void setDeclarer() { m_declarer = true; }
  bool getisLeader() const { return m_leader; }
  void setLeader(bool leader) { m_leader = leader; }
  bool getReleaseContact() const { return m_releaseContact; }
  void setReleaseContact() { m_releaseContact = true; }
  TableType getTableType() const { return m_tableType; }
  void setTableType(TableType type) { m_tableType = type; }
  const std::string& getpoolPoints() const { return m_poolPoints; }
  void setPoolPoints(const std::string& points) { m_poolPoints = points; }
  bool getIsPoolHeighestScorer() const { return m_poolHighestScorer; }
  void setIsPoolHighestScorer(bool highest) { m_poolHighestScorer = highest; }

  // Stored as whole seconds (fraction cut toward zero), read back as double.
  void setExtraAccumulativeTime(double seconds) { m_extraAccumulativeTime = static_cast<int>(seconds); }
  double getExtraAccumulativeTime() const { return m_extraAccumulativeTime; }
  void setExtraTimeDuration(double seconds) { m_extraTimeDuration = static_cast<int>(seconds); }
  double getExtraTimeDuration() const { return m_extraTimeDuration; }

  void setPlaying();     // 4 (+16); clears the declarer mark
  void setWatching();    // 1 (+16); clears the declarer mark
  void setNotPlaying();  // 2 (+16)
  void setDeclared();    // 8 (+16)
  void setAway();        // + 16; clears the declarer mark
  void setNotAway();     // the first of 4, 2, 1, 8 that is set, alone
  bool isWatching() const { return m_state & STATE_WATCHING; }
  bool isNotPlaying() const { return m_state & STATE_NOT_PLAYING; }
  bool isPlaying() const { return m_state & STATE_PLAYING; }
  bool hasDeclared() const { return m_state & STATE_DECLARED; }
  bool isAway() const { return m_state & STATE_AWAY; }
  uint32_t getStateFlags() const { return m_state; }

 protected:
  RummyPlayer(std::string id, std::string name, std::string displayName, std::string imagePath, TableType type);

 private:
  uint32_t mainState() const;

  std::string m_playerId;
  std::string m_playerName;
  std::string m_displayName;
  std::string m_imagePath;
  std::string m_playerIdNode;
  std::string m_substate;
  float m_chipsForPurchases = 0;
  double m_chipsForGamePlay = 0;
  int m_giftIndex = -1;
  std::string m_rank;
  std::string m_level;
  bool m_dealer = false;
  uint32_t m_state = STATE_NOT_PLAYING;
  bool m_declarer = false;
  bool m_leader = false;
  bool m_releaseContact = false;
  TableType m_tableType = TABLE_TYPE_PRIVATE;
  int m_extraAccumulativeTime = 0;
  int m_extraTimeDuration = 0;
  std::string m_poolPoints = "0";
  bool m_poolHighestScorer = false;
};
