-- Answers the game client's keep-alive ping as the game's own server does.
--
-- The client sends <iq type="get" id="ping|pingx"><query xmlns="google:relay"/></iq>
-- without a "to" (so it is addressed to the server on the user's behalf) and
-- waits for a result with the same id that comes from the server. Without this
-- module Prosody answers that namespace with service-unavailable, which the
-- client would take as a failed ping.
--
-- The result is empty and carries the virtual host as its "from", so a client
-- that checks the sender sees the server's own address.

local st = require "util.stanza";

local relay_xmlns = "google:relay";

local function answer_relay_ping(event)
	local origin, stanza = event.origin, event.stanza;
	local reply = st.reply(stanza);
	reply.attr.from = module.host;
	module:log("debug", "Answering %s ping %s from %s", relay_xmlns,
		tostring(stanza.attr.id), tostring(stanza.attr.from));
	origin.send(reply);
	return true;
end

-- No "to": routed as a stanza to the user's own account.
module:hook("iq-get/self/" .. relay_xmlns .. ":query", answer_relay_ping);
-- "to" set to the server's domain.
module:hook("iq-get/host/" .. relay_xmlns .. ":query", answer_relay_ping);
