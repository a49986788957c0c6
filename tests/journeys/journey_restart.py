#!/usr/bin/python3
"""The window closed in the middle of a round and the program started again
with the same store: the login is kept (no login screen, no new web login)
and the table is rejoined with the hand as it was, the picked card in it."""

import sys

import journey


def run(j):
    j.start_peers()
    j.start_app()
    journey.log_in_by_number(j, shots=False)
    journey.join_points_table(j, shots=False)
    journey.pick_from_deck(j)
    j.wait_still(journey.HAND_BOX)
    before = j.shot("mid_round")
    web_logins = len(j.web_records("/mobileLogin.php"))
    j.close_window()
    code = j.wait_app_exit()
    j.log("the app ended with %s after its window was closed" % code)
    j.check(code == 0, "the app ended with %s after its window was closed" % code)
    j.start_app()
    j.log("started again")
    seen = j.wait_text("how to play", 30)  # the server's offer, over the rejoined table
    j.check("mobile number" not in seen, "the login screen came back")
    journey.close_tutorial_offer(j, 5)
    j.check(j.received("game:iq:joinactivetable"), "the app did not ask to rejoin its table")
    journey.wait_hand(j, 14)
    after = j.shot("rejoined")
    j.check(journey.hand_faces(before) == journey.hand_faces(after), "the rejoined hand is not the hand before")
    j.check(len(j.web_records("/mobileLogin.php")) == web_logins, "the app logged in on the web again")


if __name__ == "__main__":
    sys.exit(journey.main("restart", run))
