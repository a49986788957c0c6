"""The Prosody configuration of one test server instance."""

from dataclasses import dataclass, field

# Payload namespaces of the game's requests to the connected server (no "to",
# or "to" = the domain) that the game server serves itself: the payment
# receipt, the rules scripts' packets, the promotions and the gift store.
FORWARD_NAMESPACES = (
    "velmo:iq:payment",
    "game:iq:luaInfo",
    "game:iq:promotions",
    "game:iq:giftshash",
    "game:iq:giftitems",
    "game:iq:giftbuy",
)


def lua_string(text):
    """`text` as a Lua string literal."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"%s"' % escaped


@dataclass
class ProsodySetup:
    """Everything the configuration names.

    `bad_cert_hosts` maps extra virtual host names to the CertFiles they
    present at STARTTLS, so a client can be shown a wrong certificate over
    the real login path.
    """
    folder: str
    plugin_folder: str
    host: str
    component_domain: str
    component_secret: str
    c2s_port: int
    component_port: int
    cert: object
    bad_cert_hosts: dict = field(default_factory=dict)
    address: str = "127.0.0.1"
    log_level: str = "info"
    # Requests to the domain in these namespaces go on to the component
    # (mod_rummy_forward); it answers within `forward_timeout` seconds or the
    # client gets service-unavailable.
    forward_namespaces: tuple = FORWARD_NAMESPACES
    forward_timeout: float = 10.0

    @property
    def data_folder(self):
        return self.folder + "/data"

    @property
    def config_path(self):
        return self.folder + "/prosody.cfg.lua"

    @property
    def log_path(self):
        return self.folder + "/prosody.log"

    @property
    def pid_path(self):
        return self.folder + "/prosody.pid"


def _ssl_block(cert):
    return "{ certificate = %s; key = %s; }" % (lua_string(cert.cert), lua_string(cert.key))


def render(setup):
    """The configuration file's text for `setup`."""
    lines = [
        "-- Written by tools/peers/xmpp_server.py for one test run.",
        "run_as_root = true",
        "daemonize = false",
        "pidfile = %s" % lua_string(setup.pid_path),
        "data_path = %s" % lua_string(setup.data_folder),
        "plugin_paths = { %s }" % lua_string(setup.plugin_folder),
        "log = { { levels = { min = %s }; to = \"file\"; filename = %s; } }"
        % (lua_string(setup.log_level), lua_string(setup.log_path)),
        "interfaces = { %s }" % lua_string(setup.address),
        "c2s_ports = { %d }" % setup.c2s_port,
        "c2s_interfaces = { %s }" % lua_string(setup.address),
        "component_ports = { %d }" % setup.component_port,
        "component_interfaces = { %s }" % lua_string(setup.address),
        # No server-to-server listener: its default port is fixed and would
        # clash between instances.
        "modules_disabled = { \"s2s\"; \"offline\"; }",
        "modules_enabled = { \"roster\"; \"saslauth\"; \"tls\"; \"disco\"; \"ping\"; "
        "\"rummy_relay\"; \"rummy_forward\"; }",
        "c2s_require_encryption = true",
        "allow_unencrypted_plain_auth = false",
        "authentication = \"internal_plain\"",
        "storage = \"internal\"",
        "ssl = %s" % _ssl_block(setup.cert),
        "",
        "VirtualHost %s" % lua_string(setup.host),
        "    ssl = %s" % _ssl_block(setup.cert),
        "    rummy_forward_component = %s" % lua_string(setup.component_domain),
        "    rummy_forward_namespaces = { %s }"
        % "".join("%s; " % lua_string(ns) for ns in setup.forward_namespaces),
        "    rummy_forward_timeout = %s" % repr(float(setup.forward_timeout)),
    ]
    for name, cert in sorted(setup.bad_cert_hosts.items()):
        lines += ["", "VirtualHost %s" % lua_string(name), "    ssl = %s" % _ssl_block(cert)]
    lines += [
        "",
        "Component %s" % lua_string(setup.component_domain),
        "    component_secret = %s" % lua_string(setup.component_secret),
        "",
    ]
    return "\n".join(lines)
