#pragma once
// The offline tutorial table's fixed addresses, shared by the tutorial table
// model, the table controller and the application object.

namespace appcore {

// The tutorial table's id (a numeric user part and a host of its own, so no
// live table can carry it).
inline constexpr const char* kTutorialTableAddress = "900000001@tutorial.quandrelo.local";
// The address the tutorial bot sits under.
inline constexpr const char* kTutorialBotAddress = "900000002@tutorial.quandrelo.local";

}  // namespace appcore
