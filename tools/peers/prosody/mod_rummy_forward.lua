-- Passes the game's server-addressed requests on to the game service.
--
-- In production the XMPP server the client connects to is the game server
-- itself, so some requests go to the connected server: an iq get/set without
-- "to", or with "to" = the virtual host. For the payload namespaces listed in
-- the host's "rummy_forward_namespaces", this module sends a copy to the
-- component "rummy_forward_component" (from = the client's full JID, a fresh
-- id), and hands the component's result or error back to the client with the
-- original id and "from" = the host, as the game server answers (also when
-- the component answers from an address on its domain, such as a table). When the
-- component gives no answer within "rummy_forward_timeout" seconds (or cannot
-- be reached), the client gets service-unavailable from the host.
-- Hosts without a component option are left alone.

local st = require "util.stanza";
local new_id = require "util.id".medium;
local jid_host = require "util.jid".host;

local component = module:get_option_string("rummy_forward_component");
local namespaces = module:get_option_array("rummy_forward_namespaces", {});
local timeout = module:get_option_number("rummy_forward_timeout", 10);

-- Stream namespaces a copied child may carry explicitly (the component's
-- stream writes its own); on the client's stream they are the default.
local stream_xmlns = { ["jabber:component:accept"] = true, ["jabber:client"] = true };

-- Forwarded requests waiting for the component, by the forward's id:
-- { origin, request, timer }.
local pending = {};

-- The answer to `request` from the host, type `type`, holding copies of the
-- children of `source` (the component's reply) when given.
local function answer(request, type, source)
	local reply = st.reply(request);
	reply.attr.from = module.host;
	reply.attr.type = type;
	for _, child in ipairs(source and source.tags or {}) do
		local copy = st.clone(child);
		if stream_xmlns[copy.attr.xmlns] then copy.attr.xmlns = nil; end
		reply:add_child(copy);
	end
	return reply;
end

local function unavailable(request)
	local reply = st.error_reply(request, "cancel", "service-unavailable");
	reply.attr.from = module.host;
	return reply;
end

-- True for an answer from the component or an address on it (a table).
local function from_component(stanza)
	local kind = stanza.attr.type;
	return (kind == "result" or kind == "error") and jid_host(stanza.attr.from) == component;
end

-- Ends the wait for `id` with `reply` (the component's answer; nil: none).
local function settle(id, reply)
	local entry = pending[id];
	if not entry then return false; end
	pending[id] = nil;
	entry.timer:stop();
	if reply and from_component(reply) then
		entry.origin.send(answer(entry.request, reply.attr.type, reply));
	else
		module:log("debug", "No answer to %s", id);
		entry.origin.send(unavailable(entry.request));
	end
	return true;
end

local function forward(event)
	local origin, request = event.origin, event.stanza;
	if request.attr.to ~= nil and request.attr.to ~= module.host then
		return nil; -- the user's own bare address: not ours
	end
	local id = "fwd-" .. new_id();
	local copy = st.iq({ type = request.attr.type, from = request.attr.from, to = component, id = id });
	for _, child in ipairs(request.tags) do
		copy:add_child(st.clone(child));
	end
	module:log("debug", "Forwarding %s %s from %s to %s as %s", request.attr.type,
		tostring(request.attr.id), tostring(request.attr.from), component, id);
	pending[id] = { origin = origin, request = request,
		timer = module:add_timer(timeout, function () settle(id, nil); end) };
	-- A routing failure (component not connected) comes back to this origin.
	local route_origin = setmetatable({ send = function (reply)
		if reply.attr.id == id then settle(id, nil); end
	end }, { __index = prosody.hosts[module.host] });
	module:send(copy, route_origin);
	return true;
end

-- The component's answers come to the user's full JID on this host.
local function answered(event)
	local stanza = event.stanza;
	if pending[stanza.attr.id] and from_component(stanza) then
		return settle(stanza.attr.id, stanza);
	end
end

if not component then
	module:log("debug", "No rummy_forward_component on this host: nothing forwarded");
	return;
end

module:hook("iq/full", answered, 10);
for _, xmlns in ipairs(namespaces) do
	-- No "to": routed to the user's own account.
	module:hook("iq/self/" .. xmlns .. ":query", forward);
	-- "to" = the virtual host.
	module:hook("iq/host/" .. xmlns .. ":query", forward);
end
module:log("info", "Forwarding %d namespace(s) to %s", #namespaces, component);
