#!/usr/bin/python3
"""Makes the lobby button picture packages that the HTTP peer serves from
static/buttons/: one zip per button type, holding the folder
"lobby-<type>/" with btn_bg.png, btn_text.png and btn_image.png (the sizes
of the app's own placeholders), drawn in colours of their own with the
type's words, so a screenshot tells downloaded pictures from built-in ones.

Python 3 standard library and Resources/art/make_art.py. Deterministic:
    /usr/bin/python3 tools/peers/http/make_button_packages.py
"""

import io
import os
import runpy
import types
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "..", "..", "Resources", "art", "make_art.py")

# type -> (background colour, words on the title, words on the image)
PACKAGES = {
    "public": ((24, 96, 168, 255), "POINTS", "13"),
    "TwentyOneCards": ((150, 60, 150, 255), "21 CARDS", "21"),
    "private": ((40, 130, 70, 255), "PRIVATE", "P"),
    "pool": ((170, 90, 30, 255), "POOL", "101"),
}
GOLD = (240, 200, 60, 255)
WHITE = (255, 255, 255, 255)


def load_art():
    """The placeholder art script's functions, without running its main."""
    return types.SimpleNamespace(**runpy.run_path(ART, run_name="make_art"))


def centred_text(picture, words, scale, colour):
    width = len(words) * 6 * scale - scale
    picture.text(words, (picture.w - width) // 2, (picture.h - 7 * scale) // 2, scale, colour)


def pictures(art, colour, title, mark):
    background = art.Picture(200, 280, colour)
    background.frame(6, GOLD)
    text = art.Picture(200, 56, (20, 20, 20, 230))
    text.frame(3, GOLD)
    centred_text(text, title, 4, WHITE)
    image = art.Picture(150, 150, (0, 0, 0, 0))
    image.shape(75, 75, 70, lambda dx, dy: dx * dx + dy * dy <= 1.0, GOLD)
    centred_text(image, mark, 12, colour)
    return {"btn_bg.png": background.png(), "btn_text.png": text.png(), "btn_image.png": image.png()}


def package(files, folder):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in ("btn_bg.png", "btn_text.png", "btn_image.png"):
            entry = zipfile.ZipInfo(folder + "/" + name, date_time=(2026, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, files[name])
    return out.getvalue()


def main():
    art = load_art()
    target = os.path.join(HERE, "static", "buttons")
    os.makedirs(target, exist_ok=True)
    for kind, (colour, title, mark) in PACKAGES.items():
        with open(os.path.join(target, kind + ".zip"), "wb") as out:
            out.write(package(pictures(art, colour, title, mark), "lobby-" + kind))


if __name__ == "__main__":
    main()
