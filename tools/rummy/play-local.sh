#!/usr/bin/env bash
# Plays the desktop app against the local test peers, from the login screen:
# a Prosody set-up with the scripted game service (tools/peers/xmpp_server.py)
# playing a whole session (tools/peers/scenarios/session.json: the lobby, a
# 13-card points table with two scripted opponents), the scripted web server
# (tools/peers/http_server.py) answering the number and code login
# (tools/peers/http/scenarios/session.json), and the app
# (build/tools/rummy/rummy) pointed at both through a local deployment's
# settings, with the set-up's test authority trusted for this run only. The
# app's stores live in a throw-away folder, so it starts at the login screen.
# The peers are stopped when the app exits, however it exits.
#   tools/rummy/play-local.sh [RUMMY ARGS...]   (./build.sh play-local builds first)
set -euo pipefail
cd "$(dirname "$0")/../.."

scenario=tools/peers/scenarios/session.json
web_scenario=tools/peers/http/scenarios/session.json
account=player:vtok-session
app=build/tools/rummy/rummy
[ -x "$app" ] || { echo "play-local: build $app first (./build.sh play-local)" >&2; exit 2; }

run=$(mktemp -d /tmp/rummy-play-local-XXXXXX)
web_pid=
stop() {
  [ -n "$web_pid" ] && kill "$web_pid" 2>/dev/null || true
  /usr/bin/python3 tools/peers/xmpp_server.py stop --dir "$run/xmpp" >/dev/null 2>&1 || true
  rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM

/usr/bin/python3 tools/peers/xmpp_server.py start --dir "$run/xmpp" \
  --account "$account" --scenario "$scenario" >/dev/null
read -r port domain service ca < <(/usr/bin/python3 -c '
import json, sys
e = json.load(open(sys.argv[1]))
print(e["c2s_port"], e["host"], e["component_domain"], e["ca"])' "$run/xmpp/xmpp-env.json")

# The web server's certificate comes from the same test authority.
/usr/bin/python3 tools/peers/http_server.py --scenario "$web_scenario" --state-dir "$run/http" \
  --ca-file "$ca" --ca-key-file "${ca%.pem}.key" >/dev/null &
web_pid=$!
for _ in $(seq 100); do [ -f "$run/http/info.json" ] && break; sleep 0.1; done
[ -f "$run/http/info.json" ] || { echo "play-local: the web server did not start" >&2; exit 1; }
web_url=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["https_url"])' \
  "$run/http/info.json")

# The shipped settings with the local servers in place of the deployment's.
mkdir -p "$run/settings/config"
/usr/bin/python3 - Resources/config/builtin_settings.ini "$run/settings/config/builtin_settings.ini" \
  "$port" "$domain" "$service" "$web_url" <<'EOF'
import configparser, sys
shipped, out, port, domain, service, web_url = sys.argv[1:]
settings = configparser.ConfigParser(interpolation=None)
settings.optionxform = str
settings.read(shipped)
settings["xmpp"].update(host="localhost", port=port, domain=domain, game_service_domain=service)
settings["content"].update(static_content_url="", web_url=web_url, script_servers="")
with open(out, "w") as f:
    settings.write(f)
EOF

echo "play-local: XMPP on localhost:$port and the web login on $web_url, playing $scenario"
echo "play-local: log in with the number 9000000001 and the code 424242"
echo "play-local: logs in $run/xmpp (prosody.log, game-service.jsonl) and $run/http"
status=0
XDG_DATA_HOME="$run/data" "$app" --server "localhost:$port" --trust-ca "$ca" \
  --settings "$run/settings" "$@" || status=$?
exit "$status"
