/*
 * Carries one request from the method that queues it to the sender that reads it back. The kind in
 * m_event decides which of the loosely named fields mean something, so a sender must read the same
 * fields that the queuing method filled. The card groups and the item are moved in and then only
 * lent out as raw pointers, which end with the event or with the next set call.
 */
#pragma once
// One request of the user (or of the tutorial bot), queued on the table model.

#include <memory>
#include <string>

#include "CardGroups.h"
#include "OutgoingNetworkEventForGame.h"
#include "TableEventItem.h"

// Plain record; owns its card groups. Getters of texts return copies.
class OutgoingNetworkEvent {
 public:
  OutgoingNetworkEventForGame getEvent() const { return m_event; }
  void setEvent(OutgoingNetworkEventForGame event) { m_event = event; }
  bool getbool() const { return m_bool; }
  void setbool(bool flag) { m_bool = flag; }
  int getint() const { return m_int; }
  void setint(int number) { m_int = number; }
  std::string getstring() const { return m_string; }
  void setstring(const std::string& text) { m_string = text; }
  std::string getstring1() const { return m_string1; }
  void setstring1(const std::string& text) { m_string1 = text; }
  std::string getstring2() const { return m_string2; }
  void setstring2(const std::string& text) { m_string2 = text; }
  // The card groups of a declaration, or none.
  const CardGroups* gethouse() const { return m_house.get(); }
  // Does the same as setHouse: both replace m_house and free the groups held before.
  void sethouse(std::unique_ptr<CardGroups> house) { m_house = std::move(house); }
  void setHouse(std::unique_ptr<CardGroups> house) { m_house = std::move(house); }
  std::string getgiftIndex() const { return m_giftIndex; }
  void setgiftIndex(const std::string& index) { m_giftIndex = index; }
  std::string getgiftCost() const { return m_giftCost; }
  void setgiftCost(const std::string& cost) { m_giftCost = cost; }
  void* getItem() const { return m_item.get(); }
  void setItem(TableEventItem item) { m_item = std::move(item); }

 private:
  OutgoingNetworkEventForGame m_event = OUTGOING_NONE;
  // Starts as true, so a request that needs false has to set it explicitly.
  bool m_bool = true;
  int m_int = 0;
  std::string m_string;
  std::string m_string1;
  std::string m_string2;
  std::unique_ptr<CardGroups> m_house;
  std::string m_giftIndex;
  std::string m_giftCost;
  TableEventItem m_item;
};
