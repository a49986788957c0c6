#pragma once
// Payload type of the seat-confirmation answer; its reply carries nothing,
// so no record of it is ever made (the callback always gets null).

namespace Zuver_Ediriz {

struct MTTConfirmDataStruct {};

}  // namespace Zuver_Ediriz
