#!/usr/bin/python3
"""The server stopped for 30 s (Prosody and the game service stopped
gracefully, then started again on the same ports): `--at table` while the
player sits at the 13-card points table, `--at lobby` in the lobby. While it
is away the window shows the app's message for a lost connection; once it
is back the app logs in again by itself and the player is where they were:
at the table with the same hand (the game service held the table and gave
it back on the rejoin), or in a lobby that answers."""

import sys

import journey

DOWN_S = 30


def run(j, at):
    j.start_peers()
    j.start_app()
    journey.log_in_by_number(j, shots=False)
    if at == "table":
        journey.join_points_table(j, shots=False)
    j.wait_still((0, 120, 960, 440) if at == "lobby" else journey.HAND_BOX)
    before = j.shot("before_" + at)
    logins = len(j.received("rummy:iq:gamestuff"))
    restart = journey.restart_server(j, DOWN_S)
    j.log("server stopped for %d s" % DOWN_S)
    journey.see_lost_connection(j, restart, "server_away_" + at)
    j.log("server back")
    # The app tries again after doubling delays (1, 2, 4 ... s): its next try
    # may come half a minute after the server is back.
    j.wait_received("rummy:iq:gamestuff", logins + 1, 75)
    journey.close_tutorial_offer(j, 20)
    after = j.shot("back_" + at)
    if at == "table":
        j.check(j.received("game:iq:joinactivetable"), "the app did not ask to rejoin its table")
        journey.wait_hand(j, 13)
        after = j.shot("back_at_table")
        j.check(journey.hand_faces(before) == journey.hand_faces(after), "the hand after the rejoin is not the one before")
        j.check("tablep" in j.seen((380, 10, 580, 40)), "not back at the table tablep")
    else:
        j.check(journey.same_picture(before, after, (0, 120, 960, 440)), "the lobby after the reconnect is not the one before")
        j.click(*journey.LOBBY_POINTS, settle=1.0)
        j.wait_text(["13 card rummy", "game rules"], 8, label="lobby_answers")
    text = j.seen()
    for word in journey.LOST_WORDS:
        j.check(word not in text, "the lost-connection message stayed: %r" % text)


if __name__ == "__main__":
    at = "table"
    if "--at" in sys.argv:
        i = sys.argv.index("--at")
        at = sys.argv[i + 1]
        del sys.argv[i:i + 2]
    if at not in ("table", "lobby"):
        sys.exit("--at table|lobby")
    sys.exit(journey.main("lost_connection_" + at, lambda j: run(j, at)))
