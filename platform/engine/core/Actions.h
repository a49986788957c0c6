// Every action header at once.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/ActionAnimate.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/ActionManager.h"
