// The UI event cases of the seats and the table's extras.
#include "GamePlayLayer.h"

#include "Classes/model/RummyAnimations.h"

void GamePlayLayer::playTableUpdate(const RummyAnimations& event) {}
void GamePlayLayer::playTableEvent(const RummyAnimations& event) {}
