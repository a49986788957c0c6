#!/usr/bin/python3
"""The 21-card table the server offers: the stake chooser's 21 CARDS tab, its
level's Play Now, the server's question and Confirm; the join names the
21-card table kind and level, and the table "table21" deals 21 cards in two
rows."""

import sys

import journey

TAB_21, FIRST_STAKE = (234, 107), (134, 290)
TOP_ROW_Y, BOTTOM_ROW_Y = 398, 532


def run(j):
    j.start_peers()
    j.start_app()
    journey.log_in_by_number(j, shots=False)
    j.click(*journey.LOBBY_POINTS, settle=0.5)
    j.wait_text("13 card rummy", 8)
    j.click(*TAB_21, settle=0.5)
    j.wait_text(["21 card rummy", "game rules"], 8, label="stakes_21")
    j.click(*FIRST_STAKE, settle=0.5)
    j.wait_text(["join table", "play 21 cards at 1 chip per point"], 10, label="join_asked_21")
    j.click(*journey.DIALOG_RIGHT, settle=0.5)
    sent = j.wait_received("rummy:iq:jointable")[-1]["xml"]
    j.check("<level>7</level>" in sent and "<tabletype>TwentyOneCards</tabletype>" in sent,
            "the join did not ask for the 21-card level: %s" % sent)
    def dealt():
        image = j.grab()
        return journey.hand_cards(image, TOP_ROW_Y) + journey.hand_cards(image, BOTTOM_ROW_Y) == 21
    j.check(j.wait(dealt, 15), "the 21-card table dealt no 21 cards")
    table = j.shot("table_21")
    j.check("table21" in j.read(table, (380, 0, 580, 32)), "not at the table table21")


if __name__ == "__main__":
    sys.exit(journey.main("twenty_one", run))
