"""The generator of the built-in TLS roots, run as people run it.

A small table over real certificates of Debian's ca-certificates: the rows
found are written in table order and the missing one is named; the check
mode accepts that output, refuses it changed by one byte, and accepts the
checked-in xmpp/login/BuiltinRootCertificates.cpp against the real table.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.environ.get("RUMMY_SOURCE_ROOT",
                      os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(
                          os.path.abspath(__file__))))))
GENERATOR = os.path.join(ROOT, "tools", "tls_roots", "generate_builtin_roots.py")
TABLE = os.path.join(ROOT, "tools", "tls_roots", "roots.tsv")
GENERATED = os.path.join(ROOT, "xmpp", "login", "BuiltinRootCertificates.cpp")
PACKAGE = "/usr/share/ca-certificates/mozilla"
# Two certificates the package carries (rows 1 and 3 of the real table) and
# one it does not.
CARRIED = ["Comodo_AAA_Services_root.crt", "DigiCert_Global_Root_CA.crt"]
HEADER = "row\tsubject\torganisation\tvalid_until\tbytes\tsha256_begins\n"
ROWS = [
    "1\tAAA Certificate Services\tComodo CA Limited\t2028-12-31\t1078\td7a7a0fb5d7e2731\n",
    "2\tNo Such Root\tNobody\t2030-01-01\t900\t0123456789abcdef\n",
    "3\tDigiCert Global Root CA\tDigiCert Inc\t2031-11-10\t947\t4348a0e9444c78cb\n",
]


def run(*args):
    done = subprocess.run(["/usr/bin/python3", "-B", GENERATOR] + list(args),
                          capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


@unittest.skipUnless(all(os.path.isfile(os.path.join(PACKAGE, name)) for name in CARRIED),
                     "Debian's ca-certificates is not installed")
class SmallTableTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="rummy-roots-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.certs = os.path.join(self.folder, "certs")
        os.mkdir(self.certs)
        for name in CARRIED:
            shutil.copy(os.path.join(PACKAGE, name), self.certs)
        self.output = os.path.join(self.folder, "Roots.cpp")

    def table(self, rows):
        path = os.path.join(self.folder, "roots.tsv")
        with open(path, "w", encoding="utf-8") as out:
            out.write("# a comment line\n" + HEADER + "".join(rows))
        return path

    def generate(self, rows):
        return run("--table", self.table(rows), "--certs", self.certs, "--output", self.output)

    def test_rows_found_are_written_in_order_and_the_missing_one_is_named(self):
        code, out = self.generate(ROWS)
        self.assertEqual(code, 0, out)
        self.assertIn("found   row  1: AAA Certificate Services (Comodo_AAA_Services_root.crt)", out)
        self.assertIn("missing row  2: No Such Root", out)
        self.assertIn("found   row  3: DigiCert Global Root CA (DigiCert_Global_Root_CA.crt)", out)
        self.assertIn("2 found, 1 missing", out)
        with open(self.output, encoding="utf-8") as source:
            text = source.read()
        self.assertIn("//   row 2: No Such Root\n", text)
        self.assertLess(text.index("kRoot1[1078]"), text.index("kRoot3[947]"))
        self.assertIn('{1, "AAA Certificate Services", kRoot1, sizeof(kRoot1)},\n'
                      '    {3, "DigiCert Global Root CA", kRoot3, sizeof(kRoot3)},', text)
        code, out = run("--check", self.output, "--table", self.table(ROWS))
        self.assertEqual(code, 0, out)
        self.assertIn("2 found, 1 missing", out)

    def test_check_refuses_a_changed_byte_and_a_wrong_left_out_list(self):
        self.assertEqual(self.generate(ROWS)[0], 0)
        with open(self.output, encoding="utf-8") as source:
            text = source.read()
        cases = [
            ("a changed byte", text.replace("0x30, 0x82,", "0x31, 0x82,", 1), "SHA-256 begins"),
            ("a root left out unnamed", text.replace("//   row 2: No Such Root\n", ""), "left out"),
        ]
        for what, changed, complaint in cases:
            with self.subTest(what):
                with open(self.output, "w", encoding="utf-8") as out:
                    out.write(changed)
                code, out = run("--check", self.output, "--table", self.table(ROWS))
                self.assertEqual(code, 1, out)
                self.assertIn("mismatch: ", out)
                self.assertIn(complaint, out)

    def test_a_digest_match_with_another_length_stops_the_generator(self):
        wrong_length = ROWS[0].replace("\t1078\t", "\t1077\t")
        code, out = self.generate([wrong_length])
        self.assertEqual(code, 1, out)
        self.assertIn("has the digest prefix but 1078 bytes, want 1077", out)
        self.assertFalse(os.path.exists(self.output))


class CheckedInSourceTest(unittest.TestCase):
    def test_the_generated_source_matches_the_table(self):
        code, out = run("--check", GENERATED, "--table", TABLE)
        print(out)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main(verbosity=2)
