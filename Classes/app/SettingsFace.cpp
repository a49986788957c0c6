/*
 * Includes RummyApplication.h because converting its pointer to SettingsFace* needs the complete
 * class.
 */
#include "SettingsFace.h"

#include "RummyApplication.h"

SettingsFace* SettingsFace::current() { return RummyApplication::getDelegate(); }
