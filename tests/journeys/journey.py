"""What every journey shares: a virtual display, the local peers, the built
app started as a user starts it, real X input, and what the window shows.

A journey is a script `journey_<name>.py` whose `run(j)` plays the app
through a `Journey` (see README.md). Everything a journey starts is ended on
any exit: a failed check, an exception, SIGTERM from ctest or SIGINT.

Positions are given in the 960x640 design picture, top-left origin, as a
screenshot of the window at its opening size shows them; the window shows
the picture scaled with its aspect kept, so they are mapped through the
window's geometry (xdotool getwindowgeometry) before the pointer moves.
"""

import sys
sys.dont_write_bytecode = True

import json  # noqa: E402
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import traceback

from PIL import Image, ImageOps
from Xlib import X, display as xdisplay, protocol

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE, "tools", "rummy"))
import local_deployment  # noqa: E402

DESIGN_W, DESIGN_H = 960, 640
SCREEN = "1280x800x24"
NUMBER = "9000000001"         # the account player
SECOND_NUMBER = "9000000002"  # the account rani
CODE = "424242"


class JourneyFailed(Exception):
    pass


class Journey:
    """One run: its display, its peers, its app, its screenshots."""

    def __init__(self, name, app, shots_root):
        self.name = name
        self.app_path = os.path.abspath(app)
        self.shots = os.path.join(shots_root, name)
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)
        self.tmp = tempfile.mkdtemp(prefix="rummy-journey-%s-" % name)
        self.data = os.path.join(self.tmp, "data")  # the app's writable folder, kept across restarts
        self.peers = None
        self.peers_dir = None
        self.app = None
        self.app_out = None
        self.window = None
        self.geometry = None
        self.xvfb = None
        self.x = None
        self.env = None
        self.shot_count = 0
        self.failures = []
        self.started = time.monotonic()

    # ---- the display -------------------------------------------------------

    def start_display(self):
        """Xvfb on a free display number (it picks one and tells us)."""
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.tmp, "xvfb.log"), "wb"), start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            raise JourneyFailed("Xvfb did not start (see %s/xvfb.log)" % self.tmp)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip())
        self.x = xdisplay.Display(self.env["DISPLAY"])

    # ---- the peers ---------------------------------------------------------

    def start_peers(self, scenario=local_deployment.SESSION_SCENARIO, accounts=local_deployment.SESSION_ACCOUNTS,
                    web_scenario=local_deployment.SESSION_WEB_SCENARIO):
        self.peers_dir = os.path.join(self.tmp, "peers")
        self.peers = local_deployment.start(self.peers_dir, scenario, web_scenario, accounts)
        return self.peers

    def service_lines(self):
        """The game service's log, one dict per line."""
        lines = []
        with open(self.peers["service_log"]) as f:
            for line in f:
                if line.strip():
                    lines.append(json.loads(line))
        return lines

    def received(self, ns):
        """The requests in `ns` the game service received, in order."""
        return [line for line in self.service_lines()
                if line.get("dir") == "in" and line.get("kind") == "iq" and line.get("ns") == ns
                and line.get("type") in ("get", "set")]

    def web_records(self, path):
        records = []
        if os.path.exists(self.peers["web_records"]):
            with open(self.peers["web_records"]) as f:
                records = [json.loads(line) for line in f if line.strip()]
        return [r for r in records if r.get("path") == path]

    def wait_received(self, ns, count=1, timeout=15):
        found = self.wait(lambda: len(self.received(ns)) >= count, timeout)
        if not found:
            raise JourneyFailed("the game service got %d %s request(s), wanted %d; it got: %s"
                                % (len(self.received(ns)), ns, count, self.received_summary()))
        return self.received(ns)

    def received_summary(self):
        return " ".join(line["ns"] for line in self.service_lines()
                        if line.get("dir") == "in" and line.get("kind") == "iq" and line.get("ns"))

    # ---- the app -----------------------------------------------------------

    def start_app(self, online=True):
        """The built app with only a user's options: as play-local passes
        them when `online`, none otherwise; its stores in this run's data folder."""
        args = [self.app_path]
        if online:
            args += local_deployment.app_arguments(self.peers)
        env = dict(self.env, XDG_DATA_HOME=self.data)
        self.app_out = open(os.path.join(self.tmp, "app-%d.out" % time.time_ns()), "wb")
        self.app = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=self.app_out,
                                    stderr=subprocess.STDOUT, start_new_session=True, cwd=self.tmp)
        if not self.wait(self._find_window, 15, 0.1):
            raise JourneyFailed("the app opened no window")
        return self.app

    def _find_window(self):
        if self.app.poll() is not None:
            raise JourneyFailed("the app ended with %s before showing a window" % self.app.returncode)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ids = found.stdout.split()
        if not ids:
            return False
        self.window = int(ids[0])
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(self.window)], env=self.env,
                               stdout=subprocess.PIPE, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        self.geometry = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        return True

    def close_window(self):
        """What a window manager sends when the player closes the window."""
        window = self.x.create_resource_object("window", self.window)
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.flush()

    def wait_app_exit(self, timeout=15):
        if not self.wait(lambda: self.app.poll() is not None, timeout):
            raise JourneyFailed("the app did not end after its window was closed")
        return self.app.returncode

    def stop_app(self):
        if self.app is not None and self.app.poll() is None:
            os.killpg(self.app.pid, signal.SIGTERM)
            try:
                self.app.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.app.pid, signal.SIGKILL)
                self.app.wait(5)
        self.app = None

    # ---- input -------------------------------------------------------------

    def to_screen(self, x, y):
        """A point of the design picture as a point of the X screen."""
        wx, wy, ww, wh = self.geometry
        scale = min(ww / DESIGN_W, wh / DESIGN_H)
        left = wx + (ww - DESIGN_W * scale) / 2
        top = wy + (wh - DESIGN_H * scale) / 2
        return int(round(left + x * scale)), int(round(top + y * scale))

    def _xdo(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def move(self, sx, sy):
        """The pointer to a point of the X screen. xdotool's --sync waits for
        the pointer to move, which it never does when already there (that
        wait ran for seconds): a pointer in place is left alone."""
        here = self.x.screen().root.query_pointer()
        if (here.root_x, here.root_y) != (sx, sy):
            self._xdo("mousemove", "--sync", sx, sy)

    def click(self, x, y, settle=0.25):
        sx, sy = self.to_screen(x, y)
        self.move(sx, sy)
        self._xdo("mousedown", 1)
        time.sleep(0.08)
        self._xdo("mouseup", 1)
        time.sleep(settle)

    def drag(self, start, end, steps=12, settle=0.6):
        sx, sy = self.to_screen(*start)
        ex, ey = self.to_screen(*end)
        self.move(sx, sy)
        self._xdo("mousedown", 1)
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self._xdo("mousemove", int(sx + (ex - sx) * i / steps), int(sy + (ey - sy) * i / steps))
            time.sleep(0.03)
        time.sleep(0.1)
        self._xdo("mouseup", 1)
        time.sleep(settle)

    def type(self, text):
        self._xdo("windowfocus", "--sync", self.window)
        self._xdo("type", "--delay", 30, text)
        time.sleep(0.15)

    def key(self, name, times=1):
        self._xdo("windowfocus", "--sync", self.window)
        self._xdo("key", "--delay", 30, *([name] * times))
        time.sleep(0.15)

    # ---- what the window shows ---------------------------------------------

    def grab(self):
        """The window's picture, scaled back to the 960x640 design."""
        wx, wy, ww, wh = self.geometry
        raw = self.x.screen().root.get_image(wx, wy, ww, wh, X.ZPixmap, 0xFFFFFFFF)
        image = Image.frombytes("RGB", (ww, wh), raw.data, "raw", "BGRX")
        scale = min(ww / DESIGN_W, wh / DESIGN_H)
        left, top = (ww - DESIGN_W * scale) / 2, (wh - DESIGN_H * scale) / 2
        image = image.crop((int(left), int(top), int(left + DESIGN_W * scale), int(top + DESIGN_H * scale)))
        return image if image.size == (DESIGN_W, DESIGN_H) else image.resize((DESIGN_W, DESIGN_H))

    def shot(self, label):
        """Saves what the window shows as NN_label.png and returns the picture."""
        image = self.grab()
        self.shot_count += 1
        image.save(os.path.join(self.shots, "%02d_%s.png" % (self.shot_count, label)))
        self.log("shot %02d_%s" % (self.shot_count, label))
        return image

    @staticmethod
    def read(image, box=None):
        """The words shown (OCR by tesseract), lower-cased, on one line."""
        if box:
            image = image.crop(box)
        big = ImageOps.grayscale(image).resize((image.width * 2, image.height * 2))
        if sum(big.getdata()) < 110 * big.width * big.height:
            big = ImageOps.invert(big)  # light text on a dark plate reads better dark on light
        out = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "11"], input=_png(big),
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
        return " ".join(out.decode("utf-8", "replace").lower().split())

    @staticmethod
    def read_light(image, box=None):
        """Light (white) words on coloured plates: the light pixels drawn
        black on white, read as one block; lower-cased, on one line."""
        if box:
            image = image.crop(box)
        big = image.convert("RGB").resize((image.width * 3, image.height * 3))
        ink = big.point(lambda v: 0 if v > 200 else 255).convert("L", (1 / 3, 1 / 3, 1 / 3, 0))
        ink = ink.point(lambda v: 0 if v < 20 else 255)
        out = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "6"], input=_png(ink),
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
        return " ".join(out.decode("utf-8", "replace").lower().split())

    def seen(self, box=None):
        return self.read(self.grab(), box)

    def wait_text(self, words, timeout=15, box=None, label=None):
        """Waits until every one of `words` is shown; returns what was read."""
        words = [words] if isinstance(words, str) else words
        text = ""
        deadline = time.monotonic() + timeout
        while True:
            image = self.grab()
            text = self.read(image, box)
            if not all(w.lower() in text for w in words):
                # Light words on a screen of coloured plates read better on their own.
                text += " " + self.read_light(image, box)
            if all(w.lower() in text for w in words):
                took = timeout - (deadline - time.monotonic())
                if took > 2:
                    self.log("%r shown after %.1f s" % (words[0], took))
                if label:
                    self.shot(label)
                return text
            if time.monotonic() > deadline:
                self.shot("failed_waiting_for_" + re.sub(r"\W+", "_", words[0].lower())[:30])
                raise JourneyFailed("never shown: %r; the window showed: %r" % (words, text))
            time.sleep(0.15)

    def wait_still(self, box, timeout=5, every=0.3):
        """Waits until `box` shows the same in two grabs in a row (what was
        moving there has landed); True when it did within `timeout`."""
        last = [None]
        def still():
            now = self.grab().crop(box).tobytes()
            same, last[0] = now == last[0], now
            return same
        return self.wait(still, timeout, every)

    def colour(self, x, y, image=None):
        return (image or self.grab()).getpixel((x, y))

    @staticmethod
    def near(colour, wanted, tolerance=40):
        return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))

    def wait(self, predicate, timeout=15, every=0.25):
        start = time.monotonic()
        deadline = start + timeout
        while True:
            if predicate():
                result = True
                break
            if time.monotonic() > deadline:
                result = False
                break
            time.sleep(every)
        if time.monotonic() - start > 2:
            import inspect
            caller = inspect.stack()[1]
            self.log("waited %.1f s (%s) at %s:%d" % (time.monotonic() - start, result,
                     os.path.basename(caller.filename), caller.lineno))
        return result

    def expect(self, condition, message):
        """A check whose failure fails the journey at its end, not at once:
        for a step the rest of the journey does not build on."""
        if not condition:
            self.shot("failed")
            self.failures.append(message)
            self.log("FAILED (going on): " + message)
        return condition

    def check(self, condition, message):
        if not condition:
            self.shot("failed")
            raise JourneyFailed(message)

    def log(self, text):
        print("[%5.1fs] %s" % (time.monotonic() - self.started, text), flush=True)

    # ---- the end -----------------------------------------------------------

    def close(self):
        self.stop_app()
        if self.app_out:
            self.app_out.close()
        if self.peers_dir:
            local_deployment.stop(self.peers_dir)
        if self.x is not None:
            try:
                self.x.close()
            except Exception:  # the display may already be gone
                pass
        if self.xvfb is not None and self.xvfb.poll() is None:
            os.killpg(self.xvfb.pid, signal.SIGTERM)
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.xvfb.pid, signal.SIGKILL)
        if os.environ.get("RUMMY_JOURNEY_KEEP"):
            print("kept %s" % self.tmp)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)

    def app_output(self):
        if not self.app_out:
            return ""
        with open(self.app_out.name, "rb") as f:
            return f.read().decode("utf-8", "replace")[-3000:]


