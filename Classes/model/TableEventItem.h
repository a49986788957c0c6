#pragma once
// The payload of a table event: an owned record of any type.
//
// An incoming event and a UI event each carry at most one payload record. The
// holder owns it and deletes it through its real type when the last holder
// goes, so a record is freed exactly once whether the model keeps it, hands it
// to a UI event or drops it. The table model moves a payload on (never copies
// it) where a code passes it to a UI event.

#include <memory>

using TableEventItem = std::shared_ptr<void>;

// Takes ownership of a heap record (none for a null pointer).
template <class T>
TableEventItem makeTableEventItem(T* record) {
  if (!record) return nullptr;
  return TableEventItem(record);
}

template <class T>
TableEventItem makeTableEventItem(std::unique_ptr<T> record) {
  return makeTableEventItem(record.release());
}
