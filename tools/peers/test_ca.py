"""A throw-away certificate authority for the test servers.

Every key is an EC P-256 key (quick to make; TLS 1.2 and 1.3 both take it).
The work is done by the openssl command line tool, which the set-up needs
anyway, so no Python package beyond the standard library is required.
"""

import os
import secrets
import subprocess
from dataclasses import dataclass, field

_EC_KEY = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
_DAYS = "3650"


@dataclass
class CertFiles:
    """One certificate in PEM form and its private key."""
    cert: str
    key: str
    names: list = field(default_factory=list)

    def as_dict(self):
        return {"cert": self.cert, "key": self.key, "names": list(self.names)}


def _openssl(*args):
    proc = subprocess.run(["openssl", *args], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True)
    if proc.returncode != 0:
        raise RuntimeError("openssl %s failed: %s" % (args[0], proc.stderr.strip()))


def _san(names):
    parts = []
    for name in names:
        kind = "IP" if name.replace(".", "").isdigit() else "DNS"
        parts.append("%s:%s" % (kind, name))
    return "subjectAltName=" + ",".join(parts)


def _private(path):
    os.chmod(path, 0o600)
    return path


class TestAuthority:
    """Makes a CA in `folder` and issues certificates signed by it.

    Files are created with the owner's permissions only for keys; nothing is
    written outside `folder`.
    """

    def __init__(self, folder, common_name="Rummy Test CA"):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.ca = CertFiles(os.path.join(folder, "ca.pem"), os.path.join(folder, "ca.key"),
                            [common_name])
        _openssl("req", "-x509", *_EC_KEY, "-keyout", self.ca.key, "-out", self.ca.cert,
                 "-days", _DAYS, "-subj", "/O=Rummy Test/CN=" + common_name,
                 "-addext", "basicConstraints=critical,CA:TRUE",
                 "-addext", "keyUsage=critical,keyCertSign,cRLSign")
        _private(self.ca.key)

    def issue(self, stem, names):
        """A server certificate for `names` (first one is the common name)."""
        cert = os.path.join(self.folder, stem + ".pem")
        key = os.path.join(self.folder, stem + ".key")
        csr = os.path.join(self.folder, stem + ".csr")
        ext = os.path.join(self.folder, stem + ".ext")
        with open(ext, "w") as out:
            out.write("basicConstraints=critical,CA:FALSE\n"
                      "keyUsage=critical,digitalSignature,keyEncipherment\n"
                      "extendedKeyUsage=serverAuth\n" + _san(names) + "\n")
        _openssl("req", "-new", *_EC_KEY, "-keyout", key, "-out", csr,
                 "-subj", "/O=Rummy Test/CN=" + names[0])
        _openssl("x509", "-req", "-in", csr, "-CA", self.ca.cert, "-CAkey", self.ca.key,
                 "-set_serial", "0x" + secrets.token_hex(8), "-days", _DAYS,
                 "-extfile", ext, "-out", cert)
        os.remove(csr)
        os.remove(ext)
        return CertFiles(cert, _private(key), list(names))

    def self_signed(self, stem, names):
        """A certificate for `names` that no authority vouches for."""
        cert = os.path.join(self.folder, stem + ".pem")
        key = os.path.join(self.folder, stem + ".key")
        _openssl("req", "-x509", *_EC_KEY, "-keyout", key, "-out", cert, "-days", _DAYS,
                 "-subj", "/O=Untrusted/CN=" + names[0], "-addext", _san(names),
                 "-addext", "extendedKeyUsage=serverAuth")
        return CertFiles(cert, _private(key), list(names))