def _png(image):
    import io
    buffer = io.BytesIO()
    image.save(buffer, format="PNG")
    return buffer.getvalue()


def _stop_on_signal(signum, _frame):
    raise SystemExit(128 + signum)


def main(name, run):
    """Runs one journey: `journey_x.py --app BUILD/tools/rummy/rummy --shots DIR`."""
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--shots", required=True, help="the build's screenshots/journeys folder")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, _stop_on_signal)
    journey = Journey(name, args.app, args.shots)
    status = 0
    try:
        journey.start_display()
        run(journey)
        if journey.failures:
            raise JourneyFailed("; ".join(journey.failures))
        journey.log("passed; screenshots in %s" % journey.shots)
    except (JourneyFailed, SystemExit, KeyboardInterrupt, Exception) as error:
        status = 1
        if isinstance(error, JourneyFailed):
            print("JOURNEY FAILED: %s" % error, flush=True)
        else:
            traceback.print_exc()
        print("--- the app's output (end) ---\n%s" % journey.app_output(), flush=True)
        print("screenshots in %s" % journey.shots, flush=True)
    finally:
        journey.close()
    return status


# ---- steps several journeys share ------------------------------------------

LOGIN_FIELD, LOGIN_CONTINUE = (720, 150), (720, 271)
CODE_BOX, CODE_SUBMIT = (720, 190), (720, 361)
OFFER_CLOSE = (911, 34)
LOBBY_POINTS = (134, 290)
DIALOG_RIGHT = (616, 488)   # the right (positive) button of a two-button dialog


