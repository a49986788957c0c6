#pragma once
// What the table model reads of the user and the application around it, and
// the two facts it keeps current there (the pool type and the money).

#include <string>

// A known contact of the user's: the names and the full address.
struct TableContact {
  std::string name;
  std::string address;
  std::string displayName;
};

// Main thread. Implemented by the application object.
class TablePlayerFacts {
 public:
  // The user's contact record exists (after login).
  virtual bool hasMyContact() const = 0;
  // The user's full address, contact name and display name ("" without a record).
  virtual std::string getMyAddress() const = 0;
  virtual std::string getMyContactName() const = 0;
  virtual std::string getMyDisplayName() const = 0;
  virtual std::string getMyLevel() const = 0;
  // The user's money as a number (0 when it does not read as one).
  virtual double getMyMoneyInint() const = 0;
  virtual bool isGroupingEnabledOnTable() const = 0;
  virtual bool IsApplicationRunningInBackground() const = 0;
  // The picture to show for a player.
  virtual std::string getPlayerAvatar(const std::string& address) const = 0;
  // The table screen's game layer exists; the hand strength of a card and the
  // version of the script that rates it.
  virtual bool hasGamePlayLayer() const = 0;
  virtual int getHandCardStrength(int cardCode) const = 0;
  virtual std::string getHandStrengthLuaVersion() const = 0;
  // A contact of the user's by address or by node; false when there is none.
  virtual bool findContactByAddress(const std::string& address, TableContact* contact) const = 0;
  virtual bool findContactByNode(const std::string& node, TableContact* contact) const = 0;

  // Facts the model keeps current.
  virtual void setPoolType(const std::string& type) = 0;
  virtual void setMoneyInint(unsigned long long money) = 0;

 protected:
  ~TablePlayerFacts() = default;
};
