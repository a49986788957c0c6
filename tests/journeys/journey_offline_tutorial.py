#!/usr/bin/python3
"""First start offline: the app started with no option shows the splash and
the tutorial table; the tutorial is played to its end through the window
(Close, Sit Here, Tap to Continue, Skip, the floor card in, the seven of
clubs out, the deck card in, the three of spades onto the declare deck, Yes,
the four sequences arranged and DECLARE), the result board shows, and after
it the table offers EXIT and PLAY NOW. `--leave play-now` (the default) or
`--leave exit` takes one of them: before any login either lands on the login
screen, with no box waiting over it, and its number field takes the digits
typed."""

import sys

import journey

# The tutorial's arranging screen tints each loose card with the colour of
# the sequence it belongs to (sampled on the card's face, left of its
# picture); the sequences are made in this order.
TINTS = [
    ("10, J, Q, K of clubs", (188, 236, 199), 4),
    ("2, 3, 4 of hearts", (255, 237, 184), 3),
    ("4, 5, 6 of diamonds", (255, 246, 195), 3),
    ("the joker with 10, J of diamonds", (226, 195, 243), 3),
]
CARD_W = 72
TINT_Y = 610
OPEN_BLOCK = (300, 483)
STATE_BOX = (200, 160, 760, 224)   # the table's instruction plate
HAND_Y = 585
# Dropped on the left half of the last card, a picked card goes in before it.
BEFORE_LAST_CARD = 880
DIALOG_CLOSE = (480, 456)          # a one-button dialog
DIALOG_YES = (616, 488)            # the right button of a two-button dialog
EXIT, PLAY_NOW = (336, 275), (623, 275)
FOURTEENTH = (949, 560)            # white only when the hand holds 14 cards
SKIP, NEXT, SKIP_PLATE = (50, 334), (50, 258), (223, 170, 64)


def loose_cards(j, image, count):
    """The left edges and face tints of the `count` loose cards, which lie
    evenly from the left edge of the screen to the last card."""
    faces = [tint for _, tint, _ in TINTS]
    right = max(x for x in range(959, CARD_W - 1, -1)
                if any(j.near(image.getpixel((x, TINT_Y)), face, 4) for face in faces) or x == CARD_W)
    step = (right + 1 - CARD_W) / (count - 1) if count > 1 else 0
    lefts = [int(i * step) for i in range(count)]
    return [(left, image.getpixel((left + 12, TINT_Y))) for left in lefts]


