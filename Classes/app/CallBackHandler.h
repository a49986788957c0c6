#pragma once
// The table controller's interface, kept with the table model that reports through it.

#include "Classes/model/CallBackHandler.h"
