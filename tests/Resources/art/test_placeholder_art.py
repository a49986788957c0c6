"""The placeholder art, checked as a player would meet it and as it is shipped.

Every text a picture shows is drawn by the script's Picture.text; recording
those calls shows what each picture says. The words come only from the
script's WORDS table (the cards show their ranks), no picture shows the text
of its own file name, and the files in Resources/art are exactly what the
script makes (same pixels, same sheet frames).
"""

import os
import re
import runpy
import struct
import subprocess
import tempfile
import unittest
import zlib

ROOT = os.environ.get("RUMMY_SOURCE_ROOT",
                      os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(
                          os.path.abspath(__file__))))))
ART = os.path.join(ROOT, "Resources", "art")
SCRIPT = os.path.join(ART, "make_art.py")
# Pieces of file names that no word of a picture holds.
FILE_NAME_PIECES = ("_", ".PNG", ".JPG", ".JPEG")
FILE_NAME_WORDS = {"BTN", "BG", "IMG", "PNG", "JPG", "ICON"}


def shows_file_name(name, text):
    """True when text shows the file name of the picture `name`: its stem as written (a stem that is one
    plain word, as "next", may be the word itself), or a piece only file names hold."""
    stem = os.path.splitext(name.rsplit("/", 1)[-1])[0]
    upper = text.upper()
    plain_word = re.fullmatch(r"[A-Za-z][a-z]*", stem) is not None
    if stem.upper() in upper and not plain_word:
        return True
    if any(piece in upper for piece in FILE_NAME_PIECES):
        return True
    return bool(FILE_NAME_WORDS & set(re.split(r"[^A-Z0-9]+", upper)))


def load_art():
    return runpy.run_path(SCRIPT, run_name="make_art")


def texts_drawn(art, make):
    """The texts drawn while make() runs, in order."""
    drawn = []
    picture = art["Picture"]
    original = picture.text

    def recording(self, s, x, y, scale, c):
        drawn.append(s)
        return original(self, s, x, y, scale, c)
    picture.text = recording
    try:
        make()
    finally:
        picture.text = original
    return drawn


