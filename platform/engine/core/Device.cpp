/*
 * Keeps the screen-on request in one file-local flag; no platform call is made here.
 */
#include "engine/core/Device.h"

namespace engine {

namespace {
bool gKeepScreenOn = false;
}  // namespace

void Device::setKeepScreenOn(bool on) { gKeepScreenOn = on; }

bool Device::isKeepScreenOn() { return gKeepScreenOn; }

void Device::resetForTesting() { gKeepScreenOn = false; }

}  // namespace engine
