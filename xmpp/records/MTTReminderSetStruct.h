#pragma once
// Payload type of the device-reminder report; no record is ever made (the
// callback always gets null).

namespace Zuver_Ediriz {

struct MTTReminderSetStruct {};

}  // namespace Zuver_Ediriz
