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

app=build/tools/rummy/rummy
[ -x "$app" ] || { echo "play-local: build $app first (./build.sh play-local)" >&2; exit 2; }

run=$(mktemp -d /tmp/rummy-play-local-XXXXXX)
stop() {
  /usr/bin/python3 tools/rummy/local_deployment.py stop --dir "$run" >/dev/null 2>&1 || true
  rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The peers and the settings folder pointing at them (shared with tests/journeys).
facts=$(/usr/bin/python3 tools/rummy/local_deployment.py start --dir "$run" --shell) || exit 1
eval "$facts"
scenario=tools/peers/scenarios/session.json

echo "play-local: XMPP on $server and the web login on $web_url, playing $scenario"
echo "play-local: log in with the number 9000000001 and the code 424242 (9000000002: a second account)"
echo "play-local: logs in $xmpp_dir (prosody.log, game-service.jsonl) and $http_dir"
status=0
XDG_DATA_HOME="$run/data" "$app" --server "$server" --trust-ca "$trust_ca" \
  --settings "$settings" "$@" || status=$?
exit "$status"
