#!/usr/bin/python3
"""play-local through the window: the number typed and CONTINUE, the code
typed and SUBMIT, the lobby; settings toggled; the stake chooser's Game
Rules (the server's rules data) read and closed; the 13-card points table
joined; the hand grouped by the rules scripts (each holder shows its
points); a deck card picked and a card thrown; the table chat opened, a
line sent, and closed with the back key (Escape: it has no close control); a declaration with its points and the results; back
to the lobby, where a web page of the menu opens and closes. Each step is
checked on the screen and in what the servers received."""

import sys
import time

import journey
from journey import DIALOG_RIGHT, DECK, FACE_UP, DECLARE_DECK, HAND_Y

MENU, MENU_SETTINGS, MENU_ABOUT, MENU_CLOSE = (860, 591), (760, 225), (760, 317), (926, 39)
NOTIFICATIONS_TOGGLE = (840, 430)
TOGGLE_ON = (52, 160, 80)
SCREEN_BACK = (90, 40)
CHAT = (919, 110)
CHAT_FIELD, CHAT_SEND = (480, 604), (918, 604)
PRIVACY = (480, 330)
CLICK_TO_DECLARE = (480, 249)
TABLE_BACK = (40, 40)
EXIT_GAME = (480, 249)


def toggle_settings(j):
    j.click(*MENU, settle=1.0)
    j.wait_text(["menu", "settings", "logout"], 5, label="menu")
    j.click(*MENU_SETTINGS, settle=1.5)
    j.wait_text(["settings", "card grouping", "activity notification messages"], 5, label="settings")
    j.check(j.near(j.colour(832, 430), TOGGLE_ON, 20), "the notifications are not on at first")
    j.click(*NOTIFICATIONS_TOGGLE, settle=0.8)
    toggled = j.shot("settings_toggled")
    j.check(not j.near(toggled.getpixel((832, 430)), TOGGLE_ON, 20), "the notifications toggle did not turn off")
    j.click(*NOTIFICATIONS_TOGGLE, settle=0.8)
    j.check(j.near(j.colour(832, 430), TOGGLE_ON, 20), "the notifications toggle did not turn on again")
    j.click(*SCREEN_BACK, settle=1.0)
    j.wait_text(["menu", "logout"], 5)
    j.click(*MENU_CLOSE, settle=1.0)
    j.check(j.wait(lambda: "logout" not in j.seen(), 5), "the menu stayed open")


def pick_and_throw(j):
    before = len(j.received("rummy:iq:cardthrow"))
    journey.pick_from_deck(j)
    j.shot("picked")
    # The last card of the hand onto the face-up card: the server takes
    # whatever is thrown.
    j.drag((925, HAND_Y), FACE_UP)
    thrown = j.wait_received("rummy:iq:cardthrow", before + 1)[-1]["xml"]
    j.log("thrown: %s" % thrown[thrown.find("<card>"):thrown.find("</card>") + 7])
    journey.wait_hand(j, 13)
    j.shot("thrown")


def chat(j):
    j.click(*CHAT, settle=1.5)
    j.wait_text("game chat", 5, box=(0, 10, 300, 60), label="chat_open")
    j.click(*CHAT_FIELD)
    j.type("hello table")
    j.click(*CHAT_SEND, settle=1.0)
    sent = lambda: [line for line in j.service_lines() if line.get("dir") == "in" and line.get("kind") == "message"
                    and "<body>hello table</body>" in line.get("xml", "") and line.get("to", "").startswith("tablep@")]
    j.check(j.wait(lambda: sent(), 5), "the table chat line did not reach the table")
    j.wait_text("says: hello table", 5, label="chat_sent")
    # The chat window has no close control of its own: the back key (Escape
    # on the desktop) closes it.
    j.key("Escape")
    j.check(j.wait(lambda: "game chat" not in j.seen((0, 10, 300, 60)), 5), "the table chat did not close")
    j.shot("chat_closed")


