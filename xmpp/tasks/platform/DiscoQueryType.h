#pragma once
// The request kinds of DiscoInfoTask.

namespace buzz {

enum DiscoQueryType {
  DISCO_INFO = 0,            // service information query (disco#info)
  DISCO_ITEMS = 1,           // service items query (disco#items)
  DISCO_CHANGE_PASSWORD = 2, // password change
  DISCO_REGISTER_FORM = 3,   // registration form query
  DISCO_REGISTER = 4,        // registration with user name and password
  DISCO_UNREGISTER = 5,      // account removal
};

}  // namespace buzz
