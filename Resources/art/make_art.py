#!/usr/bin/python3
"""Makes the placeholder art: sprite sheets (plist-style XML + PNG) and single pictures.

Python 3 standard library only. Run from anywhere:  /usr/bin/python3 make_art.py [OUT_DIR]
OUT_DIR defaults to the folder of this script. The output is deterministic.

- cards.plist / cards.png: the 52 card faces (rank and suit drawn), Card_joker.png,
  Card_background.png and cardbg.png.
- SplashAnimation/AnimateQD.plist: frames qd_logo_1.png ... qd_logo_59.png.
- Plist_Rummy_1.plist, Plist_Rummy_2.plist, plist_3_rummy.plist: every picture name of
  picture-names.txt without a folder, spread over the three sheets.
- Every name of picture-names.txt (and every card name) as its own file too. Names ending
  in ".jpg" are written as PNG data (the engine decodes by signature, not by extension).
"""

import hashlib
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# 5 x 7 bitmap font: each glyph is 7 rows of 5 bits.
FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 11110 10001 10001 10001 11110",
    "C": "01111 10000 10000 10000 10000 10000 01111", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 11110 10000 10000 10000 11111", "F": "11111 10000 11110 10000 10000 10000 10000",
    "G": "01111 10000 10000 10011 10001 10001 01111", "H": "10001 10001 11111 10001 10001 10001 10001",
    "I": "11111 00100 00100 00100 00100 00100 11111", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 11100 10100 10010 10001 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 01110 00001 00001 10001 01110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 01010 01010 00100",
    "W": "10001 10001 10001 10101 10101 11011 10001", "X": "10001 01010 00100 00100 01010 10001 10001",
    "Y": "10001 01010 00100 00100 00100 00100 00100", "Z": "11111 00010 00100 01000 10000 10000 11111",
    "0": "01110 10011 10101 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00110 01000 10000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "-": "00000 00000 00000 11111 00000 00000 00000", "_": "00000 00000 00000 00000 00000 00000 11111",
    ".": "00000 00000 00000 00000 00000 01100 01100", " ": "00000 00000 00000 00000 00000 00000 00000",
    "+": "00000 00100 00100 11111 00100 00100 00000", "?": "01110 10001 00001 00110 00100 00000 00100",
    "!": "00100 00100 00100 00100 00100 00000 00100", "/": "00001 00010 00010 00100 01000 01000 10000",
    "'": "00100 00100 01000 00000 00000 00000 00000", ":": "00000 01100 01100 00000 01100 01100 00000",
}

CARD_W, CARD_H = 80, 112
SUITS = [("Club", False), ("Diamond", True), ("Heart", True), ("Spade", False)]
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}