def declare(j):
    journey.pick_from_deck(j)
    j.drag((925, HAND_Y), DECLARE_DECK)
    j.wait_text("are you ready to declare", 8, label="declare_asked")
    j.click(*DIALOG_RIGHT, settle=1.5)
    j.wait_received("rummy:iq:declaring")
    j.wait_text(["arrange your cards and declare", "first arrange your cards"], 10, label="declaration_box")
    # The rules scripts rate the arranged hand: the box shows its points loss.
    loss = j.seen((0, 365, 135, 430))
    j.expect(any(c.isdigit() for c in loss), "the declaration box shows no points: %r" % loss)
    j.click(*CLICK_TO_DECLARE, settle=1.0)
    if "are you sure" in j.seen():
        j.shot("declare_sure")
        j.click(*DIALOG_RIGHT, settle=1.0)
    sent = j.wait_received("rummy:iq:declare")[-1]["xml"]
    j.check(sent.count("<card>") == 13, "the declaration sent %d cards: %s" % (sent.count("<card>"), sent))
    board = j.wait_text(["result", "points"], 10, label="results")
    j.check("meera" in board and "arjun" in board, "the results name not all players: %r" % board)


def leave_to_lobby(j):
    journey.wait_hand(j, 13, 20)  # the next round's deal
    j.shot("next_deal")
    j.click(*TABLE_BACK, settle=1.5)
    j.wait_text(["close menu", "exit game"], 5, label="back_menu")
    j.click(*EXIT_GAME, settle=1.5)
    if "sure" in j.seen() or "leave" in j.seen():
        j.shot("leave_asked")
        j.click(*DIALOG_RIGHT, settle=1.5)
    j.wait_received("rummy:iq:leavetable")
    j.check(j.wait(lambda: j.near(j.colour(134, 290), (230, 150, 50), 60), 10), "not back in the lobby")
    j.shot("back_in_lobby")


def web_page(j):
    """The menu's About, its Privacy & Legal page, and the back key back."""
    j.click(*MENU, settle=1.0)
    j.wait_text(["menu", "about"], 5)
    j.click(*MENU_ABOUT, settle=1.5)
    j.wait_text(["about", "privacy & legal"], 5, label="about")
    j.click(*PRIVACY, settle=1.0)
    opened = ""
    def shown():
        nonlocal opened
        opened = j.seen()
        return "processing" not in opened and "privacy & legal" not in opened
    j.expect(j.wait(shown, 15), "the web page did not open: %r" % opened)
    j.shot("web_page")
    j.key("Escape")
    j.expect(j.wait(lambda: "privacy & legal" in j.seen(), 8), "the web page did not close back to About")
    j.shot("web_page_closed")


def run(j):
    j.start_peers()
    j.start_app()
    journey.log_in_by_number(j)
    j.shot("lobby")
    sent = j.web_records("/mobileLogin.php")
    j.check(any(r.get("form", {}).get("shortcode") == journey.CODE for r in sent), "the web login got no code")
    j.wait_received("rummy:iq:gamestuff")
    toggle_settings(j)
    journey.join_points_table(j, rules=True)
    # The rules scripts group the dealt hand: a holder under each group
    # names it, and my seat shows the hand's points.
    holders = ""
    def grouped():
        nonlocal holders
        holders = j.seen((0, 600, 960, 640))
        return any(word in holders for word in ("life", "set", "sequence", "invalid"))
    j.expect(j.wait(grouped, 8), "the hand was not grouped into holders: %r" % holders)
    shown = j.read(j.shot("grouped"), (380, 395, 590, 490))
    j.expect("points" in shown, "my seat shows no points of the hand: %r" % shown)
    pick_and_throw(j)
    chat(j)
    declare(j)
    leave_to_lobby(j)
    web_page(j)


if __name__ == "__main__":
    sys.exit(journey.main("play_local", run))
