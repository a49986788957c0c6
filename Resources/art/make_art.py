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
    p.text(rank, 6, 6, 2, ink)
    p.shape(12, 30, 6, suit_inside(suit), ink)
    p.shape(CARD_W / 2, CARD_H / 2 + 8, 20, suit_inside(suit), ink)
    p.text(rank, CARD_W - 6 - 12 * len(rank), CARD_H - 20, 2, ink)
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
    p.text("JOKER", 10, 50, 2, (120, 20, 160, 255))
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
    h = hashlib.md5(name.encode()).digest()
    return (60 + h[0] % 160, 60 + h[1] % 160, 60 + h[2] % 160, 255)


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
TABLE_SIZES = {
    "Quan-drelo-Game_Table.png": (760, 380),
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
    "qd_replay_close_btn.png": (48, 48),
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
    w, h = size_for(name)
    c = colour_for(name)
    p = Picture(w, h, c)
    if c[3] == 0:
        return p
    border = 2 if min(w, h) >= 12 else 1
    p.frame(border, tuple(v // 2 for v in c[:3]) + (255,))
    # The name in small, faint letters in the lower left corner: enough to tell the picture,
    # never loud enough to compete with the texts a screen draws over it.
    label = os.path.splitext(name.rsplit("/", 1)[-1])[0]
    if 6 * len(label) <= w - 2 * border - 4 and h >= 7 + 2 * border + 4:
        faint = tuple(v + (255 - v) // 5 if v < 200 else v - 30 for v in c[:3]) + (255,)
        p.text(label, border + 2, h - border - 9, 1, faint)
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
}
# The turn glows are see-through, so the seat under them still reads.
SEAT_COLOURS = {
    "player_background_glow.png": (255, 214, 90, 110),
    "playing_player_glow_bg.png": (255, 214, 90, 110),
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
    p = Picture(160, 160, (0, 0, 0, 0))
    p.shape(80, 80, 70, lambda dx, dy: dx * dx + dy * dy < 1, (20, 120, 60, 255))
    p.shape(80, 80, 70, lambda dx, dy: dx * dx + dy * dy < 0.55, (0, 0, 0, 0))
    p.text(str(i), 80 - 15 * len(str(i)), 62, 5, (255, 255, 255, 255))
    return p


def pack(frames, width=1024):
    """Shelf packing: returns (atlas, {name: (x, y, w, h)})."""
    order = sorted(frames, key=lambda n: (-frames[n].h, n))
    x = y = shelf = 0
    places = {}
    for n in order:
        p = frames[n]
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
    "TableSelection/recommendtag.png": (96, 30), "TableSelection/most-playedTag.png": (96, 30),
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


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else HERE
    cards = {}
    for s, (suit, red) in enumerate(SUITS):
        for v in range(1, 14):
            cards["%s_%d.png" % (suit, v)] = card_face(v, suit, red)
    cards["Card_joker.png"] = joker()
    cards["Card_background.png"] = card_back()
    cards["cardbg.png"] = card_back()
    write_sheet(out_dir, "cards.plist", cards)

    write_sheet(out_dir, "SplashAnimation/AnimateQD.plist",
                {"qd_logo_%d.png" % i: splash_frame(i) for i in range(1, 60)})

    names = [n for n in read_names() if not n.endswith(".plist")]
    names += [n for n in SEAT_SIZES if n not in names]
    names += [n for n in RESULT_SCREEN_SIZES if n not in names]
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
    "card_block.png": (70, 130), "done_button.png": (40, 30),
}
# The scorecard's shadow lies over the player's card: a faint veil, not a block.
TABLE_WIDGETS_COLOURS = {"auto_bg_shadow.png": (0, 0, 0, 50), "auto_bg_verticle_glow.png": (250, 240, 120, 255)}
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
    "TableSelection/valid_text.png": (300, 40), "TableSelection/validtextbase.png": (100, 24),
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
# nine-slice stretched to its text), in the dual holder's purple.
HAND_BUBBLE_SIZES = {"rummy_dual_info_arrow.png": (24, 18), "rummy_dual_info_bg.png": (120, 60)}
HAND_BUBBLE_COLOURS = {"rummy_dual_info_arrow.png": (128, 60, 170, 255), "rummy_dual_info_bg.png": (236, 226, 246, 255)}
_size_before_hand_bubble = size_for
_colour_before_hand_bubble = colour_for


def size_for(name):  # noqa: F811 - the bubble's sizes first
    return HAND_BUBBLE_SIZES.get(name) or _size_before_hand_bubble(name)


def colour_for(name):  # noqa: F811 - the bubble's colours first
    return HAND_BUBBLE_COLOURS.get(name) or _colour_before_hand_bubble(name)
# ---- end of the zivezi information bubble ----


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


# ---- The gift store's title bar ----
# The title bar of the gift store and of many other screens, and the header and body of its purchase
# confirmation, are stretched under the screen's own texts; the picture's name would stay in their
# lower left corner and read as a text of the screen, so these pictures carry no name.
UNNAMED_PICTURES = {"9titleimage.png", "newheader.png", "newpopupbg1.png"}
_placeholder_before_gift_store = placeholder


def placeholder(name):  # noqa: F811 - the unnamed bars first
    if name not in UNNAMED_PICTURES:
        return _placeholder_before_gift_store(name)
    w, h = size_for(name)
    c = colour_for(name)
    p = Picture(w, h, c)
    p.frame(2 if min(w, h) >= 12 else 1, tuple(v // 2 for v in c[:3]) + (255,))
    return p
# ---- end of the gift store's title bar ----


if __name__ == "__main__":
    main()