class Picture:
    """RGBA canvas, rows top to bottom."""

    def __init__(self, w, h, colour=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(colour) * (w * h))

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        x0, y0, x1, y1 = max(0, x0), max(0, y0), min(self.w, x1), min(self.h, y1)
        if x0 >= x1:
            return
        row = bytes(c) * (x1 - x0)
        for y in range(y0, y1):
            i = (y * self.w + x0) * 4
            self.px[i:i + len(row)] = row

    def frame(self, width, c):
        self.rect(0, 0, self.w, width, c)
        self.rect(0, self.h - width, self.w, self.h, c)
        self.rect(0, 0, width, self.h, c)
        self.rect(self.w - width, 0, self.w, self.h, c)

    def shape(self, cx, cy, r, inside, c):
        """Fills the pixels whose centre satisfies inside(dx, dy) (units of r)."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if inside((x + 0.5 - cx) / r, (y + 0.5 - cy) / r):
                    self.put(x, y, c)

    def text(self, s, x, y, scale, c):
        for ch in s.upper():
            rows = FONT.get(ch, FONT[" "]).split()
            for ry, bits in enumerate(rows):
                for rx, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + rx * scale, y + ry * scale, x + (rx + 1) * scale, y + (ry + 1) * scale, c)
            x += 6 * scale

    def blit(self, other, x, y):
        for row in range(other.h):
            s = row * other.w * 4
            d = ((y + row) * self.w + x) * 4
            self.px[d:d + other.w * 4] = other.px[s:s + other.w * 4]

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def suit_inside(suit):
    def heart(dx, dy):
        return ((dx + 0.45) ** 2 + (dy + 0.3) ** 2 < 0.22 or (dx - 0.45) ** 2 + (dy + 0.3) ** 2 < 0.22
                or (dy >= -0.3 and abs(dx) < 0.9 * (1 - (dy + 0.3) / 1.2)))

    def diamond(dx, dy):
        return abs(dx) * 1.3 + abs(dy) < 1.0

    def spade(dx, dy):
        return heart(dx, -dy + 0.15) or (abs(dx) < 0.12 and 0.2 < dy < 0.95)

    def club(dx, dy):
        return ((dx ** 2 + (dy + 0.45) ** 2 < 0.16) or ((dx + 0.45) ** 2 + (dy - 0.05) ** 2 < 0.16)
                or ((dx - 0.45) ** 2 + (dy - 0.05) ** 2 < 0.16) or (abs(dx) < 0.12 and 0 < dy < 0.95))
    return {"Club": club, "Diamond": diamond, "Heart": heart, "Spade": spade}[suit]


def card_face(value, suit, red):
    p = Picture(CARD_W, CARD_H, (255, 255, 255, 255))
    p.frame(2, (60, 60, 60, 255))
    ink = (200, 20, 30, 255) if red else (20, 20, 20, 255)
    rank = RANKS.get(value, str(value))
    # The ranks large enough to read where cards are shown small (the rules popup's row of values).
    p.text(rank, 5, 5, 3, ink)
    p.shape(13, 38, 6, suit_inside(suit), ink)
    p.shape(CARD_W / 2, CARD_H / 2 + 8, 20, suit_inside(suit), ink)
    p.text(rank, CARD_W - 5 - 18 * len(rank) + 3, CARD_H - 26, 3, ink)
    return p


def card_back():
    p = Picture(CARD_W, CARD_H, (30, 60, 150, 255))
    p.frame(4, (255, 255, 255, 255))
    for y in range(8, CARD_H - 8, 8):
        for x in range(8 + (y // 8 % 2) * 4, CARD_W - 8, 8):
            p.rect(x, y, x + 3, y + 3, (90, 130, 220, 255))
    return p


def joker():
    p = Picture(CARD_W, CARD_H, (255, 255, 255, 255))
    p.frame(2, (60, 60, 60, 255))
    ink = (120, 20, 160, 255)
    # The corners carry the mark as a rank does: the hand shows only a card's top strip.
    p.text("JK", 6, 6, 2, ink)
    p.text("JOKER", 10, 50, 2, ink)
    p.text("JK", CARD_W - 6 - 24, CARD_H - 20, 2, ink)
    return p


def colour_for(name):
    if name in SEAT_COLOURS:
        return SEAT_COLOURS[name]
    base = name.lower().rsplit("/", 1)[-1]
    # Pictures whose name says their colour keep it, so dialogs built on them read as they should.
    if "transparent" in base:
        return (0, 0, 0, 0)
    if "white" in base:
        return (250, 250, 250, 255)
    for word, colour in (("green", (52, 150, 70, 255)), ("yellow", (236, 196, 52, 255)),
                         ("blue", (34, 86, 160, 255)), ("red", (176, 36, 36, 255))):
        if word in base:
            return colour
    return area_colour(name)


# The splash's pictures in proportions near the real ones, so its screenshots read.
SPLASH_SIZES = {
    "SplashAnimation/qd_logo_holder.png": (320, 320),
    "SplashAnimation/qd_logo.png": (320, 128),
    "SplashAnimation/CenterCommonImage.png": (640, 180),
}


# The login screens' small controls and logo at the sizes they are drawn.
LOGIN_SIZES = {
    "QDLogin/emptyCheckBox.png": (40, 40),
    "QDLogin/filledCheckBox.png": (40, 40),
    # The login fields' error strip: stretched around its white text and a pointer below.
    "QDLogin/alertPromptRightArrow.png": (200, 80),
    # The sign-up form's check box: its unticked face at the size of its ticked one.
    "Tick-box.png": (48, 48),
    "QDLogin/PasswdEyeHide.png": (44, 36),
    "QDLogin/PasswdEyeShow.png": (44, 36),
    "QDLogin/QDLogoWithGreenLabel.png": (360, 200),
    "QDLogin/infoBoxPrompt.png": (320, 110),
}


# The lobby's small marks and bubble buttons that the size rules would take for lines and panels.
LOBBY_SIZES = {
    "onlineimage.png": (24, 24),
    "offlineimage.png": (24, 24),
    "invite_bg.png": (64, 64),
    "Friend_request.png": (40, 40),
    "notification.png": (40, 40),
}


# The table screen's table picture and card marks at the sizes they are drawn.
# The table is a little wider than twice its height: the seats of a three-seat
# table then land on its top edge, where the ring keeps them in from the
# corners (and out from under the corner buttons), not on its left edge.
TABLE_SIZES = {
    "Quan-drelo-Game_Table.png": (760, 370),
    "jocker.png": (24, 24),
    "Joker_New.png": (24, 24),
    "card_base_highlight.png": (88, 120),
    "request_number_holder.png": (30, 30),
    "request_button.png": (120, 44),
    "newbluebtnbg.png": (160, 56),
}


# The table screen's corner buttons, strips, hints and tournament boxes at the sizes they are drawn.
TABLE_HUD_SIZES = {
    "back.png": (64, 64), "back_pressed.png": (64, 64),
    "info_button.png": (64, 64), "info_button_pressed.png": (64, 64),
    "setting.png": (64, 64), "setting_pressed.png": (64, 64),
    "chat.png": (64, 64), "chat_pressed.png": (64, 64),
    "get_chips.png": (64, 64), "get_chips_pressed.png": (64, 64),
    "new_message_game.png": (56, 56),
    "leader_board.png": (64, 64), "leader_board_pressed.png": (64, 64),
    "qn_support_btn.png": (64, 64),
    "start_game.png": (200, 64), "start_game_pressed.png": (200, 64),
    "table_strip.png": (480, 44), "blue_table_strip.png": (480, 44),
    "strip.png": (300, 44), "yellowStrip.png": (260, 64), "yellowStrip_new.png": (200, 48),
    "mtt_chips_rect.png": (96, 150), "ir_tournament_timer_bg.png": (96, 52),
}


# The web view layers' header pictures (WebViewLayer and its minimisable variants) at the sizes they are drawn.
WEB_SIZES = {
    "CloseBtn.png": (48, 48),
    "Minimizeicon.png": (48, 48),
    "back_button.png": (56, 48),
    "activityindicator_new.png": (64, 64),
}


def size_for(name):
    if name in TABLE_SIZES:
        return TABLE_SIZES[name]

    if name in WEB_SIZES:
        return WEB_SIZES[name]
    if name in SPLASH_SIZES:
        return SPLASH_SIZES[name]
    if name in LOGIN_SIZES:
        return LOGIN_SIZES[name]
    if name in LOBBY_SIZES:
        return LOBBY_SIZES[name]
    if name in SEAT_SIZES:
        return SEAT_SIZES[name]

    if name in TABLE_HUD_SIZES:
        return TABLE_HUD_SIZES[name]
    n = name.lower()
    base = n.rsplit("/", 1)[-1]
    if "portrait" in n and ("bg" in n or "background" in n):
        return 640, 960
    if (base.endswith(".jpg") or base.startswith("bg_") or base == "background.png"
            or "splash" in n and "bg" in base or "loginbg" in base or "login_landscape_bg" in base):
        return 960, 640
    if base.startswith("9") or "9patch" in base or "patch" in base:
        return 48, 48
    if any(k in base for k in ("line", "separator", "underline")):
        return 320, 6
    if any(k in base for k in ("header", "footer", "strip", "bar", "title")):
        return 320, 48
    if any(k in base for k in ("btn", "button", "cta", "toggle")):
        return 160, 56
    if any(k in base for k in ("popup", "pop-up", "box", "panel", "base", "bg", "background")):
        return 400, 260
    if any(k in base for k in ("icon", "arrow", "cross", "close", "cancel", "tick", "check", "circle", "logo")):
        return 48, 48
    return 96, 96


# The table's cards area: the pick hint, the declare deck and the tap-to-play strip at the sizes they are drawn.
TABLE_CARDS_SIZES = {
    "pick_card_hint.png": (120, 36),
    "pick_card_hint_arrow.png": (40, 28),
    "tap_to_declare.png": (96, 120),
    "tap_to_play.png": (160, 40),
    "right_arrow_card.png": (40, 90),
    "Button_bg.png": (140, 48),
    # A plain button: the replay's Close stretches it around its own label.
    "qd_replay_close_btn.png": (96, 40),
}
_size_before_table_cards = size_for


def size_for(name):  # noqa: F811 - the table cards' sizes first
    return TABLE_CARDS_SIZES.get(name) or _size_before_table_cards(name)


# The player's hand: the group holders' buttons and the sort button at the sizes they are drawn.
HAND_SIZES = {
    "movegroup_left.png": (30, 30), "movegroup_left_pressed.png": (30, 30),
    "movegroup_right.png": (30, 30), "movegroup_right_pressed.png": (30, 30),
    "Add_here_btn.png": (70, 44),
    "sort_button.png": (100, 40), "sort_button_pressed.png": (100, 40),
    "btn_glow1.png": (40, 12),
}
_size_before_hand = size_for


def size_for(name):  # noqa: F811 - the hand's sizes first
    return HAND_SIZES.get(name) or _size_before_hand(name)


def placeholder(name):
    """A flat picture of the name's colour with a darker border (the drawn pictures build on it)."""
    w, h = size_for(name)
    c = colour_for(name)
    p = Picture(w, h, c)
    if c[3] == 0:
        return p
    p.frame(2 if min(w, h) >= 12 else 1, tuple(v // 2 for v in c[:3]) + (255,))
    return p


# The table screen's seat ring: the seats, their marks and the turn timer,
# at the sizes they are drawn ("Qd_Timer Holder.png" is named here only: the list keeps no spaces).
SEAT_SIZES = {
    "player_background.png": (100, 110),
    "playing_player_bg.png": (190, 86),
    "playerhandsprite.png": (70, 44),
    "player_background_glow.png": (112, 122),
    "playing_player_glow_bg.png": (202, 98),
    "player_crown.png": (40, 28),
    "player_gift.png": (36, 36),
    "ir_awayIcon.png": (30, 30),
    "pool_winner_points_placeholder.png": (80, 24),
    "pool_looser_points_placeholder.png": (80, 24),
    "sit_here.png": (100, 110),
    "sit_arrow.png": (30, 30),
    "spinner.png": (34, 34),
    "Qd_Timer Holder.png": (200, 100),
    "Qd_Timer.png": (90, 80),
    "green.png": (60, 60),
    "red.png": (60, 60),
    # The report mode's tick box, centred on each seat it marks.
    "check_box.png": (40, 40),
    "check_box _Select.png": (40, 40),
}
# The turn glows are see-through, so the seat under them still reads. Chat
# bubbles and their pointers are light: their texts are black or dark brown.
SEAT_COLOURS = {
    "player_background_glow.png": (255, 214, 90, 110),
    "playing_player_glow_bg.png": (255, 214, 90, 110),
    "chat_bubble.png": (250, 250, 242, 255), "chat_bubble_arrow.png": (250, 250, 242, 255),
    "other_chat_bubble.png": (222, 242, 214, 255), "other_chat_bubble_arrow.png": (222, 242, 214, 255),
    # A pool seat's points: green for the fewest points (the leader), dark amber for the others,
    # both dark enough for the white "Pts: " text.
    "pool_winner_points_placeholder.png": (36, 130, 56, 255),
    "pool_looser_points_placeholder.png": (150, 96, 30, 255),
}


# The in-table menu and the result screens: the menu's wide buttons at the size they are drawn.
RESULT_SCREEN_SIZES = {
    "bkmenubtnbg_android.png": (200, 44),
    "bkmenubtnbg_android_disabled.png": (200, 44),
    "ir_id_valid_tag.png": (60, 24), "ir_id_invalid_tag.png": (60, 24),
    "ir_id_valid_tag_pointer.png": (14, 10), "ir_id_invalid_tag_pointer.png": (14, 10),
    "ir_id_error_bar.png": (300, 40), "ir_id_wildCard_bg.png": (90, 110),
    "check.png": (36, 36), "uncheck.png": (36, 36),
}
RESULT_SCREEN_COLOURS = {
    "bkmenubtnbg_android.png": (40, 120, 72, 255),
    "bkmenubtnbg_android_disabled.png": (110, 110, 110, 255),
    "ir_id_valid_tag.png": (230, 230, 230, 255), "ir_id_valid_tag_pointer.png": (230, 230, 230, 255),
    "ir_id_invalid_tag.png": (190, 40, 40, 255), "ir_id_invalid_tag_pointer.png": (190, 40, 40, 255),
    "ir_id_error_bar.png": (250, 210, 80, 255),
}
_size_before_result_screens = size_for
_colour_before_result_screens = colour_for


def size_for(name):  # noqa: F811 - the result screens' sizes first
    return RESULT_SCREEN_SIZES.get(name) or _size_before_result_screens(name)


def colour_for(name):  # noqa: F811 - the result screens' colours first
    return RESULT_SCREEN_COLOURS.get(name) or _colour_before_result_screens(name)


def splash_frame(i):
    """Frame i of the splash's logo animation: a ring that fills as the frames go by."""
    p = Picture(160, 160, (0, 0, 0, 0))
    p.shape(80, 80, 70, lambda dx, dy: dx * dx + dy * dy < 1, (20, 120, 60, 255))
    p.shape(80, 80, 70, lambda dx, dy: dx * dx + dy * dy < 0.55, (0, 0, 0, 0))
    turn = 2 * math.pi * i / 59
    p.shape(80, 80, 70, lambda dx, dy: 0.55 <= dx * dx + dy * dy < 1 and math.atan2(dx, -dy) % (2 * math.pi) <= turn,
            (240, 200, 60, 255))
    return p


def pack(frames, width=1024):
    """Shelf packing: returns (atlas, {name: (x, y, w, h)})."""
    order = sorted(frames, key=lambda n: (-frames[n].h, n))
    x = y = shelf = 0
    places = {}
    for n in order:
        p = frames[n]
        if p.w + 2 > width:
            raise ValueError("%s is %d wide: wider than its sheet (%d)" % (n, p.w, width))
        if x + p.w + 2 > width:
            x, y, shelf = 0, y + shelf + 2, 0
        places[n] = (x + 1, y + 1, p.w, p.h)
        x += p.w + 2
        shelf = max(shelf, p.h)
    atlas = Picture(width, y + shelf + 2)
    for n, (px, py, _, _) in places.items():
        atlas.blit(frames[n], px, py)
    return atlas, places


def plist(places, texture, atlas):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
           "  <key>frames</key>", "  <dict>"]
    for n in sorted(places):
        x, y, w, h = places[n]
        out += ["    <key>%s</key>" % n, "    <dict>",
                "      <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
                "      <key>offset</key><string>{0,0}</string>",
                "      <key>rotated</key><false/>",
                "      <key>sourceSize</key><string>{%d,%d}</string>" % (w, h), "    </dict>"]
    out += ["  </dict>", "  <key>metadata</key>", "  <dict>", "    <key>format</key><integer>2</integer>",
            "    <key>textureFileName</key><string>%s</string>" % texture,
            "    <key>size</key><string>{%d,%d}</string>" % (atlas.w, atlas.h), "  </dict>", "</dict>",
            "</plist>", ""]
    return "\n".join(out)


def write(out_dir, rel, data):
    path = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def write_sheet(out_dir, sheet, frames):
    atlas, places = pack(frames)
    folder, base = os.path.split(sheet)
    texture = os.path.splitext(base)[0] + ".png"
    write(out_dir, os.path.join(folder, texture), atlas.png())
    write(out_dir, sheet, plist(places, texture, atlas))


def read_names():
    names = []
    with open(os.path.join(HERE, "picture-names.txt")) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#") and ".." not in line and not line.startswith("/"):
                names.append(line)
    return names


# ---- The lobby's game buttons, the points-table chooser and the pickers ----
# Pictures these screens name beyond the shared list, and the sizes they are
# drawn at (the size rules would take many of them for panels).
LOBBY_SCREEN_NAMES = [
    "boder-2.png", "TableSelection/usercounter 2.png", "btn_bgprivate.png",
] + ["btn_%s%s.png" % (part, group) for part in ("text", "image")
     for group in ("public", "TwentyOneCards", "twentyonecards", "pool", "private", "tournament", "mtt", "missions")]
LOBBY_SCREEN_SIZES = {
    "chips-bg.png": (220, 56), "plus.png": (40, 40), "cancel.png": (48, 48),
    "TableSelection/13Cardsdisable.png": (150, 52), "TableSelection/21Cardsdisable.png": (150, 52),
    "TableSelection/13cardselected.png": (150, 52), "TableSelection/21cardselected.png": (150, 52),
    "TableSelection/2playerdisable.png": (120, 44), "TableSelection/6playerdisable.png": (120, 44),
    "TableSelection/2player-selected.png": (120, 44), "TableSelection/6player-selected.png": (120, 44),
    # The tiles' tags are drawn at about half their size over a tile's corner: large enough that their word reads.
    "TableSelection/recommendtag.png": (200, 50), "TableSelection/most-playedTag.png": (200, 50),
    "TableSelection/recommendedtag2.png": (140, 36), "TableSelection/mostplayed.png": (140, 36),
    "TableSelection/classicmodetoggle.png": (140, 48), "TableSelection/advancemodetoggle.png": (140, 48),
    "TableSelection/usercounter.png": (24, 24), "TableSelection/usercounter 2.png": (24, 24),
    "TableSelection/arrow.png": (36, 36), "TableSelection/plusnew.png": (56, 56), "TableSelection/minusnew.png": (56, 56),
    "TableSelection/dragcircle.png": (40, 40), "TableSelection/dragcircle_landscape.png": (30, 30),
    "TableSelection/line.png": (4, 24), "TableSelection/entrybase.png": (200, 30),
    "TableSelection/box1.png": (600, 380), "TableSelection/box_landscape.png": (600, 340),
    "TableSelection/PLaynowcta.png": (160, 48), "TableSelection/kycCTA_1.png": (160, 48),
    "TableSelection/playnowcta2.png": (320, 72), "TableSelection/addcashbtn.png": (320, 72),
    "TableSelection/verify_kyc.png": (320, 72), "TableSelection/verify_profile.png": (320, 72),
    "TableSelection/emptybar_9Patch.png": (48, 16), "TableSelection/filler_9Patch.png": (48, 16),
    "btn_bg.png": (200, 280), "btn_bgpool.png": (200, 280), "btn_bgprivate.png": (200, 280), "shadow_less_blank.png": (200, 280),
    "btn_glow1.png": (16, 90), "btn_glow2.png": (16, 90), "info-icon-lobby.png": (40, 40),
    "mtt_timer_bg.png": (200, 34), "boder-1.png": (110, 110), "boder-2.png": (110, 110), "rewards.png": (96, 96),
    "Bt-2.png": (80, 80), "notification-circle.png": (30, 30), "notification_bigger_circle.png": (40, 30),
    "left-arrow.png": (40, 60), "left-arrow-scale.png": (40, 60), "Right-arrow.png": (40, 60),
    "Right-arrow-scale.png": (40, 60), "PoolTable_join_now_btn.png": (280, 70), "information_btn.png": (56, 56),
    "poolTable_radio_btn_base.png": (32, 32), "poolTable_radio_btn_fill.png": (20, 20),
    "poolTable_slider_scroller.png": (36, 36), "PoolTable_slider_base.png": (48, 16), "poolTable_slider_fill.png": (48, 16),
    "tap_1_normal.png": (36, 36), "tap_1_pressed.png": (36, 36), "sliderbg.png": (48, 10), "filler_slider.png": (48, 10),
    "newbluebtnbg.png": (48, 48), "newheader.png": (320, 48), "info_leaderboard.png": (56, 56),
    "info_leaderboard_pressed.png": (56, 56), "chat_leaderboard.png": (56, 56), "chat_leaderboard_pressed.png": (56, 56), "tutorial-arrow-click-here.png": (60, 90),
    "transparentImage.png": (24, 30), "header_bg.png": (640, 200), "header_bg_top.png": (640, 40),
    "footer_bg.png": (640, 120), "footer_bg_top.png": (640, 40),
    "vipCall_popup_head.png": (400, 50), "vipCall_popup_bg.png": (400, 300), "vipCall_btn1.png": (110, 110),
    "Bt-5.png": (80, 80), "vipCall_popup_btn_green.png": (48, 48), "vipCall_popup_btn_blue.png": (48, 48),
}
# The game buttons' touch area lies over the button's pictures: it stays clear.
LOBBY_SCREEN_CLEAR = {"shadow_less_blank.png"}
for _group in ("public", "TwentyOneCards", "twentyonecards", "pool", "private", "tournament", "mtt", "missions"):
    LOBBY_SCREEN_SIZES["btn_text%s.png" % _group] = (200, 56)
    LOBBY_SCREEN_SIZES["btn_image%s.png" % _group] = (150, 150)

_shared_names = read_names
_shared_size_for = size_for


def read_names():
    names = _shared_names()
    return names + [n for n in LOBBY_SCREEN_NAMES if n not in names]


def size_for(name):
    return LOBBY_SCREEN_SIZES.get(name) or _shared_size_for(name)


_shared_colour_for = colour_for


def colour_for(name):
    return (0, 0, 0, 0) if name in LOBBY_SCREEN_CLEAR else _shared_colour_for(name)
# ---- end of the lobby's game buttons, chooser and pickers ----

# ---- The settings screens (sound options, about dialog) ----
# Their switches and icon at the sizes they are drawn.
SETTINGS_SCREEN_SIZES = {
    "on.png": (72, 34), "off.png": (72, 34), "rummyicon.png": (96, 96), "qd_popup_btn_new.png": (60, 40),
    # The table settings' grouping switch when on (off is "off.png").
    "onbtn_dark.png": (72, 34),
}
_settings_size_for = size_for


def size_for(name):  # noqa: F811 - the settings screens' sizes first
    return SETTINGS_SCREEN_SIZES.get(name) or _settings_size_for(name)
# ---- end of the settings screens ----

# ---- The settings drawer and the login screens' common background ----
# Their badges and the built-in advertisement picture at the sizes they are
# drawn (the other pictures they name are in picture-names.txt).
DRAWER_SCREEN_SIZES = {
    "available.png": (60, 40), "Latest_Version.png": (110, 40), "gameVersion_Update.png": (120, 44),
    "QDLogin/defaultAdBannar.png": (384, 128),
    # The chat window's delete button sits inside an 80-high predefined-message row; its
    # show-messages button stands where the hide button (a 48 x 48 disc) stood.
    "delete_pdm.png": (44, 44), "pdm.png": (48, 48),
    # The tournament win popup: its panel (the message is written over its middle and lower
    # part) over a turning star.
    "wininfoback.png": (420, 260), "wininfoflair.png": (560, 560),
}
_drawer_size_for = size_for


def size_for(name):  # noqa: F811 - the drawer's sizes first
    return DRAWER_SCREEN_SIZES.get(name) or _drawer_size_for(name)
# ---- end of the settings drawer and the login screens' common background ----

# ---- The lobby and table panels (previous hand, standings, ranking, past hands) ----
# Sizes these panels draw their pictures at (the column lines are thin rules).
PANEL_SCREEN_SIZES = {
    "PastHands_line.png": (3, 48), "PastHands_Arrow_btn.png": (40, 40), "PastHands_btn.png": (80, 40),
    "qd_replay-btnwith-text.png": (120, 44), "Checkit.png": (110, 44),
}
_lobby_size_for = size_for


def size_for(name):
    return PANEL_SCREEN_SIZES.get(name) or _lobby_size_for(name)
# ---- end of the lobby and table panels ----


def card_pictures():
    """The card sheet's pictures by frame name."""
    cards = {}
    for suit, red in SUITS:
        for v in range(1, 14):
            cards["%s_%d.png" % (suit, v)] = card_face(v, suit, red)
    cards["Card_joker.png"] = joker()
    cards["Card_background.png"] = card_back()
    cards["cardbg.png"] = card_back()
    return cards


def picture_names():
    """Every picture name the placeholders are made for (the cards' names among them)."""
    names = [n for n in read_names() if not n.endswith(".plist")]
    names += [n for n in SEAT_SIZES if n not in names]
    names += [n for n in RESULT_SCREEN_SIZES if n not in names]
    return names


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else HERE
    cards = card_pictures()
    write_sheet(out_dir, "cards.plist", cards)

    write_sheet(out_dir, "SplashAnimation/AnimateQD.plist",
                {"qd_logo_%d.png" % i: splash_frame(i) for i in range(1, 60)})

    names = picture_names()
    sheets = ["Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"]
    groups = {s: {} for s in sheets}
    for n in names:
        if n in cards:
            continue
        picture = placeholder(n)
        write(out_dir, n, picture.png())
        if "/" not in n:
            groups[sheets[hashlib.md5(n.encode()).digest()[0] % 3]][n] = picture
    for s in sheets:
        write_sheet(out_dir, s, groups[s])
    for n, picture in cards.items():
        write(out_dir, n, picture.png())


# The table's overlays: the declaration box, the player popups, the report list, the gift store and the
# pool split scorecard, at the sizes they are drawn (their names join the picture list here).
TABLE_WIDGETS_SIZES = {
    "transparentbg_new.png": (400, 260),
    "qd_blackBar.png": (320, 48),
    "qd_yellow_btn.png": (200, 56),
    "qd_blueBox.png": (160, 80), "qd_blueBox_small.png": (48, 32),
    "qd_redBox.png": (160, 80), "qd_redBox_small.png": (48, 32),
    "transparentbg.png": (400, 260),
    "newheader.png": (320, 48),
    "newpopupbg1.png": (400, 260),
    "cross.png": (48, 48), "crosspressed.png": (48, 48),
    "qn_standup_btn.png": (160, 56),
    "activityindicator.png": (48, 48),
    "report_issue_reason.png": (200, 40),
    "popup_base.png": (400, 260),
    "Report_Issue_Submit_Btn.png": (160, 56),
    "Report_Issue_text_box.png": (200, 80),
    "qd_bg-with-line.png": (400, 260),
    "pool_auto_profile_bg.png": (200, 250), "auto_profile_text_bg.png": (200, 64),
    "auto_bg_shadow.png": (200, 250), "auto_bg_verticle_glow.png": (10, 60),
    "play-again.png": (160, 56), "exit1.png": (160, 56),
    # Upright: the landscape scorecard turns it a quarter, so that it covers the whole screen.
    "scoreboard-bg.jpg": (640, 960),
    "card_block.png": (70, 130), "done_button.png": (40, 30),
}
# The scorecard's shadow lies over the player's card: a faint veil, not a block.
# The declare screens' card block is light: its hints are black.
TABLE_WIDGETS_COLOURS = {"auto_bg_shadow.png": (0, 0, 0, 50), "auto_bg_verticle_glow.png": (250, 240, 120, 255),
                         "card_block.png": (226, 214, 184, 255)}
_colour_before_table_widgets = colour_for
_size_before_table_widgets = size_for
_read_names_before_table_widgets = read_names


def size_for(name):  # noqa: F811 - the table overlays' sizes first
    return TABLE_WIDGETS_SIZES.get(name) or _size_before_table_widgets(name)


def colour_for(name):  # noqa: F811 - the table overlays' colours first
    return TABLE_WIDGETS_COLOURS.get(name) or _colour_before_table_widgets(name)


def read_names():  # noqa: F811 - the table overlays' pictures join the list
    names = _read_names_before_table_widgets()
    return names + [n for n in TABLE_WIDGETS_SIZES if n not in names]


# ---- The round's result boards (pool board, 21-card point summary), the player profile popup and the
# older invalid declaration table: the pictures they draw at their own size (lines, badges, buttons). ----
RESULT_BOARDS_SIZES = {
    "pool_vertical_line.png": (2, 40), "pool_vertical_line_new.png": (2, 40), "line-point-rummy.png": (2, 40),
    "pool_close_btn.png": (48, 48), "info_Point_Summary.png": (44, 44), "infoBoxPromt_PointSummary.png": (420, 300),
    "rummy_22result_playernumber_1.png": (34, 26), "rummy_22result_card_count.png": (18, 18),
    "dwnarrps.png": (64, 64), "downarrow.png": (36, 36),
    "downjoker_pointSummary.png": (60, 24), "cutjoker_pointSummary.png": (60, 24), "upper_pointSummary.png": (60, 24),
    "newchat.png": (110, 44), "newchat_pressed.png": (110, 44), "newblock.png": (110, 44),
    "newblock_pressed.png": (110, 44), "newunblock.png": (110, 44), "newunblock_pressed.png": (110, 44),
    "friendsbar.png": (200, 36), "loading.png": (64, 64),
}
RESULT_BOARDS_COLOURS = {
    "pool_vertical_line.png": (40, 40, 40, 255), "pool_vertical_line_new.png": (230, 230, 230, 255),
    "line-point-rummy.png": (40, 40, 40, 255), "rummy_22result_card_count.png": (200, 30, 30, 255),
    "rummy_22result_playernumber_1.png": (30, 90, 170, 255), "infoBoxPromt_PointSummary.png": (250, 250, 235, 255),
    # The 21-card summary's header strip carries black labels outlined in red: a pale gold.
    "topRow_pointSummary.png": (240, 214, 150, 255),
}
_size_before_result_boards = size_for
_colour_before_result_boards = colour_for


def size_for(name):  # noqa: F811 - the result boards' sizes first
    return RESULT_BOARDS_SIZES.get(name) or _size_before_result_boards(name)


def colour_for(name):  # noqa: F811 - the result boards' colours first
    return RESULT_BOARDS_COLOURS.get(name) or _colour_before_result_boards(name)
# ---- end of the result boards, the profile popup and the invalid declaration table ----

# ---- The tutorial table (welcome arrow, instruction menu, step pictures, prompts, Exit and Play Now) ----
# The sizes they are drawn at; the glows are see-through so the card under them still reads.
TUTORIAL_TABLE_SIZES = {
    "sit_tut_arrow.png": (80, 40), "tutorial_sit_here.png": (200, 40),
    "arrow_Sit_Here.png": (90, 45), "sit_here_text.png": (200, 40),
    "rope.png": (16, 260), "next.png": (100, 40), "next_pressed.png": (100, 40),
    "skip.png": (100, 40), "skip_pressed.png": (100, 40), "done_button_pressed.png": (40, 30),
    "nextBtn.png": (220, 90), "skipBtn.png": (220, 90),
    "this_is_wild_card.png": (220, 40), "this_is_wild_card_arrow.png": (50, 50),
    "this_is_joker.png": (180, 40), "this_is_joker_arrow.png": (50, 50),
    "sort_cards_text.png": (200, 40), "sort_arrow.png": (50, 50),
    "tutorial_glow.png": (100, 140), "info_learn_rummy.png": (32, 32),
    "table_notification.png": (440, 44), "ExitBtn.png": (160, 56), "PlayNowBtn.png": (160, 56),
    "close_menu.png": (200, 56), "close_menu_pressed.png": (200, 56),
    "exit_tutorial.png": (200, 56), "exit_tutorial_pressed.png": (200, 56),
    "purple_glow.png": (100, 140), "green_glow.png": (100, 140),
}
TUTORIAL_TABLE_COLOURS = {
    "tutorial_glow.png": (255, 230, 80, 90), "purple_glow.png": (170, 80, 220, 90),
    "green_glow.png": (60, 200, 90, 90),
}
_size_before_tutorial_table = size_for
_colour_before_tutorial_table = colour_for
_read_names_before_tutorial_table = read_names


def size_for(name):  # noqa: F811 - the tutorial table's sizes first
    return TUTORIAL_TABLE_SIZES.get(name) or _size_before_tutorial_table(name)


def colour_for(name):  # noqa: F811 - the tutorial table's colours first
    return TUTORIAL_TABLE_COLOURS.get(name) or _colour_before_tutorial_table(name)


def read_names():  # noqa: F811 - the tutorial table's pictures join the list
    names = _read_names_before_tutorial_table()
    return names + [n for n in TUTORIAL_TABLE_SIZES if n not in names]
# ---- end of the tutorial table ----

# ---- The tutorial offers and help screens (offer dialog, 21-card chooser, animated helps, learn menu, rules) ----
# The tiles, buttons, the mock table and the finger at the sizes they are drawn.
HELP_SCREEN_SIZES = {
    "htpbtnbase.png": (300, 330), "htpbtnbase2.png": (560, 330), "htpinttutbtn.png": (200, 150),
    "htpvideotutbtn.png": (200, 150), "htpvideotutbtnPortrait.png": (300, 220), "video_icon.png": (64, 64),
    "htpcongratsbg.png": (600, 400), "htpoptionstrip.png": (190, 40), "newredbtnbg.png": (48, 48),
    "Interactive-tutorial-button.png": (380, 300), "Learn-how-to-play-button.png": (380, 300),
    "Skip-text.png": (180, 56), "table_notification.png": (560, 64), "finger.png": (56, 80), "circle.png": (64, 64),
    "TableSelection/icon.png": (20, 20), "TableSelection/circle.png": (14, 14),
    "TableSelection/underline.png": (100, 3), "TableSelection/Rule_Separator.png": (3, 100),
    "TableSelection/valid_text.png": (360, 80), "TableSelection/validtextbase.png": (100, 24),
    "declare_button.png": (180, 60), "declare_button_pressed.png": (180, 60),
    "reset_button.png": (120, 56), "reset_button_pressed.png": (120, 56),
}
_size_before_help_screens = size_for
_read_names_before_help_screens = read_names


def size_for(name):  # noqa: F811 - the help screens' sizes first
    return HELP_SCREEN_SIZES.get(name) or _size_before_help_screens(name)


def read_names():  # noqa: F811 - the help screens' pictures join the list
    names = _read_names_before_help_screens()
    return names + [n for n in HELP_SCREEN_SIZES if n not in names]


# The tutorial's congratulation card and its option strips carry dark green text: light paper.
HELP_SCREEN_COLOURS = {
    "htpcongratsbg.png": (250, 244, 222, 255), "htpoptionstrip.png": (236, 226, 190, 255),
}
_colour_before_help_screens = colour_for


def colour_for(name):  # noqa: F811 - the help screens' colours first
    return HELP_SCREEN_COLOURS.get(name) or _colour_before_help_screens(name)


# The daily bonus calendar's day cells at the size of a day on a phone (several show side by side), and
# their stamps across a cell.
DAILY_BONUS_SIZES = {
    "new_daily_bonus_cell_bg.png": (150, 190), "new_today_bg.png": (150, 190),
    "new_earned.png": (130, 44), "new_tomorrow.png": (130, 44),
}
_size_before_daily_bonus = size_for


def size_for(name):  # noqa: F811 - the daily bonus calendar's sizes first
    return DAILY_BONUS_SIZES.get(name) or _size_before_daily_bonus(name)
# ---- end of the tutorial offers and help screens ----

# ---- The declare screens (13 and 21 cards) and the hand's two-lane holders ----
# Their buttons, bars, list arrows and the holders' join pieces and info button at the sizes they are drawn.
DECLARE_SCREEN_SIZES = {
    "GameLayerBackground.jpg": (960, 640),
    "9titleimage.png": (320, 80), "9greenpatch.png": (320, 80),
    "declare_button.png": (180, 60), "declare_button_pressed.png": (180, 60),
    "reset_button.png": (140, 56),
    "help_button.png": (56, 56), "help_button_pressed.png": (56, 56),
    "left_arrow_card.png": (40, 40),
    "card_block_noStroke.png": (70, 130),
    "rummy_info_btn.png": (20, 20),
    "rummy_green_join.png": (16, 90), "rummy_brown_join.png": (16, 90), "rummy_purple_join.png": (16, 90),
    "rummy_dual_holder.png": (120, 60), "TwentyOneEnhancements/rummy_dual_holder_new.png": (120, 60),
    "TwentyOneEnhancements/red_grouping_new.png": (120, 60),
    "qn_grouping_on.png": (64, 64), "qn_grouping_on_pressed.png": (64, 64),
    "qn_grouping_off.png": (64, 64), "qn_grouping_off_pressed.png": (64, 64),
}
# The screen's background is the table's felt; the purple pieces say their colour.
DECLARE_SCREEN_COLOURS = {
    "GameLayerBackground.jpg": (24, 92, 56, 255),
    "9titleimage.png": (30, 44, 70, 255), "9greenpatch.png": (40, 120, 70, 255),
    "declare_button.png": (236, 196, 52, 255), "declare_button_pressed.png": (200, 160, 40, 255),
    "rummy_purple_join.png": (128, 60, 170, 255), "rummy_dual_holder.png": (128, 60, 170, 255),
    "TwentyOneEnhancements/rummy_dual_holder_new.png": (170, 100, 220, 255),
    "rummy_brown_join.png": (130, 80, 40, 255),
}
_colour_before_declare_screens = colour_for
_size_before_declare_screens = size_for
_read_names_before_declare_screens = read_names


def size_for(name):  # noqa: F811 - the declare screens' sizes first
    return DECLARE_SCREEN_SIZES.get(name) or _size_before_declare_screens(name)


def colour_for(name):  # noqa: F811 - the declare screens' colours first
    return DECLARE_SCREEN_COLOURS.get(name) or _colour_before_declare_screens(name)


def read_names():  # noqa: F811 - the declare screens' pictures join the list
    names = _read_names_before_declare_screens()
    return names + [n for n in DECLARE_SCREEN_SIZES if n not in names]
# ---- end of the declare screens ----

# ---- The hand of 21-card tables: the zivezi information bubble ----
# The bubble's arrow and panel at the sizes they are drawn (the panel is a
# nine-slice stretched to its text), in the dual holder's purple, dark under its white text.
HAND_BUBBLE_SIZES = {"rummy_dual_info_arrow.png": (24, 18), "rummy_dual_info_bg.png": (120, 60)}
HAND_BUBBLE_COLOURS = {"rummy_dual_info_arrow.png": (128, 60, 170, 255), "rummy_dual_info_bg.png": (74, 36, 104, 255)}
_size_before_hand_bubble = size_for
_colour_before_hand_bubble = colour_for


def size_for(name):  # noqa: F811 - the bubble's sizes first
    return HAND_BUBBLE_SIZES.get(name) or _size_before_hand_bubble(name)


def colour_for(name):  # noqa: F811 - the bubble's colours first
    return HAND_BUBBLE_COLOURS.get(name) or _colour_before_hand_bubble(name)
# ---- end of the zivezi information bubble ----

# ---- The hand's bright move arrows ----
# The move buttons of a holder that glows keep the plain arrows' 30 x 30 (they
# are nine-slices sized once): the bright arrows are drawn at that size so
# that the disc and its arrow stay whole in them.
HAND_BRIGHT_ARROW_SIZES = {"TwentyOneEnhancements/move_group_%s_%s.png" % (side, colour): (30, 30)
                           for side in ("left", "right") for colour in ("blue", "green", "purple", "red")}
_size_before_bright_arrows = size_for


def size_for(name):  # noqa: F811 - the bright arrows' size first
    return HAND_BRIGHT_ARROW_SIZES.get(name) or _size_before_bright_arrows(name)
# ---- end of the hand's bright move arrows ----


# ---- The pool variant chooser over the lobby ----
# Its base and its buttons' strip, picture and touch pictures (bare names
# while no pool picture folder is held) at the sizes they are drawn.
POOL_CHOOSER_SIZES = {
    "poolSelectPlaceHolder.png": (96, 96),
    "btn_text.png": (200, 56), "btn_image.png": (150, 150),
    "btn_tap_glow.png": (200, 280), "Main_Categaries_Shadow.png": (200, 280),
}
_size_before_pool_chooser = size_for
_read_names_before_pool_chooser = read_names


def size_for(name):  # noqa: F811 - the pool chooser's sizes first
    return POOL_CHOOSER_SIZES.get(name) or _size_before_pool_chooser(name)


def read_names():  # noqa: F811 - the pool chooser's pictures join the list
    names = _read_names_before_pool_chooser()
    return names + [n for n in POOL_CHOOSER_SIZES if n not in names]
# ---- end of the pool variant chooser ----


# ---- The older per-point level chooser's close button ----
# A small square at the size it is drawn (the size rules would take it for a wide button).
LEVEL_CHOOSER_SIZES = {
    "close_btn.png": (48, 48),
}
_size_before_level_chooser = size_for


def size_for(name):  # noqa: F811 - the level chooser's sizes first
    return LEVEL_CHOOSER_SIZES.get(name) or _size_before_level_chooser(name)
# ---- end of the older per-point level chooser's close button ----

# ---- The compulsory update's page, the About page's version row, the loading box and the pages' spinner ----
# A thin bar with its fill at the same size, so the "Downloading..." line stands clear under the bar; the
# page behind is light in both orientations, under the page's black texts; the logo above a short
# "powered by" line that stays clear of it.
FORCE_UPDATE_SIZES = {
    "loading-bar.png": (320, 18), "loading-hover2.png": (320, 18), "Download-bg.jpg": (640, 960),
    "logo-qd.png": (150, 96), "powerd-by.png": (220, 26),
    # The forced popup's action button: wide enough for its word ("UPGRADE", "CLAIM NOW") at its height.
    "forcepopup_bottom_btn.png": (280, 56),
}
FORCE_UPDATE_COLOURS = {
    "Download-bg.jpg": (245, 239, 223, 255),
    # The About page's "Version" row under its white text: a deeper blue than the rows around it.
    "game_update_bg.png": (20, 52, 110, 255),
    # The loading box under its dark brown text and spinner.
    "9loading.png": (244, 238, 222, 255),
    # The web pages' spinner: light, so that the page's grey tint still shows it on the blue page.
    "activityindicator_new.png": (240, 240, 240, 255),
}
_size_before_force_update = size_for
_colour_before_force_update = colour_for


def size_for(name):  # noqa: F811 - the update bar's sizes first
    return FORCE_UPDATE_SIZES.get(name) or _size_before_force_update(name)


def colour_for(name):  # noqa: F811 - the update page's colours first
    return FORCE_UPDATE_COLOURS.get(name) or _colour_before_force_update(name)
# ---- end of the compulsory update's page, the About page's version row, the loading box and the spinner ----


# ---- The inbox ----
# The inbox row draws its delete cross at one and a half times its picture: drawn at 32, it is as large as
# the reply bubble (96 at half size) and keeps inside the row, whose height is the avatar's half plus 20.
INBOX_SIZES = {"messagecross.png": (32, 32)}
# The reply bubble stands alone on the cream row: a blue one, that reads as a button there.
INBOX_COLOURS = {"message_reply.png": (46, 110, 190, 255)}
_size_before_inbox = size_for
_colour_before_inbox = colour_for


def size_for(name):  # noqa: F811 - the inbox's sizes first
    return INBOX_SIZES.get(name) or _size_before_inbox(name)


def colour_for(name):  # noqa: F811 - the inbox's colours first
    return INBOX_COLOURS.get(name) or _colour_before_inbox(name)
# ---- end of the inbox ----


# ---- What the pictures show ----
# Every picture is drawn for a player: plain pictures (backgrounds, frames, bars and the buttons a screen
# labels itself) are a colour of their area's palette with a light gradient, a border and rounded
# corners; pictures that stand in for art with words show those words (WORDS); icons show a drawn
# symbol (ICONS); avatars a person's silhouette (AVATARS). No picture shows its file name: WORDS is the
# one source of the texts drawn, and tests/Resources/art checks it.

# The words of the pictures that carry words, as drawn ("|" starts a new line).
WORDS = {
    # The lobby's game tiles and the pool chooser's strips.
    "btn_textpublic.png": "POINTS", "btn_textTwentyOneCards.png": "21 CARDS",
    "btn_texttwentyonecards.png": "21 CARDS", "btn_textpool.png": "POOL", "btn_textprivate.png": "PRIVATE",
    "btn_texttournament.png": "TOURNAMENT", "btn_textmtt.png": "TOURNAMENTS", "btn_textmissions.png": "MISSIONS",
    "btn_imagepublic.png": "13", "btn_imageTwentyOneCards.png": "21", "btn_imagetwentyonecards.png": "21",
    "btn_imagepool.png": "101",
    # The table chooser's toggles and tags.
    "TableSelection/13Cardsdisable.png": "13 CARDS", "TableSelection/13cardselected.png": "13 CARDS",
    "TableSelection/21Cardsdisable.png": "21 CARDS", "TableSelection/21cardselected.png": "21 CARDS",
    "TableSelection/2player-selected.png": "2 PLAYERS", "TableSelection/2playerdisable.png": "2 PLAYERS",
    "TableSelection/6player-selected.png": "6 PLAYERS", "TableSelection/6playerdisable.png": "6 PLAYERS",
    "TableSelection/recommendtag.png": "RECOMMENDED", "TableSelection/recommendedtag2.png": "RECOMMENDED",
    "TableSelection/most-playedTag.png": "MOST PLAYED", "TableSelection/mostplayed.png": "MOST PLAYED",
    "TableSelection/addcashbtn.png": "ADD CASH", "AddCashBtn.png": "ADD CASH", "CashMinimizedBtn.png": "CASH",
    # The Advanced view's one play button, whose picture carries its word.
    "TableSelection/playnowcta2.png": "PLAY NOW", "TableSelection/verify_kyc.png": "KYC VERIFY",
    "TableSelection/verify_profile.png": "VERIFY PROFILE",
    "PastHandbtn.png": "PAST HANDS", "Checkit.png": "CHECK IT", "Point-summary.png": "POINTS",
    "QDLogin/18_plus_icon.png": "18+", "qd_replay-btnwith-text.png": "REPLAY",
    # The daily bonus calendar's stamps over a day cell.
    "new_earned.png": "EARNED", "new_tomorrow.png": "TOMORROW",
    # The built-in advertisement of the login screens and the settings drawer.
    "QDLogin/defaultAdBannar.png": "PLAY RUMMY|WITH FRIENDS",
    # The splash's centre picture under the logo.
    "SplashAnimation/CenterCommonImage.png": "RUMMY|ANYTIME ANYWHERE",
    # The table's buttons, hints and strips that carry no label of the screen's.
    "back.png": "BACK", "back_pressed.png": "BACK", "setting.png": "SETTINGS", "setting_pressed.png": "SETTINGS",
    "chat.png": "CHAT", "chat_pressed.png": "CHAT", "info_button.png": "INFO", "info_button_pressed.png": "INFO",
    # The chat window's button that puts its pane of ready lines away.
    "chat_close.png": "HIDE",
    "get_chips.png": "CHIPS", "get_chips_pressed.png": "CHIPS",
    "sort_button.png": "SORT", "sort_button_pressed.png": "SORT",
    "start_game.png": "START GAME", "start_game_pressed.png": "START GAME",
    "declare_button.png": "DECLARE", "declare_button_pressed.png": "DECLARE",
    "reset_button.png": "RESET", "reset_button_pressed.png": "RESET",
    "pick_card_hint.png": "PICK A CARD", "tap_to_play.png": "TAP HERE TO PLAY",
    "tap_to_declare.png": "TAP TO|DECLARE",
    "ldrbrd_scrd_btn.png": "LEADERBOARD", "ldrbrd_scrd_btn_pressed.png": "LEADERBOARD",
    "leaderboard_single_btn.png": "LEADERBOARD", "leaderboard_single_btn_disable.png": "LEADERBOARD",
    "leaderboard_tab_dim.png": "LEADERBOARD", "leaderboard_tab_nrml.png": "LEADERBOARD",
    "scorecard_tab_dim.png": "SCORECARD", "scorecard_tab_nrml.png": "SCORECARD",
    "newchat.png": "CHAT", "newchat_pressed.png": "CHAT", "newblock.png": "BLOCK",
    "newblock_pressed.png": "BLOCK", "newunblock.png": "UNBLOCK", "newunblock_pressed.png": "UNBLOCK",
    "play-again.png": "PLAY AGAIN", "exit1.png": "EXIT",
    "qn_standup_btn_tick.png": "STAND UP", "qd_standup_btn.png": "STAND UP",
    # The tutorial's steps and buttons.
    "next.png": "NEXT", "next_pressed.png": "NEXT", "nextBtn.png": "NEXT", "skip.png": "SKIP",
    "skip_pressed.png": "SKIP", "skipBtn.png": "SKIP", "Skip-text.png": "SKIP",
    "ExitBtn.png": "EXIT", "PlayNowBtn.png": "PLAY NOW",
    "close_menu.png": "CLOSE", "close_menu_pressed.png": "CLOSE",
    "exit_tutorial.png": "EXIT TUTORIAL", "exit_tutorial_pressed.png": "EXIT TUTORIAL",
    "sit_here_text.png": "SIT HERE", "tutorial_sit_here.png": "TAP TO SIT HERE",
    "this_is_wild_card.png": "THIS IS THE WILD CARD", "this_is_joker.png": "THIS IS THE JOKER",
    "sort_cards_text.png": "SORT YOUR CARDS",
    "Interactive-tutorial-button.png": "PLAY THE|TUTORIAL", "Learn-how-to-play-button.png": "LEARN HOW|TO PLAY",
    # The settings and store badges.
    "available.png": "NEW", "Latest_Version.png": "UP TO DATE", "gameVersion_Update.png": "UPDATE",
    "ratenow.png": "RATE|NOW", "ratelater.png": "LATER",
    # The compulsory update page's line under the logo.
    "powerd-by.png": "POWERED BY VELMO",
    # The table's first-time add-cash hint, the strip that carries its own words.
    "yellowStrip_new.png": "ADD CASH HERE",
    # The rules popup's heading over its example of a valid declaration.
    "TableSelection/valid_text.png": "VALID|DECLARATION",
}

# The icons: a symbol, drawn on a backdrop ("disc": a round button, "box": a rounded button, "none": the
# symbol alone in the picture's colour).
ICONS = {
    "back.png": ("arrow_left", "disc"), "back_pressed.png": ("arrow_left", "disc"),
    "back_button.png": ("arrow_left", "none"), "setting.png": ("gear", "disc"),
    "setting_pressed.png": ("gear", "disc"), "menu_setting.png": ("gear", "none"),
    "chat.png": ("bubble", "disc"), "chat_pressed.png": ("bubble", "disc"),
    "chat_leaderboard.png": ("bubble", "disc"), "chat_leaderboard_pressed.png": ("bubble", "disc"),
    "new_message_game.png": ("bubble", "disc"), "message_reply.png": ("bubble", "none"),
    "whatsapp.png": ("bubble", "disc"),
    "info_button.png": ("info", "disc"), "info_button_pressed.png": ("info", "disc"),
    "info-icon-lobby.png": ("info", "disc"), "info_Point_Summary.png": ("info", "disc"),
    "info_leaderboard.png": ("info", "disc"), "info_leaderboard_pressed.png": ("info", "disc"),
    "info_learn_rummy.png": ("info", "disc"), "information_btn.png": ("info", "disc"),
    "rummy_info_btn.png": ("info", "disc"), "QDLogin/infoIcon.png": ("info", "disc"), "menu_about.png": ("info", "none"),
    "get_chips.png": ("chips", "disc"), "get_chips_pressed.png": ("chips", "disc"),
    # The leaderboard button: its trophy alone fills the disc (no caption squeezed under it).
    "leader_board.png": ("trophy", "disc"), "leader_board_pressed.png": ("trophy", "disc"),
    "goldMedal.png": ("medal", "none"), "btn_imagetournament.png": ("trophy", "none"),
    "btn_imagemtt.png": ("trophy", "none"), "btn_imagemissions.png": ("star", "none"),
    "btn_imageprivate.png": ("lock", "none"), "icon_missions.png": ("star", "none"), "menu_rateUS.png": ("star", "none"),
    "CloseBtn.png": ("cross", "disc"), "cancel.png": ("cross", "disc"), "cross.png": ("cross", "disc"),
    "crosspressed.png": ("cross", "disc"), "close_btn.png": ("cross", "disc"),
    # The chat window's button that puts its pane of ready lines away to the right (the window itself
    # closes with the back key): no cross, which would promise to close the window.
    "chat_close.png": ("arrow_right", "disc"),
    "pdm.png": ("bubble", "disc"),
    "wininfoflair.png": ("star", "none"),
    "PastHands_Cross.png": ("cross", "disc"), "PollTable_close_btn.png": ("cross", "box"),
    "QDLogin/crossIcon.png": ("cross", "disc"), "green_cross_solid.png": ("cross", "disc"),
    "greencrosssolid.png": ("cross", "disc"), "greencrosssolid_pressed.png": ("cross", "disc"),
    "messagecross.png": ("cross", "disc"), "pool_close_btn.png": ("cross", "disc"),
    "qd_login_cross.png": ("cross", "disc"),
    "remove.png": ("cross", "disc"), "delete_pdm.png": ("cross", "disc"),
    "Menu_btn.png": ("menu", "box"), "Minimizeicon.png": ("minus", "disc"),
    "TableSelection/minusnew.png": ("minus", "disc"), "TableSelection/plusnew.png": ("plus", "disc"),
    "plus.png": ("plus", "disc"),
    "player_gift.png": ("gift", "disc"), "bonus_icon.png": ("gift", "none"),
    # The lobby's rewards button, its blinking ring around it, and the notices button beside it.
    "rewards.png": ("gift", "disc"), "boder-1.png": ("ring", "none"), "boder-2.png": ("ring", "none"),
    "Bt-2.png": ("bell", "disc"),
    "jocker.png": ("joker", "disc"), "Joker_New.png": ("joker", "disc"),
    "Qd_Timer.png": ("timer", "none"), "ir_awayIcon.png": ("timer", "disc"),
    "activityindicator.png": ("spinner", "none"), "activityindicator_new.png": ("spinner", "none"),
    "spinner.png": ("spinner", "none"),
    "Lock-icon.png": ("lock", "none"),
    "QDLogin/PasswdEyeShow.png": ("eye", "none"), "QDLogin/PasswdEyeHide.png": ("eye_hidden", "none"),
    "QDLogin/help_icon.png": ("question", "disc"), "help_button.png": ("question", "disc"),
    "help_button_pressed.png": ("question", "disc"), "qn_support_btn.png": ("question", "disc"),
    "user_manual.png": ("question", "none"),
    "QDLogin/fb_icon.png": ("letter_f", "disc"), "facebook.png": ("letter_f", "disc"),
    "facebookshareicon.png": ("letter_f", "disc"),
    "SercureIcon.png": ("shield", "none"), "Shield.png": ("shield", "none"), "menu_kyc.png": ("shield", "none"),
    "menu_logout.png": ("power", "none"),
    "notification.png": ("bell", "disc"), "Friend_request.png": ("person_plus", "disc"),
    "invite_bg.png": ("person_plus", "disc"), "Bt-3.png": ("person_plus", "disc"),
    "camera_button.png": ("camera", "box"), "gallery_button.png": ("picture", "box"),
    "video_icon.png": ("play", "disc"), "join_telegram.png": ("send", "disc"), "otherShare.png": ("share", "disc"),
    "vipCall_btn1.png": ("phone", "disc"), "Bt-5.png": ("phone", "disc"), "ipad.png": ("phone", "none"),
    "player_crown.png": ("crown", "none"), "finger.png": ("finger", "none"),
    "check.png": ("tick", "box"), "checked.png": ("tick", "box"), "QDLogin/filledCheckBox.png": ("tick", "box"),
    "check_box _Select.png": ("tick", "box"), "qd_check.png": ("tick", "box"), "qd_login_check.png": ("tick", "disc"),
    "done_button.png": ("tick", "box"), "done_button_pressed.png": ("tick", "box"),
    "uncheck.png": ("empty", "box"), "unchecked.png": ("empty", "box"), "QDLogin/emptyCheckBox.png": ("empty", "box"),
    "check_box.png": ("empty", "box"),
    # The sign-up form's unticked box (its ticked face is "qd_check.png").
    "Tick-box.png": ("empty", "box"),
    "on.png": ("switch_on", "none"), "off.png": ("switch_off", "none"), "onbtn_dark.png": ("switch_on", "none"),
    "onlineimage.png": ("dot", "none"), "offlineimage.png": ("dot", "none"),
    "notification-circle.png": ("dot", "none"), "notification_bigger_circle.png": ("dot", "none"),
    "TableSelection/circle.png": ("dot", "none"), "TableSelection/icon.png": ("dot", "none"),
    "iconbullet.png": ("dot", "none"), "icon.png": ("dot", "none"), "poolTable_radio_btn_fill.png": ("dot", "none"),
    "poolTable_radio_btn_base.png": ("ring", "none"), "circle.png": ("ring", "none"),
    "TableSelection/dragcircle.png": ("knob", "none"), "TableSelection/dragcircle_landscape.png": ("knob", "none"),
    "poolTable_slider_scroller.png": ("knob", "none"),
    "TableSelection/usercounter.png": ("person", "none"), "TableSelection/usercounter 2.png": ("person", "none"),
    "Right-arrow.png": ("arrow_right", "none"),
    "Right-arrow-scale.png": ("arrow_right", "none"), "right_arrow_card.png": ("arrow_right", "none"),
    # The inbox hangs below its button: its pointer points up at it.
    "point_arrow.png": ("arrow_up", "none"),
    # The lobby's portrait scroll arrows: the down arrow as drawn, the up arrow turned half round.
    "arrow2.png": ("arrow_down", "none"),
    "TableSelection/arrow.png": ("arrow_right", "none"), "movegroup_right.png": ("arrow_right", "disc"),
    "movegroup_right_pressed.png": ("arrow_right", "disc"), "PastHands_Arrow_btn.png": ("arrow_right", "disc"),
    "left-arrow.png": ("arrow_left", "none"), "left-arrow-scale.png": ("arrow_left", "none"),
    "left_arrow_card.png": ("arrow_left", "none"), "movegroup_left.png": ("arrow_left", "disc"),
    "movegroup_left_pressed.png": ("arrow_left", "disc"), "welcomePopupPrev_btn.png": ("arrow_left", "box"),
    "PastHands_arrow_top.png": ("arrow_up", "none"), "PastHands_arrow_bottom.png": ("arrow_down", "none"),
    "downarrow.png": ("arrow_down", "none"), "dwnarrps.png": ("arrow_down", "none"),
    "pick_card_hint_arrow.png": ("arrow_down", "none"), "sit_arrow.png": ("arrow_down", "none"),
    "arrow_Sit_Here.png": ("arrow_down", "none"), "sit_tut_arrow.png": ("arrow_down", "none"),
    "sort_arrow.png": ("arrow_down", "none"), "this_is_wild_card_arrow.png": ("arrow_down", "none"),
    "this_is_joker_arrow.png": ("arrow_down", "none"), "tutorial-arrow-click-here.png": ("arrow_down", "none"),
    "tutorial-arrow-click-here-rotated.png": ("arrow_left", "none"),
    "TwentyOneEnhancements/move_group_left_blue.png": ("arrow_left", "disc"),
    "TwentyOneEnhancements/move_group_left_green.png": ("arrow_left", "disc"),
    "TwentyOneEnhancements/move_group_left_purple.png": ("arrow_left", "disc"),
    "TwentyOneEnhancements/move_group_left_red.png": ("arrow_left", "disc"),
    "TwentyOneEnhancements/move_group_right_blue.png": ("arrow_right", "disc"),
    "TwentyOneEnhancements/move_group_right_green.png": ("arrow_right", "disc"),
    "TwentyOneEnhancements/move_group_right_purple.png": ("arrow_right", "disc"),
    "TwentyOneEnhancements/move_group_right_red.png": ("arrow_right", "disc"),
    "qn_grouping_on.png": ("cards", "disc"), "qn_grouping_on_pressed.png": ("cards", "disc"),
    "qn_grouping_off.png": ("cards_off", "disc"), "qn_grouping_off_pressed.png": ("cards_off", "disc"),
    "SelectSingleTier.png": ("one_row", "box"), "UnselectSingleTier.png": ("one_row", "box"),
    "SelectDoubleTier.png": ("two_rows", "box"), "UnselectDoubleTier.png": ("two_rows", "box"),
    "Table-1.png": ("table", "none"), "Table-2.png": ("table", "none"), "Table-3.png": ("table", "none"),
    "Table-4.png": ("table", "none"), "Quan-drelo-Game_Table.png": ("table", "fill"),
    "QDLogin/QDLogoWithGreenLabel.png": ("logo", "none"), "QDLogin/RngLogoWithoutTxt.png": ("logo", "none"),
    "QDLogin/velmo_logo.png": ("logo", "none"), "SplashAnimation/qd_logo.png": ("logo", "none"),
    "logo-qd.png": ("logo", "none"), "rummyicon.png": ("logo", "box"), "btn_image.png": ("logo", "none"),
    # The daily bonus's day pictures (the screen writes the day above them).
    "new_day1.png": ("chips", "none"), "new_day2.png": ("chips", "none"), "new_day3.png": ("chips", "none"),
    "new_day4.png": ("chips", "none"), "new_day5.png": ("chips", "none"), "new_day6.png": ("chips", "none"),
    "new_day7.png": ("gift", "none"),
    "htpinttutbtn.png": ("cards", "box"),
    # The offer's video tile in landscape (in portrait the screen lays the video icon on its own picture).
    "htpvideotutbtn.png": ("play", "box"),
    # The chooser's mode switch (the screen writes the mode beside it).
    "TableSelection/classicmodetoggle.png": ("switch_off", "none"),
    "TableSelection/advancemodetoggle.png": ("switch_on", "none"),
    "qd_login_icon1.png": ("play", "disc"), "qd_login_icon2.png": ("gift", "disc"), "qd_login_icon3.png": ("chips", "disc"),
    "qd_login_icon4.png": ("phone", "disc"), "qd_login_icon5.png": ("shield", "disc"), "qd_login_icon6.png": ("star", "disc"),
}

# The pictures that stand for a person.
AVATARS = {"player_male.png", "profile-pic.png", "my-account.png", "my-account_landscape.png"}

# One palette per area: the page behind, panels, bars, buttons, tiles and icons of an area.
PALETTES = {
    "lobby": {"page": (18, 38, 84), "panel": (36, 64, 124), "bar": (14, 28, 66), "button": (226, 150, 36),
              "tile": (44, 112, 196), "icon": (240, 186, 60)},
    "table": {"page": (22, 96, 58), "panel": (64, 46, 34), "bar": (42, 32, 26), "button": (222, 164, 48),
              "tile": (86, 58, 120), "icon": (36, 70, 96)},
    "popups": {"page": (44, 46, 60), "panel": (244, 238, 222), "bar": (122, 40, 52), "button": (40, 112, 190),
               "tile": (210, 200, 176), "icon": (70, 86, 120)},
    "login": {"page": (16, 72, 84), "panel": (234, 242, 244), "bar": (12, 52, 62), "button": (36, 140, 200),
              "tile": (60, 130, 150), "icon": (28, 112, 132)},
}
# The lobby's game tiles: one colour each, apart from the page and the gold buttons.
TILE_COLOURS = {"btn_bg.png": (44, 112, 196), "btn_bgpool.png": (30, 138, 126), "btn_bgprivate.png": (132, 70, 170)}
# Pictures whose area or role their name does not tell: the lobby's page behind its tiles (the side menu
# and settings lie on it too).
AREA_ROLES = {"bg.png": ("lobby", "page"), "bg_portrait1.png": ("lobby", "page"),
              # The welcome pager's action button, which carries a white label.
              "ps_subscriptionbuybg.png": ("popups", "button"),
              # The invite sheet and the settings' and choosers' bars, under white labels.
              "ShareBg.png": ("lobby", "panel"), "setting_bg.png": ("lobby", "bar"),
              "amount-base.png": ("lobby", "bar"), "qd_popup_bg.png": ("login", "page"),
              "base.png": ("table", "panel"), "inviteinfobg.png": ("popups", "panel"),
              # The table's notice plate, under white notices.
              "table_notification.png": ("table", "bar")}
# The body of many popups carries white labels on some screens and black ones on others: a middle blue
# that both read on.
PICTURE_COLOURS = {"newpopupbg1.png": (78, 106, 150),
                   # The stake chooser's tiles carry the stake and the player count in dark blue (0, 38, 135):
                   # a pale tile, and the count's person icon in that blue.
                   "TableSelection/base.png": (226, 234, 248), "TableSelection/usercounter.png": (0, 38, 135),
                   # The advanced view's count icon stands beside its white count on the dark panel.
                   "TableSelection/usercounter 2.png": (226, 234, 248),
                   # The table settings' sound box with every sound off, under white labels.
                   "base_disable_all.png": (70, 74, 86),
                   # The lobby's portrait scroll arrows, light on its dark blue.
                   "arrow2.png": (236, 200, 90),
                   # The permissions dialog's shield, on its blue panel.
                   "SercureIcon.png": (240, 186, 60),
                   # The side menu's icons, on its dark rows.
                   "user_manual.png": (236, 240, 246), "menu_setting.png": (236, 240, 246),
                   "menu_about.png": (236, 240, 246), "menu_logout.png": (236, 240, 246),
                   "menu_rateUS.png": (236, 240, 246), "menu_kyc.png": (236, 240, 246),
                   "join_telegram.png": (40, 150, 220),
                   # The rows of the lists and result boards carry black texts (the 21-card summary's outlined
                   # in red, its money in red or green) and white cards: a pale cream.
                   "9cellbg.png": (238, 232, 216),
                   # The forced popup's missions star, on its grey page.
                   "icon_missions.png": (240, 186, 60),
                   # The login screens' backgrounds carry black texts (the terms line, the notices, the
                   # certificate row) and a dark blue terms link: a pale page.
                   "QDLogin/login_landscape_bg.png": (206, 226, 232), "QDLogin/PortraitLoginBg.png": (206, 226, 232),
                   # The password panel's message boxes carry white texts on that page.
                   "QDLogin/emailMsgBox.png": (44, 78, 124),
                   # The tournament strip at the lobby's top carries a black message.
                   "Strip_slider_notif.png": (248, 236, 196),
                   "wininfoflair.png": (240, 186, 60),
                   # The daily bonus calendar: its title, day labels and amounts are dark green or black, on a
                   # gold header and cream day cells (today's a warmer gold); its "Buy Chips" face is a gold
                   # button under a black label.
                   "daily_bonus_header.png": (246, 226, 160), "new_daily_bonus_cell_bg.png": (244, 238, 218),
                   "new_today_bg.png": (250, 214, 110), "get_more_chips.png": (236, 196, 52),
                   # The pool picker's slider: its filled part gold on its blue bar, as the chooser's.
                   "poolTable_slider_fill.png": (236, 196, 52),
                   # The private and tournament dialogs' slider: a dark bar under its gold filled part.
                   "sliderbg.png": (30, 44, 78)}
# The "off" faces of toggles and tabs: grey, so the chosen one stands out.
_DIMMED = ("disable", "_dim", "unselect")

_TABLE_KEYS = ("card", "player", "pool", "rummy", "table", "seat", "sit", "group", "declare", "joker", "jocker",
               "ir_", "result", "point", "hand", "sort", "tap_", "pick", "timer", "qn_", "qd_blue", "qd_red",
               "qd_black", "qd_yellow", "chat", "gift", "leader", "ldrbrd", "tutorial", "glow", "rope", "next",
               "skip", "done", "finger", "this_is", "movegroup", "join", "dual", "grouping", "strip", "start_game",
               "report", "scorecard", "auto_", "mtt_chips", "bkmenu", "htp", "exit")
_LOBBY_KEYS = ("btn_", "lobby", "header", "footer", "menu", "mtt", "tournament", "vip", "notification", "friend",
               "invite", "bonus", "daily", "bt-", "boder", "chips", "rewards", "account", "profile", "new_day",
               "new_", "wininfo", "pasthand", "topplayer", "otherplayer", "slider", "tap_1", "plus")


def area_of(name):
    n = name.lower()
    base = n.rsplit("/", 1)[-1]
    if n.startswith(("qdlogin/", "splashanimation/")) or "login" in base or "signup" in base:
        return "login"
    if n.startswith("tableselection/") or n.startswith("twentyoneenhancements/"):
        return "lobby" if n.startswith("tableselection/") else "table"
    if any(k in base for k in _TABLE_KEYS):
        return "table"
    if any(k in base for k in _LOBBY_KEYS):
        return "lobby"
    return "popups"


def role_of(name, w, h):
    base = name.lower().rsplit("/", 1)[-1]
    if w >= 600 or h >= 600:
        return "page"
    if name in TILE_COLOURS or base.startswith("btn_bg"):
        return "tile"
    if any(k in base for k in ("header", "footer", "strip", "bar", "title", "line", "separator")):
        return "bar"
    if any(k in base for k in ("btn", "button", "cta", "toggle")) or (w >= 2 * h and w >= 60):
        return "button"
    if min(w, h) <= 64 and max(w, h) <= 64:
        return "icon"
    return "panel"


def area_colour(name):
    """The colour of a picture whose name says none: its area's colour for its role, a little varied."""
    if name in TILE_COLOURS:
        return TILE_COLOURS[name] + (255,)
    if name in PICTURE_COLOURS:
        return PICTURE_COLOURS[name] + (255,)
    if any(k in name.lower() for k in _DIMMED):
        return (128, 132, 142, 255)
    w, h = size_for(name)
    area, role = AREA_ROLES.get(name) or (area_of(name), role_of(name, w, h))
    c = PALETTES[area][role]
    shift = hashlib.md5(name.encode()).digest()[0] % 17 - 8
    return tuple(max(0, min(255, v + shift)) for v in c) + (255,)


def shade(c, f):
    """Lighter (f > 0, towards white) or darker (f < 0, towards black), alpha kept."""
    if f >= 0:
        return tuple(int(v + (255 - v) * f) for v in c[:3]) + (c[3],)
    return tuple(int(v * (1 + f)) for v in c[:3]) + (c[3],)


def luminance(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def blend(p, x, y, c, a):
    """Paints c over the pixel with coverage a (0..1); a fully see-through c erases instead."""
    if a <= 0 or not (0 <= x < p.w and 0 <= y < p.h):
        return
    i = (y * p.w + x) * 4
    if c[3] == 0:
        p.px[i + 3] = int(round(p.px[i + 3] * (1 - a)))
        return
    sa = a * c[3] / 255.0
    da = p.px[i + 3] / 255.0
    oa = sa + da * (1 - sa)
    if oa <= 0:
        return
    for k in range(3):
        p.px[i + k] = int(round((c[k] * sa + p.px[i + k] * da * (1 - sa)) / oa))
    p.px[i + 3] = int(round(oa * 255))


def fill(p, inside, c, x0, y0, x1, y1, samples=3):
    """Paints c where inside(x, y) holds (pixel coordinates); pixels on the shape's edge are
    smoothed over samples x samples points."""
    xs = range(max(0, int(x0)), min(p.w, int(x1) + 1))
    ys = range(max(0, int(y0)), min(p.h, int(y1) + 1))
    if not xs or not ys:
        return
    grid = [[inside(x + 0.5, y + 0.5) for x in xs] for y in ys]
    n = samples * samples
    last_x, last_y = len(xs) - 1, len(ys) - 1
    for j, y in enumerate(ys):
        row = grid[j]
        for i, x in enumerate(xs):
            here = row[i]
            edge = ((i > 0 and row[i - 1] != here) or (i < last_x and row[i + 1] != here)
                    or (j > 0 and grid[j - 1][i] != here) or (j < last_y and grid[j + 1][i] != here))
            if not edge:
                if here:
                    blend(p, x, y, c, 1.0)
                continue
            hits = sum(1 for sy in range(samples) for sx in range(samples)
                       if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples))
            if hits:
                blend(p, x, y, c, hits / n)


def rounded(w, h, r, inset=0.0):
    """inside() of a rectangle of w x h with corners of radius r, shrunk by inset."""
    def inside(x, y):
        if x < inset or y < inset or x > w - inset or y > h - inset:
            return False
        rr = r - inset
        cx = min(max(x, r), w - r)
        cy = min(max(y, r), h - r)
        return rr <= 0 or (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr
    return inside


def band(y, h, bands=10):
    """Row y's place (0 at the top, 1 at the bottom) in a gradient of a few even bands: rows of one band
    are alike, so the pictures pack small."""
    return min(bands - 1, y * bands // h) / (bands - 1)


def plain(w, h, c, page=False):
    """A picture of colour c: a light gradient from the top, a darker border and rounded corners."""
    p = Picture(w, h)
    if min(w, h) <= 6:
        p.rect(0, 0, w, h, c)
        return p
    if page:
        for y in range(h):
            p.rect(0, y, w, y + 1, shade(c, 0.18 * (1 - band(y, h)) - 0.06))
        return p
    border = 2 if min(w, h) >= 12 else 1
    r = min(12, min(w, h) // 5) if min(w, h) >= 16 else 0
    edge = shade(c, -0.45)
    if r == 0:
        p.rect(0, 0, w, h, edge)
    for y in range(h):
        p.rect(border, y, w - border, y + 1, shade(c, 0.22 * (1 - band(y, h)) - 0.04))
    if r == 0:
        p.frame(border, edge)
        for y in range(border, h - border):
            p.rect(border, y, w - border, y + 1, shade(c, 0.22 * (1 - band(y, h)) - 0.04))
        return p
    # The corners: cleared outside the arc, the border drawn along it.
    outer, inner = rounded(w, h, r), rounded(w, h, r, border)
    for (x0, y0) in ((0, 0), (w - r - 1, 0), (0, h - r - 1), (w - r - 1, h - r - 1)):
        for y in range(max(0, y0), min(h, y0 + r + 1)):
            for x in range(max(0, x0), min(w, x0 + r + 1)):
                i = (y * w + x) * 4
                body = bytes(p.px[i:i + 4])
                p.px[i:i + 4] = b"\0\0\0\0"
                hits_out = hits_in = 0
                for sy in (0.25, 0.75):
                    for sx in (0.25, 0.75):
                        hits_out += outer(x + sx, y + sy)
                        hits_in += inner(x + sx, y + sy)
                blend(p, x, y, edge, hits_out / 4)
                blend(p, x, y, tuple(body), hits_in / 4)
    p.rect(r, 0, w - r, border, edge)
    p.rect(r, h - border, w - r, h, edge)
    p.rect(0, r, border, h - r, edge)
    p.rect(w - border, r, w, h - r, edge)
    return p


def text_size(lines, scale):
    return max(6 * len(line) - 1 for line in lines) * scale, (8 * len(lines) - 1) * scale


def fit_words(words, w, h):
    """The lines and the largest scale (at most 5) at which the words fit w x h with a margin, or None."""
    candidates = [words.split("|")]
    if "|" not in words and " " in words:
        parts = words.split(" ")
        best = min(range(1, len(parts)), key=lambda k: abs(len(" ".join(parts[:k])) - len(" ".join(parts[k:]))))
        candidates.append([" ".join(parts[:best]), " ".join(parts[best:])])
    for scale in range(5, 0, -1):
        for margin in ((max(3, w // 12), 3) if scale > 1 else (max(3, w // 12), 2, 1)):
            for lines in candidates:
                tw, th = text_size(lines, scale)
                if tw <= w - 2 * margin and th <= h - 2 * max(1, min(margin, h // 8)):
                    return lines, scale
    return None


def text_over(p, s, x, y, scale, c):
    """Like Picture.text, but blending c (which may be see-through) over the picture."""
    for ch in s.upper():
        for ry, bits in enumerate(FONT.get(ch, FONT[" "]).split()):
            for rx, bit in enumerate(bits):
                if bit == "1":
                    for py in range(y + ry * scale, y + (ry + 1) * scale):
                        for px in range(x + rx * scale, x + (rx + 1) * scale):
                            blend(p, px, py, c, 1.0)
        x += 6 * scale


DARK_INK = (34, 30, 40, 255)
WHITE_INK = (255, 255, 255, 255)
BLACK_INK = (10, 10, 14, 255)


def contrast(a, b):
    """The contrast ratio of two colours (1 to 21; 4.5 reads as body text)."""
    def light(c):
        def linear(v):
            v /= 255
            return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
        r, g, b_ = (linear(v) for v in c[:3])
        return 0.2126 * r + 0.7152 * g + 0.0722 * b_
    hi, lo = sorted((light(a), light(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def ink_for(bg):
    """The ink of words on bg: dark on light colours, white on dark ones; where that reads at less than
    4.5:1 (middle tones), whichever of white and black stands further apart from bg."""
    ink = DARK_INK if luminance(bg) > 150 else WHITE_INK
    if contrast(ink, bg) >= 4.5:
        return ink
    return max((WHITE_INK, BLACK_INK), key=lambda c: contrast(c, bg))


def write_words(p, words, bg, box=None):
    """Writes the words centred in box (x, y, w, h; the whole picture by default), readable on bg."""
    x0, y0, w, h = box or (0, 0, p.w, p.h)
    fitted = fit_words(words, w, h)
    if fitted is None:
        raise ValueError("the words %r do not fit %d x %d" % (words, w, h))
    lines, scale = fitted
    ink = ink_for(bg)
    if contrast(ink, bg) < 4.5:
        raise ValueError("the words %r do not read on %r (%.2f:1)" % (words, bg, contrast(ink, bg)))
    dark = ink != WHITE_INK
    shadow = (255, 255, 255, 110) if dark else (0, 0, 0, 120)
    tw, th = text_size(lines, scale)
    y = y0 + (h - th) // 2
    for line in lines:
        lw = (6 * len(line) - 1) * scale
        x = x0 + (w - lw) // 2
        if scale >= 2:
            text_over(p, line, x + 1, y + 1, scale, shadow)
        p.text(line, x, y, scale, ink)
        y += 8 * scale


# Symbols in unit coordinates: x right, y down, both from -1 to 1. Each is a list of layers
# (inside(x, y), ink): "ink" the symbol's colour, "cut" the backdrop's colour, "accent" a second colour.
def _seg(ax, ay, bx, by, r):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= r * r
    return inside


def _circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def _box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def _any(*parts):
    return lambda x, y: any(f(x, y) for f in parts)


def _arrow(dx, dy):
    """An arrow pointing (dx, dy) (one of the four directions)."""
    def left(x, y):
        head = -0.8 <= x <= -0.05 and abs(y) <= 0.62 * (x + 0.8) / 0.75
        shaft = -0.2 <= x <= 0.75 and abs(y) <= 0.2
        return head or shaft
    turn = {(-1, 0): lambda x, y: (x, y), (1, 0): lambda x, y: (-x, y),
            (0, -1): lambda x, y: (y, x), (0, 1): lambda x, y: (-y, x)}[(dx, dy)]
    return [(lambda x, y: left(*turn(x, y)), "ink")]


def _gear(x, y):
    r = math.hypot(x, y)
    teeth = 0.62 + (0.2 if math.cos(8 * math.atan2(y, x)) > 0 else 0.0)
    return 0.3 < r < teeth


_STAR = [(math.sin(k * math.pi / 5) * (1.0 if k % 2 == 0 else 0.45), -math.cos(k * math.pi / 5) * (1.0 if k % 2 == 0 else 0.45))
         for k in range(10)]


def _star(x, y, r=0.95):
    """Inside a five-pointed star of radius r (even-odd rule over its ten corners)."""
    x, y = x / r, y / r
    inside = False
    for i in range(10):
        (ax, ay), (bx, by) = _STAR[i], _STAR[(i + 1) % 10]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def _card(cx, cy, angle, w=0.42, h=0.62):
    ca, sa = math.cos(angle), math.sin(angle)

    def inside(x, y):
        u = (x - cx) * ca + (y - cy) * sa
        v = -(x - cx) * sa + (y - cy) * ca
        return abs(u) <= w and abs(v) <= h
    return inside


def _card_inner(cx, cy, angle):
    return _card(cx, cy, angle, 0.34, 0.54)


def _glyph(ch):
    rows = FONT[ch].split()

    def inside(x, y):
        gx, gy = int((x + 0.45) / 0.9 * 5), int((y + 0.63) / 1.26 * 7)
        return 0 <= gx < 5 and 0 <= gy < 7 and rows[gy][gx] == "1"
    return [(inside, "ink")]


def _person(x, y):
    return (x ** 2 + (y + 0.35) ** 2 <= 0.36 ** 2) or ((x / 0.75) ** 2 + ((y - 0.85) / 0.6) ** 2 <= 1 and y <= 0.9)


SYMBOLS = {
    "arrow_left": _arrow(-1, 0), "arrow_right": _arrow(1, 0), "arrow_up": _arrow(0, -1), "arrow_down": _arrow(0, 1),
    "gear": [(_gear, "ink")],
    "bubble": [(_any(lambda x, y: (x / 0.9) ** 2 + ((y + 0.12) / 0.62) ** 2 <= 1,
                     lambda x, y: -0.55 <= x <= -0.1 and 0.3 <= y <= 0.85 and x <= -0.1 - (y - 0.3) * 0.8), "ink"),
               (_any(_circle(-0.4, -0.12, 0.1), _circle(0, -0.12, 0.1), _circle(0.4, -0.12, 0.1)), "cut")],
    "info": [(_circle(0, 0, 0.85), "ink"), (_any(_circle(0, -0.45, 0.13), _box(-0.12, -0.18, 0.12, 0.55)), "cut")],
    "question": [(_circle(0, 0, 0.85), "ink"), (_glyph("?")[0][0], "cut")],
    "letter_f": _glyph("F"),
    "cross": [(_any(_seg(-0.6, -0.6, 0.6, 0.6, 0.17), _seg(-0.6, 0.6, 0.6, -0.6, 0.17)), "ink")],
    "plus": [(_any(_box(-0.16, -0.7, 0.16, 0.7), _box(-0.7, -0.16, 0.7, 0.16)), "ink")],
    "minus": [(_box(-0.7, -0.16, 0.7, 0.16), "ink")],
    "menu": [(_any(_box(-0.7, -0.6, 0.7, -0.35), _box(-0.7, -0.12, 0.7, 0.12), _box(-0.7, 0.35, 0.7, 0.6)), "ink")],
    "gift": [(_any(_box(-0.7, -0.15, 0.7, 0.8), _box(-0.8, -0.42, 0.8, -0.15),
                   _circle(-0.25, -0.6, 0.2), _circle(0.25, -0.6, 0.2)), "ink"),
             (_any(_box(-0.1, -0.42, 0.1, 0.8), _box(-0.7, -0.18, 0.7, -0.1)), "accent")],
    "chips": [(_any(*[(lambda k: lambda x, y: (x / 0.75) ** 2 + ((y - 0.45 + 0.3 * k) / 0.28) ** 2 <= 1)(k)
                      for k in range(4)]), "ink"),
              (_any(*[(lambda k: lambda x, y: abs(((x / 0.75) ** 2 + ((y - 0.45 + 0.3 * k) / 0.28) ** 2) - 1) <= 0.12
                       and y > -0.6 + 0.3 * (2 - k) - 0.05)(k) for k in range(3)]), "cut"),
              (lambda x, y: (x / 0.45) ** 2 + ((y + 0.45) / 0.15) ** 2 <= 1, "accent")],
    "medal": [(_any(_seg(-0.3, -0.9, 0, -0.2, 0.15), _seg(0.3, -0.9, 0, -0.2, 0.15)), "accent"),
              (_circle(0, 0.3, 0.6), "ink"), (lambda x, y: _star(x / 0.7, (y - 0.3) / 0.7, 0.55), "cut")],
    "trophy": [(_any(lambda x, y: -0.75 <= y <= 0.1 and abs(x) <= 0.6 * math.sqrt(max(0.0, 1 - ((y + 0.75) / 0.85) ** 2)) + 0.0
                     and y >= -0.75, _box(-0.12, 0.0, 0.12, 0.5), _box(-0.45, 0.5, 0.45, 0.75),
                     lambda x, y: abs(math.hypot(abs(x) - 0.6, y + 0.45) - 0.22) <= 0.07 and abs(x) > 0.55), "ink")],
    "star": [(_star, "ink")],
    "lock": [(_box(-0.6, -0.1, 0.6, 0.8), "ink"),
             (lambda x, y: y <= -0.1 and 0.28 <= math.hypot(x, y + 0.1) <= 0.45, "ink"),
             (_any(_circle(0, 0.25, 0.14), _box(-0.06, 0.25, 0.06, 0.55)), "cut")],
    "joker": [(_circle(0, 0, 0.9), "ink"), (_glyph("J")[0][0], "cut")],
    "timer": [(_circle(0, 0.05, 0.82), "ink"), (_circle(0, 0.05, 0.66), "cut"),
              (_any(_seg(0, 0.05, 0, -0.45, 0.09), _seg(0, 0.05, 0.35, 0.2, 0.09), _box(-0.15, -0.98, 0.15, -0.8)), "ink")],
    "spinner": [(lambda x, y: 0.5 <= math.hypot(x, y) <= 0.85 and math.atan2(y, x) % (math.pi / 3) < math.pi / 5, "ink")],
    "eye": [(lambda x, y: abs(y) <= 0.5 * (1 - x * x) and abs(x) <= 1, "ink"), (_circle(0, 0, 0.3), "cut"),
            (_circle(0, 0, 0.14), "ink")],
    "eye_hidden": [(lambda x, y: abs(y) <= 0.5 * (1 - x * x) and abs(x) <= 1, "ink"), (_circle(0, 0, 0.3), "cut"),
                   (_seg(-0.8, 0.7, 0.8, -0.7, 0.1), "accent")],
    "shield": [(lambda x, y: -0.85 <= y <= 0.9 and abs(x) <= (0.7 if y < 0.1 else 0.7 * (0.9 - y) / 0.8), "ink"),
               (_any(_seg(-0.3, 0.0, -0.05, 0.3, 0.1), _seg(-0.05, 0.3, 0.35, -0.25, 0.1)), "cut")],
    "power": [(lambda x, y: 0.48 <= math.hypot(x, y) <= 0.72 and not (y < 0 and abs(x) < 0.3), "ink"),
              (_box(-0.1, -0.9, 0.1, -0.1), "ink")],
    "bell": [(_any(lambda x, y: -0.6 <= y <= 0.45 and abs(x) <= 0.3 + 0.35 * (y + 0.6) / 1.05,
                   _circle(0, -0.55, 0.3), _box(-0.8, 0.4, 0.8, 0.55), _circle(0, 0.7, 0.16)), "ink")],
    "person": [(_person, "ink")],
    "person_plus": [(lambda x, y: _person(x + 0.25, y), "ink"),
                    (_any(_box(0.5, -0.6, 0.66, 0.0), _box(0.28, -0.38, 0.88, -0.22)), "accent")],
    "camera": [(_any(_box(-0.85, -0.45, 0.85, 0.65), _box(-0.35, -0.65, 0.25, -0.4)), "ink"),
               (_circle(0, 0.1, 0.38), "cut"), (_circle(0, 0.1, 0.22), "ink")],
    "picture": [(_box(-0.85, -0.65, 0.85, 0.65), "ink"), (_box(-0.72, -0.52, 0.72, 0.52), "cut"),
                (_any(lambda x, y: y >= 0.52 - (0.6 - abs(x + 0.2)) and y <= 0.52, _circle(0.4, -0.2, 0.15)), "ink")],
    "play": [(_circle(0, 0, 0.88), "ink"), (lambda x, y: -0.3 <= x <= 0.5 and abs(y) <= 0.5 * (0.5 - x) / 0.8, "cut")],
    "send": [(lambda x, y: -0.8 <= x <= 0.8 and abs(y) <= 0.6 * (0.8 - x) / 1.6 + 0.0 and not (x < -0.2 and abs(y) < 0.1 * (x + 0.8)), "ink")],
    "share": [(_any(_circle(0.5, -0.55, 0.25), _circle(0.5, 0.55, 0.25), _circle(-0.5, 0, 0.25),
                    _seg(-0.5, 0, 0.5, -0.55, 0.08), _seg(-0.5, 0, 0.5, 0.55, 0.08)), "ink")],
    "phone": [(_box(-0.45, -0.85, 0.45, 0.85), "ink"), (_box(-0.34, -0.65, 0.34, 0.55), "cut"),
              (_circle(0, 0.7, 0.08), "cut")],
    "crown": [(lambda x, y: -0.8 <= x <= 0.8 and y <= 0.6 and y >= -0.1 - 0.6 * abs(((x + 0.8) % 0.8) - 0.4) / 0.4, "ink")],
    "finger": [(_any(_box(-0.15, -0.9, 0.15, 0.1), _circle(0, -0.9, 0.15), _box(-0.55, -0.1, 0.55, 0.8),
                     _circle(-0.3, -0.1, 0.25), _circle(0.3, -0.1, 0.25)), "ink")],
    "tick": [(_any(_seg(-0.6, 0.05, -0.15, 0.5, 0.17), _seg(-0.15, 0.5, 0.65, -0.45, 0.17)), "ink")],
    "empty": [],
    "switch_on": [(lambda x, y: math.hypot(max(abs(x) - 0.5, 0), y / 0.95) <= 0.5, "accent"),
                  (_circle(0.5, 0, 0.4), "ink")],
    "switch_off": [(lambda x, y: math.hypot(max(abs(x) - 0.5, 0), y / 0.95) <= 0.5, "accent"),
                   (_circle(-0.5, 0, 0.4), "ink")],
    "dot": [(_circle(0, 0, 0.9), "ink")],
    "ring": [(lambda x, y: 0.65 <= math.hypot(x, y) <= 0.92, "ink")],
    "knob": [(_circle(0, 0, 0.92), "accent"), (_circle(0, 0, 0.7), "ink")],
    "cards": [(_card(-0.35, 0.05, -0.3), "ink"), (_card_inner(-0.35, 0.05, -0.3), "cut"),
              (_card(0.0, -0.05, 0), "ink"), (_card_inner(0.0, -0.05, 0), "cut"),
              (_card(0.35, 0.05, 0.3), "ink"), (_card_inner(0.35, 0.05, 0.3), "cut")],
    "cards_off": [(_card(-0.35, 0.05, -0.3), "ink"), (_card_inner(-0.35, 0.05, -0.3), "cut"),
                  (_card(0.0, -0.05, 0), "ink"), (_card_inner(0.0, -0.05, 0), "cut"),
                  (_card(0.35, 0.05, 0.3), "ink"), (_card_inner(0.35, 0.05, 0.3), "cut"),
                  (_seg(-0.85, 0.85, 0.85, -0.85, 0.1), "accent")],
    "one_row": [(_any(*[_box(-0.85 + 0.45 * k, -0.3, -0.5 + 0.45 * k, 0.3) for k in range(4)]), "ink")],
    "two_rows": [(_any(*[_box(-0.85 + 0.45 * k, -0.75 + 0.85 * r, -0.5 + 0.45 * k, -0.1 + 0.85 * r)
                         for k in range(4) for r in range(2)]), "ink")],
    "table": [(lambda x, y: x * x + (y / 0.62) ** 2 <= 1, "accent"), (lambda x, y: (x / 0.9) ** 2 + (y / 0.52) ** 2 <= 1, "ink")],
    "logo": [(_card(-0.3, 0.1, -0.35), "accent"), (_card_inner(-0.3, 0.1, -0.35), "cut"),
             (_card(0.3, 0.1, 0.35), "accent"), (_card_inner(0.3, 0.1, 0.35), "cut"),
             (_card(0.0, 0.0, 0), "accent"), (_card_inner(0.0, 0.0, 0), "cut"),
             (lambda x, y: _star(x / 0.3, y / 0.3, 0.9), "ink")],
}


def draw_symbol(p, symbol, cx, cy, r, ink, cut, accent):
    """Draws a symbol centred at (cx, cy) with radius r (pixels)."""
    inks = {"ink": ink, "cut": cut, "accent": accent}
    for inside, which in SYMBOLS[symbol]:
        fill(p, lambda x, y: inside((x - cx) / r, (y - cy) / r), inks[which], cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)


def icon_picture(name, w, h, c):
    symbol, backdrop = ICONS[name]
    words = WORDS.get(name)
    caption = 10 if words and "|" not in words else (18 if words else 0)
    if backdrop == "box":
        p = plain(w, h, c)
        back = c
    elif backdrop == "disc":
        p = Picture(w, h)
        back = c
        d = min(w, h)
        edge = shade(c, -0.45)
        fill(p, _circle(w / 2, h / 2, d / 2 - 0.5), edge, 0, 0, w, h, 2)
        fill(p, _circle(w / 2, h / 2, d / 2 - 2.5), shade(c, 0.12), 0, 0, w, h, 2)
    else:
        p = Picture(w, h)
        back = None
    if backdrop == "fill":
        # The game table fills its picture: a wooden rim around the felt.
        layers = SYMBOLS[symbol]
        for (inside, which), colour in zip(layers, ((120, 74, 40, 255), (30, 110, 64, 255))):
            fill(p, lambda x, y: inside((x - w / 2) / (w / 2), (y - h / 2) / (h / 2) * 0.62), colour, 0, 0, w, h)
        return p
    if backdrop == "none":
        ink = c if symbol not in ("table",) else c
        cut = (0, 0, 0, 0) if symbol not in ("table", "logo") else (250, 250, 250, 255)
        accent = shade(c, -0.45) if symbol != "logo" else (250, 250, 250, 255)
        if symbol == "table":
            ink, accent = (30, 110, 64, 255) if name != "Table-2.png" else (30, 80, 140, 255), (120, 74, 40, 255)
            if name in ("Table-3.png", "Table-4.png"):
                ink = (140, 40, 50, 255) if name == "Table-3.png" else (60, 60, 70, 255)
        if symbol == "logo":
            ink = (210, 30, 40, 255)
        if symbol == "switch_on":
            ink, accent = (255, 255, 255, 255), (52, 160, 80, 255)
        if symbol == "switch_off":
            ink, accent = (255, 255, 255, 255), (150, 150, 156, 255)
        if symbol == "knob":
            ink, accent = (255, 255, 255, 255), shade(c, -0.2)
        if name == "onlineimage.png":
            ink = (60, 190, 80, 255)
        elif name == "offlineimage.png":
            ink = (150, 150, 150, 255)
        elif name.startswith("notification"):
            ink = (220, 40, 40, 255)
    else:
        ink = (255, 255, 255, 255) if luminance(back) < 170 else (40, 40, 50, 255)
        cut = shade(back, 0.12) if backdrop == "disc" else back
        accent = shade(back, -0.35) if luminance(back) > 90 else shade(back, 0.5)
        if symbol == "letter_f":
            p = Picture(w, h)
            d = min(w, h)
            fill(p, _circle(w / 2, h / 2, d / 2 - 0.5), (59, 89, 152, 255), 0, 0, w, h, 2)
            ink, cut = (255, 255, 255, 255), (59, 89, 152, 255)
        if symbol in ("gift", "chips"):
            accent = (220, 60, 60, 255) if symbol == "gift" else (240, 200, 60, 255)
    top = 0
    area_h = h - caption
    r = min(w, area_h) * (0.34 if backdrop != "none" else 0.46)
    if backdrop == "box" and w > 2 * h:
        r = area_h * 0.34
    draw_symbol(p, symbol, w / 2, top + area_h / 2 + (1 if caption else 0), r, ink, cut, accent)
    if words:
        write_words(p, words, back or (0, 0, 0, 255), (0, h - caption - 2, w, caption + 2) if caption else None)
    return p


def avatar(w, h, c):
    """A person's silhouette on a rounded backdrop."""
    p = plain(w, h, (74, 94, 124, 255))
    s = min(w, h)
    cx = w / 2
    fill(p, lambda x, y: ((x - cx) ** 2 + (y - 0.38 * h) ** 2 <= (0.2 * s) ** 2) or
         (((x - cx) / (0.36 * w)) ** 2 + ((y - 0.98 * h) / (0.4 * h)) ** 2 <= 1 and y < h - 2),
         (206, 216, 232, 255), 0, 0, w, h, 2)
    return p


def placeholder(name):  # noqa: F811 - what the pictures show
    w, h = size_for(name)
    c = colour_for(name)
    if c[3] == 0:
        return Picture(w, h, c)
    if name in AVATARS:
        return avatar(w, h, c)
    if name in ICONS:
        return icon_picture(name, w, h, c)
    p = plain(w, h, c, page=w >= 600 or h >= 600)
    if name in WORDS:
        write_words(p, WORDS[name], c)
    return p
# ---- end of what the pictures show ----

# ---- The login fields' prompts ----
# A box over the upper part (the screens write the prompt's text at 0.65 of
# its height from the bottom) and, under its right end, a pointer down to the
# button it explains: dark red under the white error texts (pointing at the
# field's clear button), cream under the display name's black notice
# (pointing at the info button).
PROMPTS = {"QDLogin/alertPromptRightArrow.png": (176, 34, 40, 255),
           "QDLogin/infoBoxPrompt.png": (250, 244, 222, 255)}


def prompt_picture(w, h, c):
    p = Picture(w, h)
    box_h = int(round(0.7 * h))
    p.blit(plain(w, box_h, c), 0, 0)
    tip_x, half = 0.86 * w, 0.07 * w
    fill(p, lambda x, y: y >= box_h - 1 and abs(x - tip_x) <= half * (h - y) / max(1, h - box_h),
         shade(c, -0.1), tip_x - half - 1, box_h - 1, tip_x + half + 1, h)
    return p


_placeholder_before_prompts = placeholder


def win_panel(w, h, c):
    """The tournament win popup's panel: a trophy in its upper quarter, the rest left for the message."""
    p = plain(w, h, c)
    draw_symbol(p, "trophy", w / 2, 0.25 * h, 0.19 * h, (240, 186, 60, 255), c, shade(c, -0.35))
    return p


def placeholder(name):  # noqa: F811 - the prompts and the win panel first
    if name in PROMPTS:
        w, h = size_for(name)
        return prompt_picture(w, h, PROMPTS[name])
    if name == "wininfoback.png":
        w, h = size_for(name)
        return win_panel(w, h, (34, 58, 112, 255))
    return _placeholder_before_prompts(name)
# ---- end of the login fields' prompts ----


# ---- The personalised pop-up's panel ----
# Drawn at half size: a cream page under a dark blue band at the top, where its white title is written at
# 0.88 of its height; wide enough for that title at one and a half times the largest font.
PERSONALISED_PANEL = "Pop-up.png"
_size_before_personalised = size_for
_placeholder_before_personalised = placeholder


def size_for(name):  # noqa: F811 - the personalised panel's size first
    return (880, 600) if name == PERSONALISED_PANEL else _size_before_personalised(name)


def placeholder(name):  # noqa: F811 - the personalised panel first
    if name != PERSONALISED_PANEL:
        return _placeholder_before_personalised(name)
    w, h = size_for(name)
    p = plain(w, h, (246, 240, 226, 255))
    p.blit(plain(w, int(0.24 * h), (34, 74, 140, 255)), 0, 0)
    return p
# ---- end of the personalised pop-up's panel ----


# ---- The pool split scorecard's name strip ----
# The scorecard writes the player's name in black over the strip's upper half
# and the split amount in white over its lower half: a light band over a dark one.
def split_strip(w, h):
    p = plain(w, h, (238, 226, 186, 255))
    p.blit(plain(w, h - h // 2, (78, 50, 22, 255)), 0, h // 2)
    return p


_placeholder_before_split_strip = placeholder


def placeholder(name):  # noqa: F811 - the split scorecard's strip first
    if name == "auto_profile_text_bg.png":
        w, h = size_for(name)
        return split_strip(w, h)
    return _placeholder_before_split_strip(name)
# ---- end of the pool split scorecard's name strip ----

# ---- The hand's lit holders ----
# While a card is carried over the hand, the holder of the group it would join
# is drawn in the bright set: lighter than the plain strips of the same colour,
# so that the player sees which group is lit.
HAND_LIT_HOLDER_COLOURS = {
    "TwentyOneEnhancements/green_grouping_new.png": (120, 220, 120, 255),
    "TwentyOneEnhancements/blue_grouping_new.png": (96, 160, 240, 255),
    "TwentyOneEnhancements/red_grouping_new.png": (240, 100, 100, 255),
}
_colour_before_lit_holders = colour_for


def colour_for(name):  # noqa: F811 - the lit holders' colours first
    return HAND_LIT_HOLDER_COLOURS.get(name) or _colour_before_lit_holders(name)
# ---- end of the hand's lit holders ----


# ---- The tap-to-play hint ----
# The hint carries a picture of the card chosen to throw, hung from its top
# centre: the words stand below the card, where the picture leaves them free.
TAP_TO_PLAY = "tap_to_play.png"
_size_before_tap_to_play = size_for
_placeholder_before_tap_to_play = placeholder


def size_for(name):  # noqa: F811 - the hint's size first
    return (CARD_W * 2, CARD_H + 48) if name == TAP_TO_PLAY else _size_before_tap_to_play(name)


def placeholder(name):  # noqa: F811 - the hint first
    if name != TAP_TO_PLAY:
        return _placeholder_before_tap_to_play(name)
    w, h = size_for(name)
    bg = colour_for(name)
    p = plain(w, h, bg)
    write_words(p, "TAP HERE|TO PLAY", bg, (0, CARD_H, w, h - CARD_H))
    return p
# ---- end of the tap-to-play hint ----

# ---- The chat bubbles' pointers ----
# A pointer stands beside its bubble, on the bubble's left (flipped for my own
# lines): a tail from the bubble's edge to a tip at the speaker's side, in the
# bubble's colour, the rest see-through.
CHAT_POINTERS = ("chat_bubble_arrow.png", "other_chat_bubble_arrow.png")
_placeholder_before_chat_pointers = placeholder


def _tail(x, y):
    u, v = (x + 1) / 2, (y + 1) / 2
    return 0 <= u <= 1 and 0.1 - 0.05 * u <= v <= 0.1 + 0.65 * u


def placeholder(name):  # noqa: F811 - the chat pointers first
    if name not in CHAT_POINTERS:
        return _placeholder_before_chat_pointers(name)
    w, h = size_for(name)
    p = Picture(w, h)
    p.shape(w / 2, h / 2, w / 2, _tail, SEAT_COLOURS[name])
    return p
# ---- end of the chat bubbles' pointers ----

# ---- The settings drawer's banner placeholder ----
# It fills the drawer's banner strip (the whole width at the bottom) until the
# server's banners arrive: a strip of that size in the drawer's blue, so it
# reads as the banner's place and is not stretched.
# Within a sheet's width (1024), of the strip's shape.
BANNER_PLACEHOLDERS = {"landscape_a.png": (1000, 108), "portrait_a.png": (720, 184)}
_size_before_banner_placeholder = size_for
_colour_before_banner_placeholder = colour_for


def size_for(name):  # noqa: F811 - the banner placeholders' sizes first
    return BANNER_PLACEHOLDERS.get(name) or _size_before_banner_placeholder(name)


def colour_for(name):  # noqa: F811 - the banner placeholders' colour first
    return (30, 60, 122, 255) if name in BANNER_PLACEHOLDERS else _colour_before_banner_placeholder(name)
# ---- end of the settings drawer's banner placeholder ----

if __name__ == "__main__":
    main()
