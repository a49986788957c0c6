#!/usr/bin/python3
"""Scripted HTTP and HTTPS test server.

One process listens on three loopback ports chosen at run time: plain HTTP,
HTTPS with a certificate for 127.0.0.1 and localhost, and HTTPS with a
certificate for a wrong host name (clients must refuse it). Both certificates
come from one test certificate authority, made at start or given on the
command line. Routes come from a scenario file (JSON); other GET requests are
served from a folder of static files; anything else is 404.

Every request is recorded (method, path, query, headers, the body exactly as
received and its parsed form fields) as one JSON line in the record file and
kept in memory for GET /__records; GET /__counts gives a counter per path and
POST /__reset clears both. Once listening, the server writes an info file
(JSON: ports, URLs, CA path, record file) and prints the same JSON as one line
on stdout. It stops on SIGTERM or SIGINT, and when its parent process dies.

Standard library only; run it with /usr/bin/python3. See README-http.md.
"""

import argparse
import base64
import gzip
import json
import mimetypes
import os
import shutil
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_STATIC_DIR = os.path.join(HERE, "http", "static")
WRONG_HOST_NAME = "wrong-host.invalid"
GOOD_HOST_NAMES = ("DNS:localhost", "IP:127.0.0.1")
MAX_REQUEST_BODY = 64 * 1024 * 1024
CONNECTION_TIMEOUT = 30.0
DEFAULT_CHUNK_SIZE = 16 * 1024
CONTROL_PREFIX = "/__"


class ScenarioError(Exception):
    """A scenario file that cannot be used; the message names the fault."""


# --------------------------------------------------------------------------
# Scenario: routes and their replies
# --------------------------------------------------------------------------

# Keys a route may carry, with the JSON types each accepts.
ROUTE_KEYS = {
    "path": (str,),
    "match": (str,),
    "method": (str,),
    "status": (int,),
    "headers": (dict,),
    "body": (str,),
    "body_file": (str,),
    "generate": (dict,),
    "redirect": (str,),
    "delay_before_headers": (int, float),
    "delay_between_chunks": (int, float),
    "chunk_size": (int,),
    "chunked": (bool,),
    "close_after_bytes": (int,),
    "endless": (bool,),
    "gzip": (bool,),
    # With gzip: that many bytes cut from the end of the compressed body, and
    # the length of what is left declared, so the reply looks complete.
    "gzip_cut": (int,),
    # Header lines sent as given, in order and repeats included (two
    # different Content-Length values, say): a list of [name, value] pairs.
    "header_lines": (list,),
    "comment": (str,),
    # Login web API: the route answers only a request whose form body (or
    # query) holds these fields; "*" stands for any value, also an empty one.
    "when_form": (dict,),
    # ... and lacks these fields.
    "unless_form": (list,),
    # The route answers only its first N matching requests; later ones go
    # on to the routes after it (a captcha passed, a session renewed).
    "times": (int,),
}


