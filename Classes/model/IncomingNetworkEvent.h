#pragma once
// One server push or one reply to a table request, queued on the table model.

#include "IncomingNetworkEventForGame.h"
#include "TableEventItem.h"

// The payload's type is fixed by the code (see RummyGame's incoming codes).
// The event holds its payload until the model applies it: the model then
// moves the payload into a UI event or lets it go with the event, so nothing
// queued is leaked when a game is destroyed with events still waiting.
class IncomingNetworkEvent {
 public:
  IncomingNetworkEvent() = default;
  IncomingNetworkEvent(IncomingNetworkEventForGame code, TableEventItem item)
      : m_event(code), m_item(std::move(item)) {}

  IncomingNetworkEventForGame getEvent() const { return m_event; }
  void setEvent(IncomingNetworkEventForGame code) { m_event = code; }

  void* getItem() const { return m_item.get(); }
  template <class T>
  T* getItemAs() const { return static_cast<T*>(m_item.get()); }
  void setItem(TableEventItem item) { m_item = std::move(item); }
  // Gives the payload away (the event holds none afterwards).
  TableEventItem takeItem() { return std::move(m_item); }

 private:
  IncomingNetworkEventForGame m_event = static_cast<IncomingNetworkEventForGame>(0);
  TableEventItem m_item;
};
