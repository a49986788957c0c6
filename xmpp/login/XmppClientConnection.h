#pragma once
// Puts the game's login into a kit client: the SASL handler (PLAIN with the
// device fields of the settings that Connect copied) and the login task
// (STARTTLS, SASL, binding with version and platform).
//
// The kit's XmppClient::Connect already copies the settings (the device
// facts into the engine, the rest into the client); its start step asks the
// installed SASL factory for the handler, hands it to the engine and then
// clears its own password copy.
//
// Call on the client before XmppPump::DoLogin / XmppClient::Connect, on the
// thread that owns the client (in practice right after the pump is made).

namespace buzz {

class XmppClient;

class XmppClientConnection {
 public:
  // Installs PlainSaslHandler and XmppLoginTask on `client` (borrowed).
  static void Configure(XmppClient* client);
};

}  // namespace buzz
