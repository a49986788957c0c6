#!/usr/bin/python3
"""Smoke tests of the XMPP test server set-up (tools/peers).

    smoke_xmpp.py [TestClass ...]

RUMMY_XMPP_ENV names the xmpp-env.json of a running set-up (the CTest
fixture starts one). Accounts: the first is the game client's own login
tests' (tests/xmpp_e2e/login), the second serves the slixmpp client, the
third the raw game login, so tests running at once never share a session:
a second login to an account and resource puts the first one out.
"""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean

import asyncio  # noqa: E402
import json
import os
import socket
import ssl
import threading
import time
import unittest
import xml.etree.ElementTree as ET

from slixmpp import ClientXMPP
from slixmpp.exceptions import IqError
from slixmpp.xmlstream.handler import Callback
from slixmpp.xmlstream.matcher import MatchXPath

from game_login import CLIENT_CIPHERS, NS_SASL, NS_TLS, GameLogin, LoginFailed, q

LIMIT_S = 10.0


def load_env():
    with open(os.environ["RUMMY_XMPP_ENV"]) as env_file:
        return json.load(env_file)


ENV = load_env()


class GameLoginTest(unittest.TestCase):
    """The server accepts the login exactly as the game client sends it."""

    def setUp(self):
        self.account = ENV["accounts"][2]
        self.login = GameLogin(ENV, self.account["user"], self.account["password"])
        self.addCleanup(self.login.close)

    def test_login_with_device_fields_binds_the_resource(self):
        features = self.login.open_stream()
        self.assertIsNotNone(features.find(q(NS_TLS, "starttls")))
        self.assertIsNone(features.find(q(NS_SASL, "mechanisms")),
                          "no authentication may be offered before STARTTLS")
        self.login.starttls()
        self.login.open_stream()
        self.login.authenticate()
        self.login.open_stream()
        self.login.bind()
        self.assertEqual(self.login.jid, self.account["jid"] + "/Rummy")

    def test_bind_without_resource_gets_one_from_the_server(self):
        self.login.resource = ""
        jid = self.login.login()
        bare, _, resource = jid.partition("/")
        self.assertEqual(bare, self.account["jid"])
        self.assertTrue(resource)

    def test_relay_ping_is_answered_by_the_server(self):
        self.login.login()
        for ping_id, to in (("ping", None), ("pingx", None), ("ping", ENV["host"])):
            with self.subTest(id=ping_id, to=to):
                address = ' to="%s"' % to if to else ""
                self.login.stream.send('<iq type="get" id="%s"%s><query xmlns="google:relay"/>'
                                       '</iq>' % (ping_id, address))
                answer = self.login.read_iq(ping_id)
                self.assertEqual(answer.get("type"), "result")
                self.assertEqual(answer.get("from"), ENV["host"])

    def test_wrong_password_is_not_authorised(self):
        self.login.password = "not-" + self.login.password
        with self.assertRaises(LoginFailed) as refused:
            self.login.login()
        self.assertEqual(refused.exception.step, "authentication")
        self.assertIsNotNone(refused.exception.element.find(q(NS_SASL, "not-authorized")))

    def test_bad_certificates_are_refused_at_starttls(self):
        for kind, host in sorted(ENV["bad_cert_hosts"].items()):
            with self.subTest(kind=kind):
                login = GameLogin(ENV, "nobody", "x", host=host)
                self.addCleanup(login.sock.close)
                login.open_stream()
                with self.assertRaises(ssl.SSLCertVerificationError):
                    login.starttls()


class TlsServer:
    """A one-connection TLS server on a free loopback port, in a thread."""

    def __init__(self, cert):
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(cert["cert"], cert["key"])
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def _serve(self):
        try:
            conn, _ = self.listener.accept()
            with self.context.wrap_socket(conn, server_side=True) as tls:
                tls.recv(1)
        except (OSError, ssl.SSLError):
            pass  # the client refused us, which is what the test wants

    def close(self):
        self.listener.close()
        self.thread.join(LIMIT_S)


class CertificateTest(unittest.TestCase):
    """A client that verifies against the test CA trusts only the server's certificate."""

    def handshake(self, kind):
        server = TlsServer(ENV["certs"][kind])
        self.addCleanup(server.close)
        context = ssl.create_default_context(cafile=ENV["ca"])
        context.set_ciphers(CLIENT_CIPHERS)
        with socket.create_connection(("127.0.0.1", server.port), timeout=LIMIT_S) as sock:
            with context.wrap_socket(sock, server_hostname=ENV["server_host"]) as tls:
                tls.sendall(b"x")

    def test_server_certificate_is_trusted(self):
        self.handshake("server")

    def test_wrong_host_and_self_signed_are_refused(self):
        for kind, reason in (("wrong_host", "Hostname mismatch"),
                             ("self_signed", "self-signed certificate")):
            with self.subTest(kind=kind):
                with self.assertRaises(ssl.SSLCertVerificationError) as refused:
                    self.handshake(kind)
                self.assertIn(reason, refused.exception.verify_message)


