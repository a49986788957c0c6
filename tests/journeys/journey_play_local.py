#!/usr/bin/python3
"""play-local through the window, in two journeys. `--part lobby`: the
number typed and CONTINUE, the code typed and SUBMIT, the lobby; settings
toggled; the menu's About page Privacy & Legal opened and closed with its
cross. `--part table`: the login again, then the stake chooser's Game
Rules (the server's rules data) read and closed; the 13-card points table
joined; the hand grouped by the rules scripts (each holder shows its
points); a deck card picked and a card thrown; the table chat opened, a
line sent, and closed with the back key (Escape: its HIDE button hides the
private-messages pane only); a declaration with its points and the results; Exit
back to the lobby. Each step is checked on the screen and in what the servers received."""

import sys

import journey
from journey import DIALOG_RIGHT, FACE_UP, DECLARE_DECK, HAND_Y

MENU, MENU_SETTINGS, MENU_ABOUT, MENU_CLOSE = (860, 591), (760, 225), (760, 317), (926, 39)
NOTIFICATIONS_TOGGLE = (840, 430)
TOGGLE_ON = (52, 160, 80)
SCREEN_BACK = (90, 40)
CHAT = (919, 110)
CHAT_FIELD, CHAT_SEND = (480, 604), (918, 604)
PRIVACY, WEB_CLOSE = (480, 330), (928, 40)
CLICK_TO_DECLARE = (480, 249)
TABLE_BACK = (40, 40)
EXIT_GAME = (480, 249)


def toggle_settings(j):
    j.click(*MENU, settle=0.5)
    j.wait_text(["menu", "settings", "logout"], 5, label="menu")
    j.click(*MENU_SETTINGS, settle=0.5)
    j.wait_text(["settings", "card grouping", "activity notification messages"], 5, label="settings")
    j.check(j.near(j.colour(832, 430), TOGGLE_ON, 20), "the notifications are not on at first")
    j.click(*NOTIFICATIONS_TOGGLE, settle=0)
    j.check(j.wait(lambda: not j.near(j.colour(832, 430), TOGGLE_ON, 20), 5, 0.1),
            "the notifications toggle did not turn off")
    j.shot("settings_toggled")
    j.click(*NOTIFICATIONS_TOGGLE, settle=0)
    j.check(j.wait(lambda: j.near(j.colour(832, 430), TOGGLE_ON, 20), 5, 0.1),
            "the notifications toggle did not turn on again")
    j.click(*SCREEN_BACK, settle=0.5)
    j.wait_text(["menu", "logout"], 5)
    j.click(*MENU_CLOSE, settle=0.5)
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
    j.click(*CHAT, settle=0.5)
    j.wait_text("game chat", 5, box=(0, 10, 300, 60), label="chat_open")
    j.click(*CHAT_FIELD)
    j.type("hello table")
    j.click(*CHAT_SEND, settle=0.5)
    sent = lambda: [line for line in j.service_lines() if line.get("dir") == "in" and line.get("kind") == "message"
                    and "<body>hello table</body>" in line.get("xml", "") and line.get("to", "").startswith("tablep@")]
    j.check(j.wait(lambda: sent(), 5), "the table chat line did not reach the table")
    j.wait_text("says: hello table", 5, label="chat_sent")
    # The chat window has no close control of its own (its round HIDE button
    # at the bottom left hides the private-messages pane, not the window):
    # the back key, Escape on the desktop, closes it.
    j.key("Escape")
    j.check(j.wait(lambda: "game chat" not in j.seen((0, 10, 300, 60)), 5), "the table chat did not close")
    j.shot("chat_closed")


def declare(j):
    journey.pick_from_deck(j)
    j.drag((925, HAND_Y), DECLARE_DECK)
    j.wait_text("are you ready to declare", 8, label="declare_asked")
    j.click(*DIALOG_RIGHT, settle=0.5)
    j.wait_received("rummy:iq:declaring")
    j.wait_text(["arrange your cards and declare", "first arrange your cards"], 10, label="declaration_box")
    # The rules scripts rate the arranged hand: the box shows its points loss.
    loss = ""
    def rated():
        nonlocal loss
        loss = j.read_light(j.grab(), (0, 365, 135, 430))
        return any(c.isdigit() for c in loss)
    j.expect(j.wait(rated, 5), "the declaration box shows no points: %r" % loss)
    j.log("the declaration box shows %r" % loss)
    j.click(*CLICK_TO_DECLARE)
    j.wait_text("are you sure", 8, label="declare_sure")
    j.click(*DIALOG_RIGHT)
    sent = j.wait_received("rummy:iq:declare")[-1]["xml"]
    j.check(sent.count("<card>") == 13, "the declaration sent %d cards: %s" % (sent.count("<card>"), sent))
    board = j.wait_text(["result", "points"], 10, label="results")
    j.check("meera" in board and "arjun" in board, "the results name not all players: %r" % board)


