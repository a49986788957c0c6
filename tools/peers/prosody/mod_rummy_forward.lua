-- Passes the game's server-addressed requests on to the game service.
--
-- In production the XMPP server the client connects to is the game server
-- itself, so some requests go to the connected server: an iq get/set without
-- "to", or with "to" = the virtual host. For the payload namespaces listed in
-- the host's "rummy_forward_namespaces", this module sends a copy to the
-- component "rummy_forward_component" (from = the client's full JID, a fresh
-- id), and hands the component's result or error back to the client with the
-- original id and "from" = the host, as the game server answers. When the
-- component gives no answer within "rummy_forward_timeout" seconds (or cannot
-- be reached), the client gets service-unavailable from the host.
-- Hosts without a component option are left alone.

local st = require "util.stanza";
local new_id = require "util.id".medium;

local component = module:get_option_string("rummy_forward_component");
local namespaces = module:get_option_array("rummy_forward_namespaces", {});
local timeout = module:get_option_number("rummy_forward_timeout", 10);

-- The answer to `request` from the host, type `type`, holding copies of the
-- children of `source` (the component's reply) when given.
local function answer(request, type, source)
	local reply = st.reply(request);
	reply.attr.from = module.host;
	reply.attr.type = type;
	if source then
		for child in source:childtags() do
			reply:add_child(st.clone(child));
		end
	end
	return reply;
end

local function unavailable(request)
	local reply = st.error_reply(request, "cancel", "service-unavailable");
	reply.attr.from = module.host;
	return reply;
end

local function forward(event)
	local origin, request = event.origin, event.stanza;
	if request.attr.to ~= nil and request.attr.to ~= module.host then
		return nil; -- the user's own bare address: not ours
	end
	local copy = st.iq({ type = request.attr.type, from = request.attr.from,
		to = component, id = "fwd-" .. new_id() });
	for child in request:childtags() do
		copy:add_child(st.clone(child));
	end
	module:log("debug", "Forwarding %s %s from %s to %s as %s", request.attr.type,
		tostring(request.attr.id), tostring(request.attr.from), component, copy.attr.id);
	module:send_iq(copy, nil, timeout):next(function (result)
		-- Routing failures come back through the same path as error stanzas.
		local reply = result.stanza;
		if reply.attr.type == "result" then
			origin.send(answer(request, "result", reply));
		elseif reply.attr.type == "error" and reply.attr.from == component then
			origin.send(answer(request, "error", reply));
		else
			origin.send(unavailable(request));
		end
	end, function (err)
		local reply = err and err.context and err.context.stanza;
		if reply and reply.attr.type == "error" and reply.attr.from == component then
			origin.send(answer(request, "error", reply));
		else
			module:log("debug", "No answer to %s: %s", copy.attr.id, tostring(err and err.condition));
			origin.send(unavailable(request));
		end
	end);
	return true;
end

if not component then
	module:log("debug", "No rummy_forward_component on this host: nothing forwarded");
	return;
end

for _, xmlns in ipairs(namespaces) do
	-- No "to": routed to the user's own account.
	module:hook("iq/self/" .. xmlns .. ":query", forward);
	-- "to" = the virtual host.
	module:hook("iq/host/" .. xmlns .. ":query", forward);
end
module:log("info", "Forwarding %d namespace(s) to %s", #namespaces, component);
