#pragma once
// Shared by CJabber's source files: the check that an `_x` method runs on the
// session's XMPP thread (debug and sanitizer builds; see JINGLE_DCHECK_ON_MSG).
// Before a session thread exists nothing is checked.

#include "jingle/talk_base/Thread.h"

#define CJABBER_DCHECK_ON_XMPP_THREAD(method)            \
  JINGLE_DCHECK_ON_MSG(m_checkedThread.load(), method " called off the XMPP thread; " \
                       "reach it through a job of CJabber::StartNotifierTask")