def log_in_by_number(j, number=NUMBER, code=CODE, shots=True):
    """The login screen's number and CONTINUE, the code panel's code and
    SUBMIT, as a player types them; returns once the lobby shows (the
    server's tutorial offer closed)."""
    j.wait_text("by continuing you accept", 20, label="login" if shots else None)
    j.click(*LOGIN_FIELD)
    # The field keeps the last number typed on this device: cleared first.
    j.key("BackSpace", len(j.seen((520, 120, 920, 185)).replace(" ", "")) + 2)
    j.type(number)
    j.wait_text(number, 5, box=(520, 120, 920, 185), label="number_typed" if shots else None)
    j.click(*LOGIN_CONTINUE)
    j.wait_text(["otp has been sent to", number], 15, box=(520, 125, 920, 160),
                label="code_panel" if shots else None)
    j.click(*CODE_BOX)
    j.type(code)
    j.click(*CODE_SUBMIT, settle=0.5)
    close_tutorial_offer(j)


def close_tutorial_offer(j, timeout=15):
    """The server offers the tutorial a second after its configuration: closed with its cross."""
    j.wait_text("how to play", timeout, label="tutorial_offer")
    j.click(*OFFER_CLOSE, settle=0.5)
    j.check(j.wait(lambda: "how to play" not in j.seen((0, 0, 960, 80)), 5), "the tutorial offer stayed")


