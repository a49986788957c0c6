#!/usr/bin/python3
"""Smoke test of tools/peers/http_server.py against its example scenario.

One server (fresh temporary state folder, ports chosen by the system) serves
every test of HttpServerTest; each test starts from cleared records. The
start and stop tests run servers of their own.
"""

import base64
import gzip
import http.client
import json
import os
import signal
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

SOURCE_ROOT = os.environ.get("RUMMY_SOURCE_ROOT") or os.path.abspath(
    os.path.join(os.path.dirname(__file__), "..", "..", ".."))
PEERS = os.path.join(SOURCE_ROOT, "tools", "peers")
SERVER = os.path.join(PEERS, "http_server.py")
SCENARIO = os.path.join(PEERS, "http", "scenarios", "example.json")
STATIC = os.path.join(PEERS, "http", "static")
PYTHON = "/usr/bin/python3"
WAIT = 10.0  # generous limit for anything awaited on a real process

SERVER_PROC = None
INFO = None
STATE = None


def start_server(*extra, state_dir=None):
    """Starts a server; returns (process, info) once it listens."""
    args = [PYTHON, SERVER] + list(extra)
    if state_dir:
        args += ["--state-dir", state_dir]
    proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = proc.stdout.readline()
    if not line:
        proc.wait(WAIT)
        raise RuntimeError("server did not start: %s" % proc.stderr.read())
    return proc, json.loads(line)