class Route:
    """One scripted reply. Built once from the scenario; read-only afterwards
    but for the count of a route with "times", which take() keeps under its
    lock, so handler threads share it."""

    def __init__(self, route, index, static_dir):
        where = "route %d" % index
        if not isinstance(route, dict):
            raise ScenarioError("%s: must be an object" % where)
        for key, value in route.items():
            if key not in ROUTE_KEYS:
                raise ScenarioError("%s: unknown key %r" % (where, key))
            if not isinstance(value, ROUTE_KEYS[key]) or (
                    isinstance(value, bool) and bool not in ROUTE_KEYS[key]):
                raise ScenarioError("%s: %r has the wrong type" % (where, key))
        self.path = route.get("path", "")
        if not self.path.startswith("/") or self.path.startswith(CONTROL_PREFIX):
            raise ScenarioError("%s: path must start with '/' and not with %r"
                                % (where, CONTROL_PREFIX))
        self.match = route.get("match", "exact")
        if self.match not in ("exact", "prefix"):
            raise ScenarioError("%s: match must be 'exact' or 'prefix'" % where)
        self.method = route.get("method", "").upper()
        self.redirect = route.get("redirect")
        self.status = route.get("status", 302 if self.redirect is not None else 200)
        if not 100 <= self.status <= 599:
            raise ScenarioError("%s: status %d out of range" % (where, self.status))
        self.headers = route.get("headers", {})
        for name, value in self.headers.items():
            if not isinstance(value, str) or "\n" in name + value or "\r" in name + value:
                raise ScenarioError("%s: header %r must be one line of text" % (where, name))
        self.delay_before_headers = float(route.get("delay_before_headers", 0))
        self.delay_between_chunks = float(route.get("delay_between_chunks", 0))
        self.chunk_size = route.get("chunk_size", DEFAULT_CHUNK_SIZE)
        self.chunked = route.get("chunked", False)
        self.close_after_bytes = route.get("close_after_bytes")
        if self.delay_before_headers < 0 or self.delay_between_chunks < 0:
            raise ScenarioError("%s: delays must not be negative" % where)
        if self.chunk_size < 1:
            raise ScenarioError("%s: chunk_size must be at least 1" % where)
        if self.close_after_bytes is not None and self.close_after_bytes < 0:
            raise ScenarioError("%s: close_after_bytes must not be negative" % where)
        self.when_form = route.get("when_form", {})
        self.unless_form = route.get("unless_form", [])
        if not all(isinstance(v, str) for v in self.when_form.values()) or \
                not all(isinstance(v, str) for v in self.unless_form):
            raise ScenarioError("%s: when_form values and unless_form names must be text" % where)
        self.times = route.get("times")
        if self.times is not None and self.times < 1:
            raise ScenarioError("%s: times must be at least 1" % where)
        self._answered = 0
        self._lock = threading.Lock()
        self.header_lines = route.get("header_lines", [])
        if not all(isinstance(pair, list) and len(pair) == 2 and all(isinstance(v, str) for v in pair)
                   and not any(c in pair[0] + pair[1] for c in "\r\n") for pair in self.header_lines):
            raise ScenarioError("%s: header_lines must be [name, value] pairs of one-line text" % where)
        self.endless = route.get("endless", False)
        self.gzip = route.get("gzip", False)
        self.gzip_cut = route.get("gzip_cut", 0)
        if self.gzip_cut < 0 or (self.gzip_cut and not self.gzip):
            raise ScenarioError("%s: gzip_cut is a count of bytes and goes with gzip" % where)
        if self.endless and (self.gzip or self.close_after_bytes is not None):
            raise ScenarioError("%s: endless goes with neither gzip nor close_after_bytes" % where)
        self._load_body(route, where, static_dir)
        if self.gzip and self.body_bytes is not None:
            # Compressed once here, so a large generated body (a small
            # compressed reply that inflates far) costs nothing per request.
            self.body_bytes = gzip.compress(self.body_bytes, mtime=0)
            if self.gzip_cut:
                self.body_bytes = self.body_bytes[:-self.gzip_cut]

    def _load_body(self, route, where, static_dir):
        sources = [k for k in ("body", "body_file", "generate") if k in route]
        if len(sources) > 1:
            raise ScenarioError("%s: give only one of %s" % (where, ", ".join(sources)))
        self.body_text = route.get("body")
        self.body_bytes = None
        self.default_type = "text/plain; charset=utf-8"
        if "body_file" in route:
            path = None
            if not route["body_file"].startswith("/"):
                path = confined_file(static_dir, route["body_file"])
            if path is None:
                raise ScenarioError("%s: body_file %r is not a file inside %s"
                                    % (where, route["body_file"], static_dir))
            with open(path, "rb") as f:
                self.body_bytes = f.read()
            self.default_type = guess_type(path)
        elif "generate" in route:
            gen = route["generate"]
            size, pattern = gen.get("size"), gen.get("pattern", "0123456789")
            if set(gen) - {"size", "pattern"} or not isinstance(size, int) or size < 0 \
                    or not isinstance(pattern, str) or not pattern:
                raise ScenarioError("%s: generate needs {\"size\": N >= 0, \"pattern\": "
                                    "non-empty text}" % where)
            unit = pattern.encode("utf-8")
            self.body_bytes = (unit * (size // len(unit) + 1))[:size]
            self.default_type = "application/octet-stream"

    def matches(self, method, path, fields=None):
        if self.method and self.method != method:
            return False
        if self.when_form or self.unless_form:
            fields = fields or {}
            for name, value in self.when_form.items():
                if name not in fields or (value != "*" and fields[name] != value):
                    return False
            if any(name in fields for name in self.unless_form):
                return False
        if self.match == "exact":
            return path == self.path
        return path.startswith(self.path)

    def take(self):
        """Counts one answer; False once a route with "times" has given them all."""
        if self.times is None:
            return True
        with self._lock:
            if self._answered >= self.times:
                return False
            self._answered += 1
            return True

    def label(self):
        return "%s:%s" % (self.match, self.path)


def load_scenario(path):
    """Reads a scenario file. Returns (routes, static folder or None)."""
    try:
        with open(path, "r", encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        raise ScenarioError("cannot read scenario %s: %s" % (path, e))
    if not isinstance(data, dict) or set(data) - {"static_dir", "routes", "comment"}:
        raise ScenarioError("scenario must be an object with 'routes' and "
                            "optionally 'static_dir'")
    static_dir = data.get("static_dir")
    if static_dir is not None:
        if not isinstance(static_dir, str):
            raise ScenarioError("static_dir must be text")
        static_dir = os.path.join(os.path.dirname(os.path.abspath(path)), static_dir)
    routes = data.get("routes", [])
    if not isinstance(routes, list):
        raise ScenarioError("routes must be a list")
    return routes, static_dir


def order_routes(routes):
    """Exact routes first in file order, then prefix routes, longest first."""
    exact = [r for r in routes if r.match == "exact"]
    prefix = sorted((r for r in routes if r.match == "prefix"),
                    key=lambda r: -len(r.path))
    return exact + prefix


# --------------------------------------------------------------------------
# Files
# --------------------------------------------------------------------------

def confined_file(root, relative):
    """The real path of a regular file below root, or None. The name is taken
    relative to root (a leading '/' is the root itself); '..' parts, back
    slashes, NUL bytes and symbolic links leading outside are refused."""
    if not root or "\x00" in relative:
        return None
    parts = [p for p in relative.split("/") if p not in ("", ".")]
    if ".." in parts or any("\\" in p for p in parts):
        return None
    real_root = os.path.realpath(root)
    candidate = os.path.realpath(os.path.join(real_root, *parts))
    if os.path.commonpath([real_root, candidate]) != real_root:
        return None
    return candidate if os.path.isfile(candidate) else None


def guess_type(path):
    kind, _ = mimetypes.guess_type(path)
    if kind is None:
        return "application/octet-stream"
    if kind.startswith("text/") or kind in ("application/json", "application/xml"):
        return kind + "; charset=utf-8"
    return kind


# --------------------------------------------------------------------------
# Certificates (openssl command line)
# --------------------------------------------------------------------------

def _openssl(*args):
    try:
        subprocess.run(["openssl"] + list(args), check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError) as e:
        detail = getattr(e, "stderr", b"") or b""
        raise RuntimeError("openssl %s failed: %s %s" % (args[0], e, detail.decode(errors="replace")))


def make_ca(folder):
    cert, key = os.path.join(folder, "ca.pem"), os.path.join(folder, "ca.key")
    _openssl("req", "-x509", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
             "-nodes", "-keyout", key, "-out", cert, "-days", "7", "-subj", "/CN=Rummy Test CA",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    return cert, key


def make_server_cert(folder, name, common_name, alt_names, ca_cert, ca_key):
    """Issues a server certificate for alt_names, signed by the CA."""
    cert, key = os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key")
    csr, ext = os.path.join(folder, name + ".csr"), os.path.join(folder, name + ".ext")
    with open(ext, "w") as f:
        f.write("basicConstraints=critical,CA:FALSE\n"
                "keyUsage=critical,digitalSignature,keyEncipherment\n"
                "extendedKeyUsage=serverAuth\n"
                "subjectKeyIdentifier=hash\n"
                "authorityKeyIdentifier=keyid,issuer\n"
                "subjectAltName=%s\n" % ",".join(alt_names))
    _openssl("req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
             "-nodes", "-keyout", key, "-out", csr, "-subj", "/CN=" + common_name)
    _openssl("x509", "-req", "-in", csr, "-CA", ca_cert, "-CAkey", ca_key,
             "-set_serial", "0x" + os.urandom(8).hex(), "-days", "7", "-extfile", ext,
             "-out", cert)
    return cert, key


def prepare_certificates(args, state_dir):
    """Returns {'ca', 'good': (cert, key), 'wrong': (cert, key) or None}."""
    ca_cert, ca_key = args.ca_file, args.ca_key_file
    if args.cert_file:
        wrong = None
        if args.wrong_host_cert_file:
            wrong = (args.wrong_host_cert_file, args.wrong_host_key_file)
        elif ca_key:
            wrong = make_server_cert(state_dir, "wrong-host", WRONG_HOST_NAME,
                                     ["DNS:" + WRONG_HOST_NAME], ca_cert, ca_key)
        return {"ca": ca_cert, "good": (args.cert_file, args.key_file), "wrong": wrong}
    if not ca_cert:
        ca_cert, ca_key = make_ca(state_dir)
    good = make_server_cert(state_dir, "server", "localhost", GOOD_HOST_NAMES, ca_cert, ca_key)
    wrong = make_server_cert(state_dir, "wrong-host", WRONG_HOST_NAME,
                             ["DNS:" + WRONG_HOST_NAME], ca_cert, ca_key)
    return {"ca": ca_cert, "good": good, "wrong": wrong}


def server_context(cert, key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


# --------------------------------------------------------------------------
# Records
# --------------------------------------------------------------------------

class RecordBook:
    """Requests received, in order, with a counter per path. Shared by all
    handler threads; every method takes the lock."""

    def __init__(self, path):
        self._lock = threading.Lock()
        self._path = path
        self._records = []
        self._counts = {}
        open(path, "w").close()

    def add(self, record):
        with self._lock:
            record["seq"] = len(self._records) + 1
            self._records.append(record)
            self._counts[record["path"]] = self._counts.get(record["path"], 0) + 1
            with open(self._path, "a", encoding="utf-8") as f:
                f.write(json.dumps(record, sort_keys=True) + "\n")

    def records(self, path=None):
        with self._lock:
            return [r for r in self._records if path is None or r["path"] == path]

    def counts(self):
        with self._lock:
            return dict(self._counts)

    def reset(self):
        with self._lock:
            self._records = []
            self._counts = {}
            open(self._path, "w").close()


def _text(raw):
    return raw if isinstance(raw, str) else raw.decode("utf-8", errors="replace")


def form_field(name, value, filename=None, content_type=None):
    return {"name": _text(name), "value": _text(value), "size": len(value),
            "filename": None if filename is None else _text(filename),
            "content_type": content_type}


def parse_form(content_type, body):
    """Form fields of an urlencoded or multipart body, in order; None when the
    body is no form. Never raises: malformed parts are skipped."""
    kind, params = split_header_params(content_type or "")
    if kind == "application/x-www-form-urlencoded":
        # Latin-1 maps bytes to characters one to one, so percent-decoding
        # keeps every byte (UTF-8 or not) and the fields stay bytes.
        pairs = urllib.parse.parse_qsl(body.decode("latin-1"), keep_blank_values=True,
                                       encoding="latin-1")
        return [form_field(k.encode("latin-1"), v.encode("latin-1")) for k, v in pairs]
    if kind == "multipart/form-data" and params.get("boundary"):
        return parse_multipart(body, params["boundary"].encode("latin-1", errors="replace"))
    return None


def request_fields(query, body):
    """The query's and the urlencoded body's fields (the body's win), for
    the routes that answer by form content."""
    fields = dict(urllib.parse.parse_qsl(query, keep_blank_values=True))
    try:
        text = body.decode("utf-8")
    except UnicodeDecodeError:
        return fields
    fields.update(urllib.parse.parse_qsl(text, keep_blank_values=True))
    return fields


def split_header_params(value):
    """'type/sub; a=1; b="x"' -> ('type/sub', {'a': '1', 'b': 'x'})."""
    pieces = value.split(";")
    params = {}
    for piece in pieces[1:]:
        name, sep, val = piece.strip().partition("=")
        if sep:
            val = val.strip()
            if len(val) >= 2 and val[0] == val[-1] == '"':
                val = val[1:-1].replace('\\"', '"')
            params[name.strip().lower()] = val
    return pieces[0].strip().lower(), params


def parse_multipart(body, boundary):
    fields = []
    delimiter = b"--" + boundary
    sections = body.split(delimiter)
    for section in sections[1:]:
        if section.startswith(b"--"):
            break
        section = section[2:] if section.startswith(b"\r\n") else section
        head, sep, value = section.partition(b"\r\n\r\n")
        if not sep:
            continue
        if value.endswith(b"\r\n"):
            value = value[:-2]
        headers = {}
        for line in head.split(b"\r\n"):
            name, colon, val = line.decode("utf-8", errors="replace").partition(":")
            if colon:
                headers[name.strip().lower()] = val.strip()
        _, disposition = split_header_params(headers.get("content-disposition", ""))
        if "name" not in disposition:
            continue
        fields.append(form_field(disposition["name"], value, disposition.get("filename"),
                                 headers.get("content-type")))
    return fields


# --------------------------------------------------------------------------
# Request handling
# --------------------------------------------------------------------------

class Peer:
    """What every port serves: the routes, the static folder, the records and
    the URLs substituted into replies. Read-only after start except the
    RecordBook, which locks itself."""

    def __init__(self, routes, static_dir, book):
        self.routes = routes
        self.static_dir = static_dir
        self.book = book
        self.urls = {}

    def substitute(self, text, self_url):
        """Replaces {{HTTP_URL}}, {{HTTPS_URL}}, {{WRONG_HOST_URL}} and
        {{SELF_URL}} (the port that received the request)."""
        for name, url in list(self.urls.items()) + [("SELF_URL", self_url)]:
            text = text.replace("{{%s}}" % name, url or "")
        return text


class BadRequest(Exception):
    def __init__(self, status, message):
        Exception.__init__(self, message)
        self.status = status


class Handler(BaseHTTPRequestHandler):
    """One connection, one request (keep-alive off). Runs on the server's
    thread for that connection."""

    protocol_version = "HTTP/1.1"
    server_version = "RummyTestHTTP/1.0"
    timeout = CONNECTION_TIMEOUT

    def do_GET(self):
        self.handle_request()

    do_POST = do_PUT = do_DELETE = do_PATCH = do_OPTIONS = do_GET

    def do_HEAD(self):
        self.handle_request(head=True)

    def log_message(self, format, *args):
        if self.server.verbose:
            sys.stderr.write("http-peer %s: %s\n" % (self.server.label, format % args))

    # -- the request ------------------------------------------------------

    def handle_request(self, head=False):
        self.close_connection = True
        peer = self.server.peer
        target = urllib.parse.urlsplit(self.path)
        path, query = target.path or "/", target.query
        try:
            body = self.read_body()
        except BadRequest as e:
            self.send_simple(e.status, str(e) + "\n", head)
            return
        if path.startswith(CONTROL_PREFIX):
            self.handle_control(path, query, head)
            return
        fields = request_fields(query, body)
        route = next((r for r in peer.routes if r.matches(self.command, path, fields) and r.take()), None)
        static_file = None
        if route is None and self.command in ("GET", "HEAD"):
            static_file = confined_file(peer.static_dir, urllib.parse.unquote(path))
        status = route.status if route else (200 if static_file else 404)
        peer.book.add(self.make_record(path, query, body, status,
                                       route.label() if route else
                                       "static" if static_file else None))
        if route is not None:
            self.send_route(route, head)
        elif static_file is not None:
            with open(static_file, "rb") as f:
                data = f.read()
            self.send_bytes(200, {"Content-Type": guess_type(static_file)}, data, head)
        else:
            self.send_simple(404, "Not Found\n", head)

    def read_body(self):
        """The request body as sent (chunked bodies are de-chunked)."""
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            return self.read_chunked_body()
        length = self.headers.get("Content-Length")
        if length is None:
            return b""
        if not length.strip().isdigit():
            raise BadRequest(400, "Bad Content-Length")
        if int(length) > MAX_REQUEST_BODY:
            raise BadRequest(413, "Request body too large")
        body = self.rfile.read(int(length))
        if len(body) != int(length):
            raise BadRequest(400, "Request body shorter than Content-Length")
        return body

    def read_chunked_body(self):
        parts, total = [], 0
        while True:
            line = self.rfile.readline(1024).split(b";")[0].strip()
            try:
                size = int(line, 16)
            except ValueError:
                raise BadRequest(400, "Bad chunk size")
            total += size
            if size < 0 or total > MAX_REQUEST_BODY:
                raise BadRequest(413, "Request body too large")
            if size == 0:
                while self.rfile.readline(1024).strip():
                    pass  # trailer fields
                return b"".join(parts)
            parts.append(self.rfile.read(size))
            self.rfile.readline(1024)

    def make_record(self, path, query, body, status, route_label):
        headers = {}
        for name, value in self.headers.items():
            key = name.lower()
            headers[key] = headers[key] + ", " + value if key in headers else value
        fields = parse_form(self.headers.get("Content-Type"), body)
        try:
            body_text = body.decode("utf-8")
        except UnicodeDecodeError:
            body_text = None
        return {
            "time": time.time(),
            "scheme": self.server.scheme,
            "port": self.server.label,
            "method": self.command,
            "target": self.path,
            "path": path,
            "query": query,
            "query_fields": urllib.parse.parse_qsl(query, keep_blank_values=True),
            "headers": headers,
            "body": body_text,
            "body_base64": base64.b64encode(body).decode("ascii"),
            "body_size": len(body),
            "form": None if fields is None else {f["name"]: f["value"] for f in fields},
            "form_fields": fields,
            "status": status,
            "route": route_label,
        }

    def handle_control(self, path, query, head):
        book = self.server.peer.book
        wanted = dict(urllib.parse.parse_qsl(query)).get("path")
        if path == "/__records" and self.command in ("GET", "HEAD"):
            answer = book.records(wanted)
        elif path == "/__counts" and self.command in ("GET", "HEAD"):
            counts = book.counts()
            answer = counts if wanted is None else {"path": wanted, "count": counts.get(wanted, 0)}
        elif path == "/__reset" and self.command == "POST":
            book.reset()
            answer = {"ok": True}
        elif path in ("/__records", "/__counts", "/__reset"):
            self.send_simple(405, "Method Not Allowed\n", head)
            return
        else:
            self.send_simple(404, "Not Found\n", head)
            return
        data = json.dumps(answer, sort_keys=True).encode("utf-8")
        self.send_bytes(200, {"Content-Type": "application/json"}, data, head)

    # -- replies ----------------------------------------------------------

    def send_simple(self, status, text, head):
        self.send_bytes(status, {"Content-Type": "text/plain; charset=utf-8"},
                        text.encode("utf-8"), head)

    def send_bytes(self, status, headers, data, head):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        if not head:
            self.wfile.write(data)

    def send_route(self, route, head):
        peer = self.server.peer
        self_url = peer.urls.get(self.server.url_name)
        if route.body_text is not None:
            data = peer.substitute(route.body_text, self_url).encode("utf-8")
            if route.gzip:
                data = gzip.compress(data, mtime=0)
                if route.gzip_cut:
                    data = data[:-route.gzip_cut]
        else:
            data = route.body_bytes or b""
        if route.endless and not data:
            data = b"0123456789"
        if route.delay_before_headers:
            time.sleep(route.delay_before_headers)
        self.send_response(route.status)
        names = set()
        for name, value in route.headers.items():
            self.send_header(name, peer.substitute(value, self_url))
            names.add(name.lower())
        for name, value in route.header_lines:
            self.send_header(name, peer.substitute(value, self_url))
            names.add(name.lower())
        if route.redirect is not None and "location" not in names:
            self.send_header("Location", peer.substitute(route.redirect, self_url))
        if "content-type" not in names and (data or route.body_text is not None):
            self.send_header("Content-Type", route.default_type)
        if route.gzip and "content-encoding" not in names:
            self.send_header("Content-Encoding", "gzip")
        if route.chunked:
            self.send_header("Transfer-Encoding", "chunked")
        elif "content-length" not in names and not route.endless:
            self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        if head:
            return
        if route.endless:
            self.send_endless_body(route, data)
        else:
            self.send_body(route, data)

    def send_endless_body(self, route, unit):
        """Writes the unit over and over, in pieces of whole repeats of about
        chunk_size bytes, until the client hangs up."""
        piece = unit * max(1, route.chunk_size // len(unit))
        try:
            while True:
                self.write_piece(piece, route.chunked)
                if route.delay_between_chunks:
                    time.sleep(route.delay_between_chunks)
        except OSError:
            pass  # the client hung up (also TLS errors, which are OSErrors)

    def send_body(self, route, data):
        """Writes the body in chunk_size pieces, pausing between them; stops
        abruptly after close_after_bytes when the route asks for it."""
        limit = route.close_after_bytes
        sent = 0
        for start in range(0, len(data), route.chunk_size):
            piece = data[start:start + route.chunk_size]
            if start and route.delay_between_chunks:
                time.sleep(route.delay_between_chunks)
            if limit is not None and sent + len(piece) >= limit:
                self.write_piece(piece[:limit - sent], route.chunked)
                self.abort_connection()
                return
            self.write_piece(piece, route.chunked)
            sent += len(piece)
        if limit is not None:
            self.abort_connection()
            return
        if route.chunked:
            self.wfile.write(b"0\r\n\r\n")

    def write_piece(self, piece, chunked):
        if chunked and piece:
            self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
        elif piece:
            self.wfile.write(piece)
        self.wfile.flush()

    def abort_connection(self):
        """Ends the connection without finishing the reply (nor, on TLS, a
        close_notify), so the client sees a truncated body."""
        self.wfile.flush()
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


class PeerServer(ThreadingHTTPServer):
    """One listening port. TLS, when given a context, is negotiated on the
    connection's own thread, so a slow or failing handshake blocks nobody."""

    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, host, peer, label, url_name, context=None, verbose=False):
        ThreadingHTTPServer.__init__(self, (host, 0), Handler)
        self.peer = peer
        self.label = label
        self.url_name = url_name
        self.scheme = "https" if context else "http"
        self.context = context
        self.verbose = verbose

    @property
    def port(self):
        return self.server_address[1]

    def finish_request(self, request, client_address):
        if self.context is None:
            ThreadingHTTPServer.finish_request(self, request, client_address)
            return
        request.settimeout(CONNECTION_TIMEOUT)
        try:
            tls = self.context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError) as e:
            if self.verbose:
                sys.stderr.write("http-peer %s: handshake failed: %s\n" % (self.label, e))
            return
        try:
            ThreadingHTTPServer.finish_request(self, tls, client_address)
        finally:
            tls.close()

    def handle_error(self, request, client_address):
        if self.verbose:
            ThreadingHTTPServer.handle_error(self, request, client_address)


# --------------------------------------------------------------------------
# Start and stop
# --------------------------------------------------------------------------

def parse_args(argv):
    p = argparse.ArgumentParser(description="Scripted HTTP/HTTPS test server.")
    p.add_argument("--scenario", help="scenario file (JSON) with the scripted routes")
    p.add_argument("--static", help="folder of static files (default: the scenario's "
                   "static_dir, else tools/peers/http/static)")
    p.add_argument("--state-dir", help="folder for certificates, records and info "
                   "(default: a fresh temporary folder, removed at exit)")
    p.add_argument("--info", help="info file to write once listening "
                   "(default: STATE_DIR/info.json)")
    p.add_argument("--records", help="record file, JSON lines (default: STATE_DIR/records.jsonl)")
    p.add_argument("--host", default="127.0.0.1", help="address to listen on")
    p.add_argument("--ca-file", help="CA certificate to use instead of a generated one")
    p.add_argument("--ca-key-file", help="key of --ca-file; server certificates are issued with it")
    p.add_argument("--cert-file", help="server certificate (with --key-file and --ca-file)")
    p.add_argument("--key-file", help="key of --cert-file")
    p.add_argument("--wrong-host-cert-file", help="certificate for the wrong-host port")
    p.add_argument("--wrong-host-key-file", help="key of --wrong-host-cert-file")
    p.add_argument("--no-watch-parent", action="store_true",
                   help="keep running when the parent process dies")
    p.add_argument("--verbose", action="store_true", help="log every request on stderr")
    args = p.parse_args(argv)
    if args.ca_key_file and not args.ca_file:
        p.error("--ca-key-file needs --ca-file")
    if args.cert_file and not (args.key_file and args.ca_file):
        p.error("--cert-file needs --key-file and --ca-file")
    if args.ca_file and not (args.ca_key_file or args.cert_file):
        p.error("--ca-file needs --ca-key-file, or --cert-file and --key-file")
    if bool(args.wrong_host_cert_file) != bool(args.wrong_host_key_file):
        p.error("--wrong-host-cert-file and --wrong-host-key-file go together")
    if args.wrong_host_cert_file and not args.cert_file:
        p.error("--wrong-host-cert-file needs --cert-file")
    return args


def write_info(path, info):
    """Writes the info file whole (temporary file, then rename), so a reader
    never sees half of it."""
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(prefix=".info-", dir=folder)
    with os.fdopen(fd, "w") as f:
        json.dump(info, f, indent=2, sort_keys=True)
        f.write("\n")
    os.replace(tmp, path)


def start_servers(args, peer, certs):
    servers = [PeerServer(args.host, peer, "http", "HTTP_URL", None, args.verbose),
               PeerServer(args.host, peer, "https", "HTTPS_URL",
                          server_context(*certs["good"]), args.verbose)]
    if certs["wrong"]:
        servers.append(PeerServer(args.host, peer, "wrong_host", "WRONG_HOST_URL",
                                  server_context(*certs["wrong"]), args.verbose))
    host = "[%s]" % args.host if ":" in args.host else args.host
    for s in servers:
        peer.urls[s.url_name] = "%s://%s:%d" % (s.scheme, host, s.port)
        threading.Thread(target=s.serve_forever, name="serve-" + s.label, daemon=True).start()
    return servers


def wait_for_stop(stopping, parent):
    """Returns once stopping holds a signal (SIGTERM, SIGINT), or once the
    parent given (None: do not watch) has died and this process was handed
    to another."""
    while not stopping:
        time.sleep(0.2)
        if parent is not None and os.getppid() != parent:
            break


def main(argv):
    parent = os.getppid()
    # A signal handler runs between two steps of the main thread, which may
    # then hold a lock (setting a threading.Event from it could wait on the
    # lock the interrupted wait holds, for ever): it only notes the signal.
    stopping = []
    signal.signal(signal.SIGTERM, lambda signum, _: stopping.append(signum))
    signal.signal(signal.SIGINT, lambda signum, _: stopping.append(signum))
    args = parse_args(argv)
    own_state = not args.state_dir
    state_dir = tempfile.mkdtemp(prefix="http-peer-") if own_state else args.state_dir
    try:
        os.makedirs(state_dir, exist_ok=True)
        try:
            routes, static_dir = load_scenario(args.scenario) if args.scenario else ([], None)
            static_dir = os.path.abspath(args.static or static_dir or DEFAULT_STATIC_DIR)
            routes = order_routes([Route(route, i, static_dir) for i, route in enumerate(routes)])
        except ScenarioError as e:
            sys.stderr.write("http-peer: %s\n" % e)
            return 2
        try:
            certs = prepare_certificates(args, state_dir)
        except RuntimeError as e:
            sys.stderr.write("http-peer: %s\n" % e)
            return 1
        records = os.path.abspath(args.records or os.path.join(state_dir, "records.jsonl"))
        peer = Peer(routes, static_dir, RecordBook(records))
        servers = start_servers(args, peer, certs)
        by_label = {s.label: s.port for s in servers}
        info = {
            "pid": os.getpid(),
            "host": args.host,
            "http_port": by_label["http"],
            "https_port": by_label["https"],
            "wrong_host_port": by_label.get("wrong_host"),
            "http_url": peer.urls["HTTP_URL"],
            "https_url": peer.urls["HTTPS_URL"],
            "wrong_host_url": peer.urls.get("WRONG_HOST_URL"),
            "wrong_host_name": WRONG_HOST_NAME if certs["wrong"] and not
            args.wrong_host_cert_file else None,
            "ca_file": os.path.abspath(certs["ca"]),
            "records_file": records,
            "static_dir": static_dir,
            "state_dir": os.path.abspath(state_dir),
        }
        write_info(args.info or os.path.join(state_dir, "info.json"), info)
        sys.stdout.write(json.dumps(info, sort_keys=True) + "\n")
        sys.stdout.flush()
        wait_for_stop(stopping, None if args.no_watch_parent or parent == 1 else parent)
        for s in servers:
            s.shutdown()
            s.server_close()
        return 0
    finally:
        if own_state:
            shutil.rmtree(state_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