# ---- the points table ------------------------------------------------------

CHOOSER_FIRST_STAKE = (134, 290)   # the first stake's Play Now
CHOOSER_RULES, RULES_CLOSE = (92, 602), (731, 50)
DECK, FACE_UP, DECLARE_DECK = (480, 275), (652, 275), (307, 275)
HAND_BOX = (0, 528, 960, 640)
HAND_Y = 585


def join_points_table(j, shots=True, rules=False):
    """The lobby's 13-card points button (with `rules`, the chooser's Game
    Rules opened and closed), the first stake, Confirm; returns once the hand
    is dealt at the table."""
    j.click(*LOBBY_POINTS, settle=0.5)
    j.wait_text(["13 card rummy", "game rules"], 8, label="stakes" if shots else None)
    if rules:
        j.click(*CHOOSER_RULES, settle=0.5)
        j.wait_text(["game rules", "make at least two sequences", "card values"], 8, label="game_rules")
        j.click(*RULES_CLOSE, settle=0.5)
        j.check(j.wait(lambda: "make at least two sequences" not in j.seen(), 5), "the Game Rules stayed open")
    j.click(*CHOOSER_FIRST_STAKE, settle=0.5)
    j.wait_text(["join table", "play points rummy at 0.25 per point"], 10, label="join_asked" if shots else None)
    j.click(*DIALOG_RIGHT, settle=0.5)
    sent = j.wait_received("rummy:iq:jointable")
    j.check("<level>1</level>" in sent[-1]["xml"], "the join named no first level: %s" % sent[-1]["xml"])
    wait_hand(j, 13)
    if shots:
        j.shot("table_dealt")


