#pragma once
// The sound switches the settings screens show, read and stored through
// GameSoundManager (which flushes every write).

#include "SettingsRules.h"

namespace settings {

bool storedSwitch(SoundSwitch which);
void storeSwitch(SoundSwitch which, bool value);

}  // namespace settings
