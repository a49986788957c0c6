#pragma once
// One UI event that the table model raises for the table screen.

#include "RummyAnimationEvent.h"
#include "TableEventItem.h"

// Allocated by whoever raises it; owned by the controller's queue from
// RummyViewController::updateUIOnNetworkEvent on. The record owns its
// payload; the table screen reads it while playing the event.
class RummyAnimations {
 public:
  RummyAnimations(RummyAnimationEvent event, TableEventItem item) : m_event(event), m_item(std::move(item)) {}

  RummyAnimationEvent getEvent() const { return m_event; }
  void setEvent(RummyAnimationEvent event) { m_event = event; }
  void* getItem() const { return m_item.get(); }
  template <class T>
  T* getItemAs() const { return static_cast<T*>(m_item.get()); }
  void setItem(TableEventItem item) { m_item = std::move(item); }
  bool getEanFlag() const { return m_eanFlag; }
  void setEanFlag(bool flag) { m_eanFlag = flag; }

 private:
  RummyAnimationEvent m_event;
  TableEventItem m_item;
  bool m_eanFlag = false;
};