def stop_server(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        return proc.wait(WAIT)
    finally:
        proc.stdout.close()
        proc.stderr.close()


def setUpModule():
    global SERVER_PROC, INFO, STATE
    STATE = tempfile.TemporaryDirectory(prefix="http-peer-test-")
    SERVER_PROC, INFO = start_server("--scenario", SCENARIO, state_dir=STATE.name)


def tearDownModule():
    code = stop_server(SERVER_PROC)
    STATE.cleanup()
    if code != 0:
        raise RuntimeError("server exited with %r on SIGTERM" % code)


def verified_context():
    return ssl.create_default_context(cafile=INFO["ca_file"])


def request(method, path, body=None, headers=None, port_key="http_port", context=None):
    """One raw request (no redirects followed); returns (response, body)."""
    if port_key == "http_port":
        conn = http.client.HTTPConnection("127.0.0.1", INFO[port_key], timeout=WAIT)
    else:
        conn = http.client.HTTPSConnection("127.0.0.1", INFO[port_key], timeout=WAIT,
                                           context=context or verified_context())
    try:
        conn.request(method, path, body=body, headers=headers or {})
        response = conn.getresponse()
        return response, response.read()
    finally:
        conn.close()


def control(method, path):
    response, body = request(method, path)
    assert response.status == 200, (path, response.status)
    return json.loads(body)


def records(path=None):
    return control("GET", "/__records" + ("?path=" + path if path else ""))


class HttpServerTest(unittest.TestCase):

    def setUp(self):
        control("POST", "/__reset")

    def test_info_file_matches_stdout_and_names_existing_files(self):
        with open(os.path.join(STATE.name, "info.json")) as f:
            self.assertEqual(json.load(f), INFO)
        self.assertTrue(os.path.isfile(INFO["ca_file"]))
        self.assertTrue(os.path.isfile(INFO["records_file"]))
        self.assertEqual(len({INFO["http_port"], INFO["https_port"], INFO["wrong_host_port"]}), 3)

    def test_static_files_are_served_byte_for_byte(self):
        for name, kind in (("hello.txt", "text/plain; charset=utf-8"),
                           ("pictures/red-2x2.png", "image/png")):
            with self.subTest(name=name):
                response, body = request("GET", "/" + name)
                with open(os.path.join(STATIC, name), "rb") as f:
                    self.assertEqual(body, f.read())
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Type"), kind)
        self.assertEqual([r["route"] for r in records()], ["static", "static"])

    def test_unknown_and_escaping_paths_give_404(self):
        for method, path in (("GET", "/no/such/file"), ("POST", "/hello.txt"),
                             ("GET", "/pictures"), ("GET", "/../http_server.py"),
                             ("GET", "/%2e%2e/%2e%2e/http_server.py"),
                             ("GET", "/pictures/../../../http_server.py"),
                             ("GET", "/upload")):
            with self.subTest(method=method, path=path):
                response, _ = request(method, path)
                self.assertEqual(response.status, 404)

    def test_scripted_routes(self):
        self_url = INFO["http_url"]
        cases = (
            ("/text", 200, b"plain text reply\n", {"Cache-Control": "max-age=60"}),
            ("/json", 200, ('{"status": "ok", "self": "%s"}' % self_url).encode(),
             {"Content-Type": "application/json"}),
            ("/missing", 404, b"no such thing\n", {}),
            ("/server-error", 500, b"failed\n", {}),
            ("/api/v1/login?user=a", 200, b'{"api": true}', {}),
        )
        for path, status, body, headers in cases:
            with self.subTest(path=path):
                response, got = request("GET", path)
                self.assertEqual((response.status, got), (status, body))
                for name, value in headers.items():
                    self.assertEqual(response.getheader(name), value)
        login = records("/api/v1/login")[0]
        self.assertEqual((login["query"], login["query_fields"]), ("user=a", [["user", "a"]]))

    def test_redirects_are_followed_to_the_target(self):
        with urllib.request.urlopen(INFO["http_url"] + "/found", timeout=WAIT) as r:
            self.assertEqual((r.read(), r.geturl()), (b"plain text reply\n",
                                                      INFO["http_url"] + "/text"))
        with urllib.request.urlopen(INFO["http_url"] + "/to-https", timeout=WAIT,
                                    context=verified_context()) as r:
            self.assertEqual(r.geturl(), INFO["https_url"] + "/text")
        self.assertEqual([(r["path"], r["status"], r["scheme"]) for r in records()],
                         [("/found", 302, "http"), ("/moved", 301, "http"),
                          ("/text", 200, "http"), ("/to-https", 302, "http"),
                          ("/text", 200, "https")])

    def test_redirect_loop_points_at_itself(self):
        response, _ = request("GET", "/loop")
        self.assertEqual((response.status, response.getheader("Location")), (302, "/loop"))
        with self.assertRaises(urllib.error.HTTPError):
            urllib.request.urlopen(INFO["http_url"] + "/loop", timeout=WAIT)

    def test_slow_replies_arrive_complete_after_their_delays(self):
        for path, body, least in (("/slow-headers", b"late\n", 0.4),
                                  ("/slow-body", b"0123456789abcdefghij", 0.3)):
            with self.subTest(path=path):
                started = time.monotonic()
                response, got = request("GET", path)
                self.assertGreaterEqual(time.monotonic() - started, least)
                self.assertEqual((response.status, got), (200, body))

    def test_chunked_and_generated_bodies(self):
        response, body = request("GET", "/chunked")
        self.assertEqual(response.getheader("Transfer-Encoding"), "chunked")
        self.assertEqual(body, b"chunked reply body")
        response, body = request("GET", "/large")
        self.assertEqual(response.getheader("Content-Length"), "1048576")
        self.assertEqual(body, (b"0123456789" * 104858)[:1048576])

    def test_connection_closed_mid_body(self):
        conn = http.client.HTTPConnection("127.0.0.1", INFO["http_port"], timeout=WAIT)
        conn.request("GET", "/cut")
        response = conn.getresponse()
        self.assertEqual(response.getheader("Content-Length"), "10000")
        with self.assertRaises(http.client.IncompleteRead) as caught:
            response.read()
        self.assertEqual(len(caught.exception.partial), 1000)
        conn.close()

    def test_gzip_cut_and_repeated_header_lines(self):
        whole = gzip.compress(b"a compressed reply cut short\n", mtime=0)
        response, body = request("GET", "/gzip-cut")
        self.assertEqual(response.getheader("Content-Encoding"), "gzip")
        self.assertEqual(response.getheader("Content-Length"), str(len(whole) - 12))
        self.assertEqual(body, whole[:-12])
        response, body = request("GET", "/two-lengths")
        self.assertEqual(response.msg.get_all("Content-Length"), ["5", "7"])

    def test_urlencoded_upload_is_recorded_with_its_fields(self):
        cases = (
            (b"Data1=%7B%22a%22%3A1%7D&Data2=x+y&",
             [("Data1", '{"a":1}'), ("Data2", "x y")]),
            (b'Data={"rows":[1,2]}&', [("Data", '{"rows":[1,2]}')]),
            (b"Data=%E2%82%B9+10&", [("Data", "\u20b9 10")]),
            (b"", []),
        )
        for body, fields in cases:
            with self.subTest(body=body):
                control("POST", "/__reset")
                response, got = request("POST", "/upload", body, {
                    "Content-Type": "application/x-www-form-urlencoded"})
                self.assertEqual((response.status, got), (200, b"received\n"))
                record = records("/upload")[0]
                self.assertEqual(base64.b64decode(record["body_base64"]), body)
                self.assertEqual(record["body"], body.decode())
                self.assertEqual([(f["name"], f["value"]) for f in record["form_fields"]],
                                 fields)
                self.assertEqual(record["form"], dict(fields))

    def test_multipart_upload_keeps_binary_parts_exact(self):
        blob = b"\x00\xff\r\n--not-the-boundary\r\n\x89PNG"
        body = (b"--XyZ\r\nContent-Disposition: form-data; name=\"Data1\"\r\n\r\nfirst\r\n"
                b"--XyZ\r\nContent-Disposition: form-data; name=\"picture\"; "
                b"filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n" + blob +
                b"\r\n--XyZ--\r\n")
        request("POST", "/upload", body, {"Content-Type": "multipart/form-data; boundary=XyZ"})
        record = records("/upload")[0]
        self.assertEqual(base64.b64decode(record["body_base64"]), body)
        self.assertIsNone(record["body"])  # not UTF-8; body_base64 carries it
        first, picture = record["form_fields"]
        self.assertEqual((first["name"], first["value"], first["filename"]),
                         ("Data1", "first", None))
        self.assertEqual((picture["name"], picture["filename"], picture["content_type"],
                          picture["size"]), ("picture", "a.png", "image/png", len(blob)))

    def test_https_is_verified_against_the_test_authority(self):
        response, body = request("GET", "/text", port_key="https_port")
        self.assertEqual((response.status, body), (200, b"plain text reply\n"))
        with urllib.request.urlopen("https://localhost:%d/text" % INFO["https_port"],
                                    timeout=WAIT, context=verified_context()) as r:
            self.assertEqual(r.read(), b"plain text reply\n")
        self.assertEqual(records("/text")[0]["scheme"], "https")

    def test_tls_without_the_authority_or_for_the_wrong_host_is_refused(self):
        for port_key, context, reason in (
                ("wrong_host_port", None, "mismatch"),
                ("https_port", ssl.create_default_context(), "unable to get local issuer")):
            with self.subTest(port=port_key):
                with self.assertRaises(ssl.SSLCertVerificationError) as caught:
                    request("GET", "/text", port_key=port_key, context=context)
                self.assertIn(reason, str(caught.exception))
        self.assertEqual(records(), [])

    def test_counts_and_reset(self):
        for _ in range(2):
            request("GET", "/text")
        request("GET", "/hello.txt")
        self.assertEqual(control("GET", "/__counts"), {"/text": 2, "/hello.txt": 1})
        self.assertEqual(control("GET", "/__counts?path=/json"), {"path": "/json", "count": 0})
        with open(INFO["records_file"]) as f:
            self.assertEqual([json.loads(line) for line in f], records())
        control("POST", "/__reset")
        self.assertEqual((records(), control("GET", "/__counts")), ([], {}))
        self.assertEqual(os.path.getsize(INFO["records_file"]), 0)
        self.assertEqual(request("GET", "/__reset")[0].status, 405)


class ServerLifecycleTest(unittest.TestCase):

    def test_bad_scenarios_are_refused_with_a_reason(self):
        cases = (
            ({"routes": [{"path": "/a", "bodyy": "x"}]}, "unknown key 'bodyy'"),
            ({"routes": [{"path": "/a", "body_file": "../../http_server.py"}]}, "body_file"),
            ({"routes": [{"path": "/__records"}]}, "path must start"),
            ({"routes": [{"path": "/a", "status": "200"}]}, "wrong type"),
            ({"routes": [{"path": "/a", "body": "x", "generate": {"size": 1}}]}, "only one"),
            ({"routes": [{"path": "/a", "body": "x", "gzip_cut": 3}]}, "goes with gzip"),
            ({"routes": [{"path": "/a", "header_lines": [["X-A"]]}]}, "header_lines"),
        )
        with tempfile.TemporaryDirectory() as folder:
            for scenario, reason in cases:
                with self.subTest(reason=reason):
                    path = os.path.join(folder, "scenario.json")
                    with open(path, "w") as f:
                        json.dump(dict(scenario, static_dir=STATIC), f)
                    done = subprocess.run([PYTHON, SERVER, "--scenario", path],
                                          capture_output=True, text=True, timeout=WAIT)
                    self.assertEqual(done.returncode, 2)
                    self.assertIn(reason, done.stderr)

    def test_sigterm_stops_and_removes_its_own_state(self):
        proc, info = start_server()
        self.assertEqual(stop_server(proc), 0)
        self.assertFalse(os.path.exists(info["state_dir"]))

    def test_stops_when_its_parent_dies(self):
        with tempfile.TemporaryDirectory() as folder:
            info_path = os.path.join(folder, "info.json")
            # The shell starts the server, waits until it listens, and exits.
            subprocess.run(["/bin/sh", "-c",
                            '"$0" "$1" --state-dir "$2" >/dev/null 2>&1 & '
                            'while [ ! -s "$2/info.json" ]; do sleep 0.05; done',
                            PYTHON, SERVER, folder], timeout=WAIT, check=True)
            with open(info_path) as f:
                pid = json.load(f)["pid"]
            deadline = time.monotonic() + WAIT
            while process_alive(pid) and time.monotonic() < deadline:
                time.sleep(0.05)
            alive = process_alive(pid)
            if alive:
                os.kill(pid, signal.SIGKILL)
            self.assertFalse(alive)


def process_alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


class LoginScenarioTest(unittest.TestCase):
    """The login web API scenario: routes chosen by the posted form fields."""

    def test_replies_follow_the_form_fields(self):
        scenario = os.path.join(PEERS, "http", "scenarios", "login.json")
        with tempfile.TemporaryDirectory(prefix="http-peer-login-") as folder:
            proc, info = start_server("--scenario", scenario, state_dir=folder)
            try:
                cases = (
                    ("gettoken=1&deviceid=d&encryptedkey=ab", 200, "ok sess-login-e2e"),
                    ("mobilenumber=9876543210&sessionid=sess-login-e2e", 200, "otp 30 OTP sent to 9876543210"),
                    ("mobilenumber=9876543210&shortcode=123456&sessionid=sess-login-e2e", 200,
                     "velmo8 vtok-login-web 1799999999"),
                    ("mobilenumber=9876543210&shortcode=&sessionid=sess-login-e2e", 200, "Error: Invalid OTP"),
                    ("mobilenumber=9876543210&sessionid=stale", 200, "sessionexpired"),
                    ("mobilenumber=5000000000", 500, "ok 30 a failure whatever its words"),
                    ("emailid=a%40b.in", 200, "Error: Unknown request"),
                )
                for body, status, reply in cases:
                    with self.subTest(body=body):
                        conn = http.client.HTTPConnection("127.0.0.1", info["http_port"], timeout=WAIT)
                        try:
                            conn.request("POST", "/mobileLogin.php", body=body,
                                         headers={"Content-Type": "application/x-www-form-urlencoded"})
                            response = conn.getresponse()
                            self.assertEqual((response.status, response.read().decode()), (status, reply))
                        finally:
                            conn.close()
            finally:
                self.assertEqual(stop_server(proc), 0)

    def test_a_counted_route_gives_way_to_the_next(self):
        # The first two matching posts get the counted reply, later ones the
        # route after it; a post the counted route does not match never uses
        # up its count.
        with tempfile.TemporaryDirectory(prefix="http-peer-times-") as folder:
            path = os.path.join(folder, "scenario.json")
            with open(path, "w") as f:
                json.dump({"static_dir": STATIC, "routes": [
                    {"path": "/login", "method": "POST", "when_form": {"code": "1"}, "times": 2,
                     "body": "captcha"},
                    {"path": "/login", "method": "POST", "body": "ok"},
                ]}, f)
            proc, info = start_server("--scenario", path, state_dir=os.path.join(folder, "state"))
            try:
                replies = []
                for body in ("code=2", "code=1", "code=1", "code=1", "code=1"):
                    conn = http.client.HTTPConnection("127.0.0.1", info["http_port"], timeout=WAIT)
                    try:
                        conn.request("POST", "/login", body=body,
                                     headers={"Content-Type": "application/x-www-form-urlencoded"})
                        replies.append(conn.getresponse().read().decode())
                    finally:
                        conn.close()
                self.assertEqual(replies, ["ok", "captcha", "captcha", "ok", "ok"])
            finally:
                self.assertEqual(stop_server(proc), 0)

    def test_times_must_be_a_positive_count(self):
        for times in (0, "1"):
            with self.subTest(times=times), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "scenario.json")
                with open(path, "w") as f:
                    json.dump({"routes": [{"path": "/a", "times": times}], "static_dir": STATIC}, f)
                done = subprocess.run([PYTHON, SERVER, "--scenario", path], capture_output=True, text=True,
                                      timeout=WAIT)
                self.assertEqual(done.returncode, 2)
                self.assertIn("times", done.stderr)

    def test_form_conditions_must_be_text(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "scenario.json")
            with open(path, "w") as f:
                json.dump({"routes": [{"path": "/a", "when_form": {"x": 1}}], "static_dir": STATIC}, f)
            done = subprocess.run([PYTHON, SERVER, "--scenario", path], capture_output=True, text=True,
                                  timeout=WAIT)
            self.assertEqual(done.returncode, 2)
            self.assertIn("when_form", done.stderr)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main(verbosity=2)