def hand_lefts(image, y=532):
    """The left edges of the hand's cards: where a white card face starts
    along the row under the cards' top edge (pieces narrower than 10 px are
    the white left beside a wild card's ring, not a card)."""
    lefts, start = [], None
    for x in range(961):
        white = x < 960 and all(c > 235 for c in image.getpixel((x, y)))
        if white and start is None:
            start = x
        elif not white and start is not None:
            if x - start >= 10:
                lefts.append(start)
            start = None
    return lefts


def hand_cards(image, y=532):
    return len(hand_lefts(image, y))


def hand_faces(image):
    """Each card's rank and suit corner as bytes, sorted: the same hand in
    any order gives the same list."""
    return sorted(image.crop((left + 2, 535, left + 20, 566)).convert("RGB").tobytes()
                  for left in hand_lefts(image))


def wait_hand(j, cards, timeout=15):
    def dealt():
        return hand_cards(j.grab()) == cards
    j.check(j.wait(dealt, timeout), "the hand does not show %d cards (it shows %d)" % (cards, hand_cards(j.grab())))


def same_picture(a, b, box, tolerance=6):
    """True when the two pictures show the same in `box` (mean difference per channel)."""
    from PIL import ImageChops, ImageStat
    diff = ImageChops.difference(a.crop(box).convert("RGB"), b.crop(box).convert("RGB"))
    return max(ImageStat.Stat(diff).mean) <= tolerance


# ---- the server away -------------------------------------------------------

LOST_WORDS = ("logged out", "connecting", "reconnecting", "waiting for network")


def restart_server(j, down_s):
    """Stops the XMPP server and the game service gracefully and starts them
    again `down_s` seconds later, in the background; returns the process."""
    return subprocess.Popen(
        [local_deployment.PYTHON, os.path.join(local_deployment.PEERS, "xmpp_server.py"), "restart",
         "--dir", j.peers["xmpp_dir"], "--down", str(down_s)],
        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def see_lost_connection(j, restart, label):
    """While the server is away the app says so in its box; returns once the server is back."""
    said = ""
    def told():
        nonlocal said
        said = j.seen((360, 200, 600, 440))
        return any(word in said for word in LOST_WORDS)
    j.check(j.wait(told, 15, 0.5), "no message for the lost connection: %r" % said)
    j.shot(label)
    j.log("while the server is away the app shows: %r" % said)
    out, _ = restart.communicate(timeout=60)
    j.check(restart.returncode == 0, "the server did not come back: %s" % out.decode(errors="replace"))


def pick_from_deck(j):
    """The deck's top card dragged into the middle of the hand, once more
    when the first drag came while the table was still busy."""
    picks = len(j.received("rummy:iq:cardpick"))
    for attempt in range(5):
        j.drag(DECK, (480, HAND_Y), settle=0.2)
        if j.wait(lambda: len(j.received("rummy:iq:cardpick")) > picks, 2.5, 0.1):
            break
        j.log("the deck card did not follow the pointer (not my turn yet?); again")
    j.wait_received("rummy:iq:cardpick", picks + 1)
    wait_hand(j, 14)
