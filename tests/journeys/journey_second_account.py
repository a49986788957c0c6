#!/usr/bin/python3
"""Logout, then a second account logs in: the first account (player,
9000000001) logs in and out again through the lobby's menu; the login
screen comes back (its field keeps the number last typed, by design); the second
account (rani, 9000000002) logs in, the server hears from rani only, and the
lobby shows nothing of the first (not its number, not its name), and its
menu names rani's account, not player's."""

import sys

import journey

MENU, MENU_LOGOUT = (860, 591), (760, 593)


def run(j):
    j.start_peers()
    j.start_app()
    journey.log_in_by_number(j, shots=False)
    j.shot("first_lobby")
    j.click(*MENU, settle=0.5)
    j.wait_text(["menu", "logout"], 5, label="menu")
    j.click(*MENU_LOGOUT)
    shown = ""
    def answered():
        nonlocal shown
        shown = j.seen()
        return "by continuing you accept" in shown or ("logout" in shown and ("yes" in shown or "sure" in shown))
    j.check(j.wait(answered, 10), "logout showed neither a question nor the login screen: %r" % shown)
    if "by continuing you accept" not in shown:
        j.shot("logout_asked")
        j.click(*journey.DIALOG_RIGHT)
    # The login screen (its field keeps the last number typed on the device).
    j.wait_text("by continuing you accept", 15, label="logged_out")
    journey.log_in_by_number(j, journey.SECOND_NUMBER, shots=False)
    second = j.shot("second_lobby")
    text = j.read(second)
    j.check(journey.NUMBER not in text and "player" not in text, "the lobby shows the first account: %r" % text)
    asked = [line["from"] for line in j.received("rummy:iq:gamestuff")]
    j.check(asked and asked[-1].startswith("rani@"), "the second login was not rani's: %s" % asked)
    # The menu names the account in its last row.
    j.click(*MENU, settle=0.5)
    j.wait_text(["menu", "logout"], 5)
    j.drag((768, 560), (768, 160), settle=0.5)
    shown = j.read(j.shot("second_menu"), (576, 80, 960, 640))
    j.check("rani@rummy.test" in shown, "the menu does not name the second account: %r" % shown)
    j.check("player@" not in shown, "the menu names the first account: %r" % shown)


if __name__ == "__main__":
    sys.exit(journey.main("second_account", run))