class SlixmppClient(ClientXMPP):
    """A client that answers the game's pushes with an empty result, as the game does."""

    def __init__(self, account):
        super().__init__(account["jid"] + "/Rummy", account["password"])
        self.ca_certs = ENV["ca"]
        self.pushes = asyncio.Queue()
        self.started = asyncio.Event()
        self.add_event_handler("session_start", lambda _: self.started.set())
        self.register_handler(Callback(
            "turn push", MatchXPath("{jabber:client}iq/{rummy:iq:broadcast:turn}query"),
            self._on_push))

    def _on_push(self, iq):
        self.pushes.put_nowait(iq)
        iq.reply(clear=True).send()

    def request(self, to, ns, itype="set"):
        iq = self.make_iq(ito=to, itype=itype)
        iq.append(ET.Element("{%s}query" % ns))
        return iq.send(timeout=LIMIT_S)


def read_log(path):
    with open(path) as log:
        return [json.loads(line) for line in log if line.strip()]


class GameServiceTest(unittest.TestCase):
    """A slixmpp client logs in over STARTTLS and plays the smoke scenario."""

    def setUp(self):
        self.loop = asyncio.new_event_loop()
        asyncio.set_event_loop(self.loop)
        self.addCleanup(self.close_loop)
        self.client = SlixmppClient(ENV["accounts"][1])

    def close_loop(self):
        """Ends the library's background tasks, then the loop."""
        pending = [task for task in asyncio.all_tasks(self.loop) if not task.done()]
        for task in pending:
            task.cancel()
        self.loop.run_until_complete(asyncio.gather(*pending, return_exceptions=True))
        self.loop.close()

    def run_async(self, coroutine):
        return self.loop.run_until_complete(asyncio.wait_for(coroutine, LIMIT_S * 2))

    async def session(self, body):
        self.client.connect(address=(ENV["address"], ENV["c2s_port"]))
        try:
            await asyncio.wait_for(self.client.started.wait(), LIMIT_S)
            await body()
        finally:
            self.client.disconnect(wait=1.0)
            await asyncio.wait_for(self.client.disconnected, LIMIT_S)

    def test_ping_requests_errors_and_push(self):
        service = ENV["game_service"]["log"]
        domain = ENV["component_domain"]
        table = "table7@" + domain

        async def body():
            pong = await self.client.request(None, "google:relay", itype="get")
            self.assertEqual(pong["from"], ENV["host"])

            joined = await self.client.request(domain, "rummy:iq:jointable")
            table_el = joined.xml.find("{rummy:iq:jointable}query/{rummy:iq:jointable}table")
            self.assertEqual(table_el.get("id"), "7")
            self.assertEqual(table_el.findtext("{rummy:iq:jointable}seat"), "2")

            left = await self.client.request(table, "rummy:iq:leavetable")
            self.assertEqual((str(left["from"]), len(left.xml)), (table, 0))

            with self.assertRaises(IqError) as refused:
                await self.client.request(table, "rummy:iq:cardthrow")
            error = refused.exception.iq
            self.assertEqual(str(error["from"]), table, "an answer comes from the addressee")
            self.assertEqual((error["error"]["type"], error["error"]["condition"],
                              error["error"]["text"]), ("modify", "bad-request", "not your turn"))

            with self.assertRaises(IqError) as unknown:
                await self.client.request(domain, "rummy:iq:nosuchthing")
            self.assertEqual(unknown.exception.iq["error"]["condition"], "service-unavailable")

            push = await asyncio.wait_for(self.client.pushes.get(), LIMIT_S)
            self.assertEqual(str(push["from"]), table)
            self.assertEqual(push.xml.findtext("{rummy:iq:broadcast:turn}query/"
                                               "{rummy:iq:broadcast:turn}timeout"), "30000")
            await self.wait_for_log(service, lambda line: line.get("id") == push["id"]
                                    and line.get("type") == "result" and line["dir"] == "in")

        self.run_async(self.session(body))
        received = [line for line in read_log(service)
                    if line.get("dir") == "in" and line["from"].startswith(self.client.boundjid.bare)]
        self.assertIn("rummy:iq:cardthrow", [line["ns"] for line in received])

    async def wait_for_log(self, path, predicate):
        deadline = time.monotonic() + LIMIT_S
        while not any(predicate(line) for line in read_log(path)):
            self.assertLess(time.monotonic(), deadline, "the game service never logged it")
            await asyncio.sleep(0.02)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:])