def png_pixels(data):
    """(width, height, RGBA rows) of a PNG of 8-bit RGBA, its filters undone."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), "not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, rows, previous = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, b"".join(rows)


class FileNameCheckTest(unittest.TestCase):
    def test_the_check_tells_file_names_from_words(self):
        cases = [
            ("btn_imagepool.png", "BTN_IMAGEPOOL", True),
            ("QDLogin/BlueContinueBtn.png", "BLUECONTINUEBTN", True),
            ("player_male.png", "PLAYER_MALE", True),
            ("btn_textpool.png", "BTN TEXTPOOL", True),
            ("sort_button.png", "sort_button", True),
            ("play-again.png", "PLAY-AGAIN", True),
            ("next.png", "NEXT", False),
            ("play-again.png", "PLAY AGAIN", False),
            ("btn_textpool.png", "POOL", False),
            ("sort_button.png", "SORT", False),
            ("Card_joker.png", "JOKER", False),
        ]
        for name, text, expected in cases:
            with self.subTest(name=name, text=text):
                self.assertEqual(shows_file_name(name, text), expected)


class PictureWordsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.art = load_art()
        cls.names = cls.art["picture_names"]()
        art = cls.art
        makers = {name: (lambda n=name: art["placeholder"](n)) for name in cls.names}
        makers.update({"Card_joker.png": art["joker"], "Card_background.png": art["card_back"],
                       "cardbg.png": art["card_back"]})
        for suit, red in art["SUITS"]:
            for value in range(1, 14):
                makers["%s_%d.png" % (suit, value)] = (lambda v=value, s=suit, r=red: art["card_face"](v, s, r))
        for i in (1, 30, 59):
            makers["qd_logo_%d.png" % i] = (lambda k=i: art["splash_frame"](k))
        # Every picture's texts, the cards' and some splash frames' among them.
        cls.drawn = {name: texts_drawn(art, make) for name, make in makers.items()}

    def test_every_word_and_icon_names_a_picture(self):
        known = set(self.names)
        for table in ("WORDS", "ICONS", "AVATARS"):
            for name in self.art[table]:
                with self.subTest(table=table, name=name):
                    self.assertIn(name, known)

    def test_pictures_show_their_words_and_nothing_else(self):
        words = self.art["WORDS"]
        cards = self.art["card_pictures"]()
        for name in self.names:
            if name in cards:
                continue
            with self.subTest(name=name):
                # Words too wide for one line are wrapped.
                shown = " ".join(self.drawn[name])
                self.assertEqual(shown, words[name].replace("|", " ") if name in words else "")

    def test_no_picture_shows_its_file_name(self):
        for name, texts in sorted(self.drawn.items()):
            for text in texts:
                with self.subTest(name=name, text=text):
                    self.assertFalse(shows_file_name(name, text))


class TextUnderlayTest(unittest.TestCase):
    """Pictures that screens write on in a fixed colour stand apart from that colour."""

    @staticmethod
    def lightness(colour):
        r, g, b = colour[:3]
        return (0.299 * r + 0.587 * g + 0.114 * b) / 255

    def test_pictures_under_fixed_text_colours_keep_them_readable(self):
        art = load_art()
        # Each picture must be light (under dark text) or dark (under white text).
        cases = [
            # The compulsory update page's black texts, in both orientations.
            ("Download-bg-landscape.jpeg", "light"), ("Download-bg.jpg", "light"),
            # The About page's rows under white texts, the "Version" row among them.
            ("blue.png", "dark"), ("game_update_bg.png", "dark"),
            # The loading box under its dark brown text.
            ("9loading.png", "light"),
            # The web pages' spinner, tinted grey by the page over its blue background.
            ("activityindicator_new.png", "light"),
            # The table settings' sound box with every sound off, under its white labels.
            ("base_disable_all.png", "dark"),
            # The advanced stake view's count icon, beside its white count on the dark panel.
            ("TableSelection/usercounter 2.png", "light"),
        ]
        for name, wanted in cases:
            with self.subTest(name=name):
                light = self.lightness(art["colour_for"](name))
                if wanted == "light":
                    self.assertGreater(light, 0.6)
                else:
                    self.assertLess(light, 0.45)

    def test_the_update_bar_leaves_room_for_the_line_under_it(self):
        art = load_art()
        for name in ("loading-bar.png", "loading-hover2.png"):
            with self.subTest(name=name):
                self.assertLessEqual(art["size_for"](name)[1], 24)


def shipped_pixel(name, fx, fy):
    """The RGBA of the shipped picture `name` at the fractions (fx, fy) of its width and height."""
    with open(os.path.join(ART, name), "rb") as f:
        width, height, rows = png_pixels(f.read())
    i = (int(fy * (height - 1)) * width + int(fx * (width - 1))) * 4
    return tuple(rows[i:i + 4])


def contrast_with_black(rgba):
    """The contrast ratio of black text on the colour (1 to 21; 4.5 reads as body text)."""
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgba[:3])
    return (0.2126 * r + 0.7152 * g + 0.0722 * b + 0.05) / 0.05


class ReadableArtTest(unittest.TestCase):
    def test_backgrounds_under_black_labels_let_them_read(self):
        # The list and result rows and the 21-card summary's header strip, under black texts.
        for name in ("9cellbg.png", "topRow_pointSummary.png"):
            with self.subTest(name=name):
                self.assertGreaterEqual(contrast_with_black(shipped_pixel(name, 0.5, 0.5)), 7.0)

    def test_the_stake_tiles_let_their_dark_blue_texts_read(self):
        # The stake and the player count are drawn in (0, 38, 135) over the tile, whose edge is its border.
        art = load_art()
        for fx, fy in ((0.5, 0.3), (0.5, 0.5), (0.85, 0.15)):
            with self.subTest(at=(fx, fy)):
                under = shipped_pixel("TableSelection/base.png", fx, fy)
                self.assertGreaterEqual(art["contrast"](under, (0, 38, 135)), 4.5)

    def test_every_picture_s_words_read_on_it(self):
        art = load_art()
        for name in art["WORDS"]:
            with self.subTest(name=name):
                under = art["colour_for"](name)
                self.assertGreaterEqual(art["contrast"](art["ink_for"](under), under), 4.5)

    def test_illustrations_are_not_empty_boxes(self):
        # The tutorial offer's tiles: the middle of each picture is its drawing, not the box's face.
        for name in ("htpinttutbtn.png", "htpvideotutbtn.png"):
            with self.subTest(name=name):
                face = shipped_pixel(name, 0.5, 0.15)
                middle = [shipped_pixel(name, 0.5 + dx, 0.5 + dy) for dx in (-0.1, 0, 0.1) for dy in (-0.1, 0, 0.1)]
                self.assertTrue(any(abs(a - b) > 40 for pixel in middle for a, b in zip(pixel, face)))

    def test_the_drawer_s_banner_placeholder_fills_its_strip_unstretched(self):
        # The settings drawer stretches it over its banner strip, the whole width at the bottom
        # (landscape 1280 x 137.5, portrait 720 x 0.143 of 1280): a picture of another shape, or
        # with rounded corners, shows there as a misshapen blob.
        for name, strip in (("landscape_a.png", 1280 / 137.5), ("portrait_a.png", 720 / (0.143 * 1280))):
            with self.subTest(name=name):
                with open(os.path.join(ART, name), "rb") as f:
                    width, height, _ = png_pixels(f.read())
                self.assertAlmostEqual(width / height / strip, 1.0, delta=0.1)
                for corner in ((0, 0), (1, 0), (0, 1), (1, 1)):
                    self.assertEqual(shipped_pixel(name, *corner)[3], 255, corner)


class ShippedArtTest(unittest.TestCase):
    def test_shipped_files_are_what_the_script_makes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(["/usr/bin/python3", "-B", SCRIPT, out], check=True)
            made = sorted(os.path.relpath(os.path.join(d, f), out) for d, _, fs in os.walk(out) for f in fs)
            self.assertGreater(len(made), 500)
            for rel in made:
                with self.subTest(file=rel):
                    shipped_path = os.path.join(ART, rel)
                    self.assertTrue(os.path.exists(shipped_path), "not shipped")
                    with open(os.path.join(out, rel), "rb") as f:
                        fresh = f.read()
                    with open(shipped_path, "rb") as f:
                        shipped = f.read()
                    if fresh[:4] == b"\x89PNG":
                        self.assertEqual(png_pixels(shipped), png_pixels(fresh))
                    else:
                        self.assertEqual(shipped, fresh)


if __name__ == "__main__":
    unittest.main()