def leave_to_lobby(j):
    journey.wait_hand(j, 13, 20)  # the next round's deal
    j.shot("next_deal")
    j.click(*TABLE_BACK, settle=0.5)
    j.wait_text(["close menu", "exit game"], 5, label="back_menu")
    j.click(*EXIT_GAME)
    asked = lambda: any(w in j.seen() for w in ("sure", "leave"))
    j.check(j.wait(asked, 8), "leaving the table asked nothing")
    j.shot("leave_asked")
    j.click(*DIALOG_RIGHT)
    j.wait_received("rummy:iq:leavetable")
    j.check(j.wait(lambda: j.near(j.colour(134, 290), (230, 150, 50), 60), 10), "not back in the lobby")
    j.shot("back_in_lobby")


def web_page(j):
    """The menu's About, its Privacy & Legal page, and the back key back."""
    j.click(*MENU, settle=0.5)
    j.wait_text(["menu", "about"], 5)
    j.click(*MENU_ABOUT, settle=0.5)
    j.wait_text(["about", "privacy & legal"], 5, label="about")
    j.click(*PRIVACY)
    # The page's own screen: its title in the bar, About's rows gone, no
    # "Processing..." box over it.
    opened = ""
    def shown():
        nonlocal opened
        opened = j.seen()
        return "privacy" in opened and "processing" not in opened and "about" not in opened
    j.expect(j.wait(shown, 15), "the web page did not open: %r" % opened)
    j.shot("web_page")
    j.click(*WEB_CLOSE)
    j.expect(j.wait(lambda: "about" in j.seen(), 8), "the web page's cross did not close it back to About")
    j.shot("web_page_closed")


def log_in(j, shots):
    j.start_peers()
    j.start_app()
    journey.log_in_by_number(j, shots=shots)
    j.shot("lobby")
    sent = j.web_records("/mobileLogin.php")
    j.check(any(r.get("form", {}).get("shortcode") == journey.CODE for r in sent), "the web login got no code")
    j.wait_received("rummy:iq:gamestuff")


def run_lobby(j):
    """The login, settings toggled, a web page of the menu opened and closed."""
    log_in(j, True)
    toggle_settings(j)
    web_page(j)


def run_table(j):
    """The points table: joined, grouped, a pick and a throw, the chat, a
    declaration, the results, back to the lobby."""
    log_in(j, False)
    journey.join_points_table(j, rules=True)
    # The rules scripts group the dealt hand: a holder under each group
    # names it, and my seat shows the hand's points.
    holders = ""
    def grouped():
        nonlocal holders
        holders = j.read_light(j.grab(), (0, 600, 960, 640))
        return any(word in holders for word in ("life", "set", "sequence", "invalid"))
    j.expect(j.wait(grouped, 8), "the hand was not grouped into holders: %r" % holders)
    j.shot("grouped")
    j.log("the holders say %r" % holders)
    shown = ""
    def seat_points():
        nonlocal shown
        shown = j.seen((455, 455, 575, 478))
        return "points" in shown and any(c.isdigit() for c in shown)
    j.expect(j.wait(seat_points, 5), "my seat shows no points of the hand: %r" % shown)
    j.log("my seat shows %r" % shown)
    pick_and_throw(j)
    chat(j)
    declare(j)
    leave_to_lobby(j)


if __name__ == "__main__":
    part = "table"
    if "--part" in sys.argv:
        at = sys.argv.index("--part")
        part = sys.argv[at + 1]
        del sys.argv[at:at + 2]
    if part not in ("lobby", "table"):
        sys.exit("--part lobby|table")
    sys.exit(journey.main("play_local_" + part, run_lobby if part == "lobby" else run_table))