def play_tutorial(j):
    j.wait_text(["welcome to our interactive tutorial", "sit here"], 20, label="welcome")
    j.click(*DIALOG_CLOSE)
    j.wait_text("tap on sit here", 5, box=STATE_BOX)
    j.click(480, 440)  # my seat, at the bottom
    j.wait_text("each player will get 13 cards", 5, label="seated")
    j.click(*DIALOG_YES)
    j.wait_text("waiting to start game", 5, box=STATE_BOX)
    # Thirteen cards lie in the hand from the left edge to the right one.
    dealt = lambda: all(j.near(j.colour(x, 630), (255, 255, 255), 60) for x in (60, 480, 930))
    j.check(j.wait(dealt, 15, 0.2), "no hand of 13 cards dealt")
    # SKIP on the instruction rope, once the rope has come down to its place.
    rope_down = lambda: j.near(j.colour(*SKIP), SKIP_PLATE, 30) and j.near(j.colour(*NEXT), SKIP_PLATE, 30)
    j.check(j.wait(rope_down, 10, 0.2), "the tutorial's rope with SKIP did not come down")
    j.shot("dealt")
    j.click(*SKIP)
    j.wait_text("please pick the floor card", 12, box=STATE_BOX, label="pick_floor")
    j.drag((652, 285), (BEFORE_LAST_CARD, HAND_Y))
    j.wait_text("now throw 7 of clubs", 6, box=STATE_BOX, label="throw_seven")
    j.drag((100, HAND_Y), (480, 256))
    j.wait_text("please pick a card from deck", 12, box=STATE_BOX, label="pick_deck")
    j.drag((480, 275), (BEFORE_LAST_CARD, HAND_Y))
    j.wait_text("now declare your cards", 8, box=STATE_BOX)
    # The card's flight into the hand: fourteen cards reach the right edge
    # (thirteen end short of it).
    j.check(j.wait(lambda: j.near(j.colour(*FOURTEENTH), (255, 255, 255), 10), 8, 0.15),
            "the deck card did not land in the hand")
    # The table takes the three of spades only once its hint has played
    # (a drag a second or two earlier is refused and spoils the step): the
    # hint pulses the card, so this waits the hint's 5 s out.
    j.wait_still((0, 532, 960, 570), 5, 0.25)
    j.shot("declare_prompt")
    j.drag((570, 590), (307, 275))  # the three of spades onto TAP TO DECLARE
    j.wait_text("are you ready to declare", 8, label="declare_asked")
    j.click(*DIALOG_YES)
    j.wait_text("choose the correct sequence", 6, label="arranging")
    loose = 13
    for what, tint, count in TINTS:
        lefts = loose_cards(j, j.shot("arranging_%d_left" % loose), loose)
        taps = [left + 20 for left, colour in lefts if j.near(colour, tint, 4)]
        j.check(len(taps) == count, "%d cards tinted for %s among %s" % (len(taps), what, lefts))
        for x in taps:
            j.click(x, 570, 0.2)
        loose -= count
        j.click(*OPEN_BLOCK, settle=0.7)
        said = j.seen((200, 8, 760, 72))
        j.check("try again" not in said, "the arranging screen refused %s: %r" % (what, said))
        j.log("arranged " + what)
    j.wait_text("now press declare button", 5, label="arranged")
    j.click(480, 543)  # DECLARE
    result = j.wait_text(["result", "pure", "new round will start"], 10, label="result")
    j.check("name : guest" in result or "guest" in result, "the result names no guest: %r" % result)


def leave(j, how):
    # The two leave buttons (drawn in a pixel font OCR does not read): the
    # orange EXIT on the left, the blue PLAY NOW on the right.
    offered = lambda: (j.near(j.colour(285, 262), (231, 181, 80), 12) and
                       j.near(j.colour(570, 262), (67, 129, 197), 12))
    j.check(j.wait(offered, 25), "the table offered no EXIT and PLAY NOW after the result")
    j.shot("exit_or_play_now")
    j.click(*(PLAY_NOW if how == "play-now" else EXIT))
    # Before any login both lead to the login screen; it must be usable:
    # no box waits over it and its number field takes typed digits.
    text = j.wait_text("by continuing you accept", 20)
    shown = j.shot("after_" + how.replace("-", "_"))
    j.log("after %s the window shows: %s" % (how, text))
    for blocker in ("logged out", "processing", "loading", "connecting"):
        j.check(blocker not in text, "after %s a %r box waits over the screen: %r" % (how, blocker, text))
    centre = shown.getpixel((480, 320))
    j.check(not j.near(centre, (242, 238, 225), 12), "a box lies in the middle of the screen after " + how)
    j.check(j.app.poll() is None, "the app ended after " + how)
    j.click(*journey.LOGIN_FIELD)
    j.type(journey.NUMBER)
    j.wait_text(journey.NUMBER, 8, box=(520, 120, 920, 185), label="number_typed")


def run(j, how):
    j.start_app(online=False)
    play_tutorial(j)
    leave(j, how)


if __name__ == "__main__":
    how = "play-now"
    if "--leave" in sys.argv:
        at = sys.argv.index("--leave")
        how = sys.argv[at + 1]
        del sys.argv[at:at + 2]
    if how not in ("play-now", "exit"):
        sys.exit("--leave play-now|exit")
    sys.exit(journey.main("offline_tutorial_" + how.replace("-", "_"), lambda j: run(j, how)))
