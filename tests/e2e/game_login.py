"""A raw XMPP login that sends exactly what the game client sends.

The stanzas follow the client's login: a stream header with xml:lang "*",
STARTTLS (certificate checked against the test CA and the server's host
name, with the client's cipher list), SASL PLAIN whose auth element carries
the thirteen device children after the credentials, and a bind carrying
version and platform beside the resource, then the session request.
slixmpp cannot be made to send these shapes, so this speaks the wire itself.
"""

import base64
import socket
import ssl
import xml.etree.ElementTree as ET

NS_STREAM = "http://etherx.jabber.org/streams"
NS_TLS = "urn:ietf:params:xml:ns:xmpp-tls"
NS_SASL = "urn:ietf:params:xml:ns:xmpp-sasl"
NS_BIND = "urn:ietf:params:xml:ns:xmpp-bind"
NS_SESSION = "urn:ietf:params:xml:ns:xmpp-session"
CLIENT_CIPHERS = "ALL:!SHA256:!SHA384:!aPSK:!ECDSA+SHA1:!ADH:!LOW:!EXP:!MD5:!3DES"
SASL_FIELDS = ["platform", "platform_store", "device_model", "device_oem", "device_osver",
               "networkType", "version", "deviceid", "path", "mac_add", "adv_id", "deviceid2",
               "packageName"]
DEVICE = {"platform": "android", "platform_store": "android", "device_model": "Kestrel 7",
          "device_oem": "Fernwick", "device_osver": "14", "networkType": "WIFI",
          "version": "4.2.1", "deviceid": "dev-1234", "path": "/data/app/rummy",
          "mac_add": "02:00:00:00:00:00", "adv_id": "", "deviceid2": "a1b2c3",
          "packageName": "com.example.rummy"}


class LoginFailed(Exception):
    """The server refused a step; `step` names it, `element` is its answer."""

    def __init__(self, step, element=None):
        super().__init__("%s: %s" % (step, ET.tostring(element, "unicode")
                                     if element is not None else "no answer"))
        self.step = step
        self.element = element


def q(ns, name):
    return "{%s}%s" % (ns, name)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


class RawStream:
    """One XML stream over a socket; reads whole top-level elements."""

    def __init__(self, sock):
        self.sock = sock
        self.reset()

    def reset(self):
        self.parser = ET.XMLPullParser(events=("start", "end"))
        self.depth = 0
        self.header = None
        self.ready = []

    def send(self, text):
        self.sock.sendall(text.encode("utf-8"))

    def _pump(self):
        data = self.sock.recv(65536)
        if not data:
            raise LoginFailed("connection closed")
        self.parser.feed(data)
        for event, element in self.parser.read_events():
            if event == "start":
                self.depth += 1
                if self.depth == 1:
                    self.header = element
            else:
                self.depth -= 1
                if self.depth == 1:
                    self.ready.append(element)

    def read_header(self):
        while self.header is None:
            self._pump()
        return self.header

    def read(self):
        while not self.ready:
            self._pump()
        return self.ready.pop(0)


class GameLogin:
    """Logs in step by step; each step raises LoginFailed on a refusal."""

    def __init__(self, env, user, password, host=None, resource="Rummy", device=None,
                 timeout=10.0):
        self.env = env
        self.user = user
        self.password = password
        self.host = host or env["host"]
        self.resource = resource
        self.device = dict(DEVICE, **(device or {}))
        self.sock = socket.create_connection((env["address"], env["c2s_port"]), timeout=timeout)
        self.stream = RawStream(self.sock)
        self.jid = None
        self.features = None

    def close(self):
        try:
            self.stream.send("</stream:stream>")
        except OSError:
            pass
        self.sock.close()

    def open_stream(self):
        self.stream.reset()
        self.stream.send("<stream:stream to=\"%s\" xml:lang=\"*\" version=\"1.0\" "
                         "xmlns:stream=\"%s\" xmlns=\"jabber:client\">\r\n"
                         % (escape(self.host), NS_STREAM))
        header = self.stream.read_header()
        if header.tag != q(NS_STREAM, "stream") or header.get("version") != "1.0" \
                or not header.get("id"):
            raise LoginFailed("stream header", header)
        self.features = self.stream.read()
        if self.features.tag != q(NS_STREAM, "features"):
            raise LoginFailed("features", self.features)
        return self.features

    def starttls(self, server_name=None, ca=None):
        if self.features.find(q(NS_TLS, "starttls")) is None:
            raise LoginFailed("starttls offered", self.features)
        self.stream.send("<starttls xmlns=\"%s\"/>" % NS_TLS)
        answer = self.stream.read()
        if answer.tag != q(NS_TLS, "proceed"):
            raise LoginFailed("starttls", answer)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
        context.load_verify_locations(ca or self.env["ca"])
        context.set_ciphers(CLIENT_CIPHERS)
        self.sock = context.wrap_socket(self.sock,
                                        server_hostname=server_name or self.env["server_host"])
        self.stream.sock = self.sock

    def auth_element(self):
        credentials = b"\0" + self.user.lower().encode() + b"\0" + self.password.encode()
        children = "".join("<%s xmlns=\"%s\">%s</%s>" % (name, NS_SASL, escape(self.device[name]),
                                                          name)
                           if self.device[name] else "<%s xmlns=\"%s\"/>" % (name, NS_SASL)
                           for name in SASL_FIELDS)
        return "<auth xmlns=\"%s\" mechanism=\"PLAIN\">%s%s</auth>" % (
            NS_SASL, base64.b64encode(credentials).decode(), children)

    def authenticate(self):
        mechanisms = [m.text for m in self.features.iter(q(NS_SASL, "mechanism"))]
        if "PLAIN" not in mechanisms:
            raise LoginFailed("PLAIN offered", self.features)
        self.stream.send(self.auth_element())
        answer = self.stream.read()
        if answer.tag != q(NS_SASL, "success"):
            raise LoginFailed("authentication", answer)

    def bind(self):
        for feature in (q(NS_BIND, "bind"), q(NS_SESSION, "session")):
            if self.features.find(feature) is None:
                raise LoginFailed("bind and session offered", self.features)
        resource = "<resource>%s</resource>" % escape(self.resource) if self.resource else ""
        self.stream.send("<iq type=\"set\" id=\"bind_1\"><bind xmlns=\"%s\">%s<version>%s"
                         "</version><platform>%s</platform></bind></iq>"
                         % (NS_BIND, resource, escape(self.device["version"]),
                            escape(self.device["platform"])))
        answer = self.read_iq("bind_1")
        jid = answer.find("%s/%s" % (q(NS_BIND, "bind"), q(NS_BIND, "jid")))
        if answer.get("type") != "result" or jid is None or "/" not in (jid.text or ""):
            raise LoginFailed("bind", answer)
        self.jid = jid.text
        self.stream.send("<iq type=\"set\" id=\"sess_1\"><session xmlns=\"%s\"/></iq>"
                         % NS_SESSION)
        answer = self.read_iq("sess_1")
        if answer.get("type") != "result":
            raise LoginFailed("session", answer)

    def read_iq(self, iq_id):
        """The next iq answer with `iq_id`; other stanzas are skipped."""
        while True:
            element = self.stream.read()
            if element.tag == q("jabber:client", "iq") and element.get("id") == iq_id \
                    and element.get("type") in ("result", "error"):
                return element

    def login(self):
        """The whole login; returns the bound full JID."""
        self.open_stream()
        self.starttls()
        self.open_stream()
        self.authenticate()
        self.open_stream()
        self.bind()
        return self.jid
