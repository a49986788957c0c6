#!/usr/bin/env bash
# Plays the desktop app against the local test peers: a Prosody set-up with
# the scripted game service (tools/peers/xmpp_server.py) playing a whole
# session (tools/peers/scenarios/session.json, else local-session.json),
# an account for the player, and the app (build/tools/rummy/rummy) pointed
# at it with the set-up's test authority trusted for this run only. The
# app's stores live in a throw-away folder, so it starts at the login
# screen. The peers are stopped when the app exits, however it exits.
#   tools/rummy/play-local.sh [RUMMY ARGS...]   (./build.sh play-local builds first)
set -euo pipefail
cd "$(dirname "$0")/../.."

scenario=tools/peers/scenarios/session.json
[ -f "$scenario" ] || scenario=tools/peers/scenarios/local-session.json
app=build/tools/rummy/rummy
[ -x "$app" ] || { echo "play-local: build $app first (./build.sh play-local)" >&2; exit 2; }

run=$(mktemp -d /tmp/rummy-play-local-XXXXXX)
stop() {
  /usr/bin/python3 tools/peers/xmpp_server.py stop --dir "$run/xmpp" >/dev/null 2>&1 || true
  rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM

/usr/bin/python3 tools/peers/xmpp_server.py start --dir "$run/xmpp" \
  --account player:player-secret --scenario "$scenario" >/dev/null
env_file="$run/xmpp/xmpp-env.json"
read -r port ca < <(/usr/bin/python3 -c \
  'import json,sys; e=json.load(open(sys.argv[1])); print(e["c2s_port"], e["ca"])' "$env_file")
echo "play-local: XMPP server on localhost:$port playing $scenario (account player / player-secret)"
echo "play-local: logs in $run/xmpp (prosody.log, game-service.jsonl)"
status=0
XDG_DATA_HOME="$run/data" "$app" --server "localhost:$port" --trust-ca "$ca" "$@" || status=$?
exit "$status"
