#!/usr/bin/python3
"""Writes the built-in TLS root certificates of the XMPP connection as C++.

The table of roots (roots.tsv beside this script) names each root and pins
it by its DER length and the first bytes of the SHA-256 digest of its DER.
The certificates themselves come from the PEM files of Debian's
ca-certificates package and, for rows the package no longer carries, from
further PEM files given with --pem (searched after the package, in the order
given): each row is matched by digest prefix and length, and the DER bytes
are written as arrays, in table order, into a C++ source. A row no source
carries is named on the output and left out.

  generate_builtin_roots.py [--table FILE] [--certs DIR] [--pem [LABEL=]FILE]...
                            [--output FILE]
      Generates the source and prints, for each row, the source that gave it
      or that it is missing.
  generate_builtin_roots.py --check FILE [--table FILE]
      Checks a generated source against the table (each array's row, name,
      length and digest prefix, table order, the rows named as left out)
      and prints the rows found and missing; exits 1 on any mismatch.

Standard library only; runs with Debian's /usr/bin/python3.
"""

import argparse
import base64
import collections
import glob
import hashlib
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_TABLE = os.path.join(HERE, "roots.tsv")
DEFAULT_CERTS = "/usr/share/ca-certificates/mozilla"
DEFAULT_OUTPUT = os.path.join(SOURCE_ROOT, "xmpp", "login", "BuiltinRootCertificates.cpp")
COLUMNS = ["row", "subject", "organisation", "valid_until", "bytes", "sha256_begins"]
BYTES_PER_LINE = 12

Row = collections.namedtuple("Row", COLUMNS)
PEM = re.compile(r"-----BEGIN CERTIFICATE-----(.*?)-----END CERTIFICATE-----", re.S)


class TableError(Exception):
    pass


def read_table(path):
    """The table's rows in order; '#' lines are comments, the first other line names the columns."""
    rows = []
    header_seen = False
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if not header_seen:
                if cells != COLUMNS:
                    raise TableError("%s:%d: columns must be %s" % (path, number, " ".join(COLUMNS)))
                header_seen = True
                continue
            if len(cells) != len(COLUMNS):
                raise TableError("%s:%d: %d cells, want %d" % (path, number, len(cells), len(COLUMNS)))
            try:
                row = Row(int(cells[0]), cells[1], cells[2], cells[3], int(cells[4]), cells[5].lower())
            except ValueError:
                raise TableError("%s:%d: place and length must be numbers" % (path, number))
            if not re.fullmatch(r"[0-9a-f]{8,64}", row.sha256_begins):
                raise TableError("%s:%d: digest prefix must be hex" % (path, number))
            if row.row != len(rows) + 1:
                raise TableError("%s:%d: place %d out of order" % (path, number, row.row))
            rows.append(row)
    return rows


def pem_certificates(text):
    """The DER of every well-formed PEM certificate block of the text, in order."""
    found = []
    for match in PEM.finditer(text):
        try:
            found.append(base64.b64decode("".join(match.group(1).split()), validate=True))
        except ValueError:
            continue
    return found


def read_certificates(folder):
    """(file name, DER) of every certificate in the folder's .crt files, by file name."""
    found = []
    for path in sorted(glob.glob(os.path.join(folder, "*.crt"))):
        with open(path, encoding="ascii", errors="replace") as pem:
            found += [(os.path.basename(path), der) for der in pem_certificates(pem.read())]
    return found


def parse_pem_source(argument):
    """(label, path) of a --pem argument: LABEL=FILE, or FILE labelled by its name."""
    label, equals, path = argument.partition("=")
    if not equals:
        return os.path.basename(argument), argument
    if not label or not path:
        raise TableError("--pem %s: want FILE or LABEL=FILE" % argument)
    return label, path


def read_pem_source(label, path):
    """(label and the certificate's place in the file, DER) of every certificate of a PEM file."""
    with open(path, encoding="ascii", errors="replace") as pem:
        ders = pem_certificates(pem.read())
    if not ders:
        raise TableError("--pem %s: no certificates in %s" % (label, path))
    return [("%s, certificate %d" % (label, place), der) for place, der in enumerate(ders, 1)]


def matches(row, der):
    return hashlib.sha256(der).hexdigest().startswith(row.sha256_begins)


def match_rows(rows, certificates):
    """{place: (file name, DER)} for the rows whose certificate is there.

    A digest prefix that matches with another length is an error: the table
    or the package is not what it claims to be.
    """
    found = {}
    for row in rows:
        for name, der in certificates:
            if not matches(row, der):
                continue
            if len(der) != row.bytes:
                raise TableError("row %d: %s has the digest prefix but %d bytes, want %d"
                                 % (row.row, name, len(der), row.bytes))
            found[row.row] = (name, der)
            break
    return found


def package_version():
    try:
        return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "ca-certificates"],
                              capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(rows, found, version, extra_labels=()):
    missing = [row for row in rows if row.row not in found]
    out = [
        "// Generated by tools/tls_roots/generate_builtin_roots.py from tools/tls_roots/roots.tsv",
        "// and the certificates of Debian's ca-certificates package (version %s)%s" % (
            version, "," if extra_labels else "."),
    ]
    if extra_labels:
        out.append("// then of: %s." % "; ".join(extra_labels))
    out += [
        "// Do not edit: run the generator again (see tools/tls_roots/README.md).",
        "//",
        "// %d of the table's %d roots; left out, no source carries them:" % (
            len(found), len(rows)),
    ]
    out += ["//   row %d: %s" % (row.row, row.subject) for row in missing] or ["//   none"]
    out += ["", '#include "BuiltinRootCertificates.h"', "", "namespace talk_base {",
            "namespace {", ""]
    for row in rows:
        if row.row not in found:
            continue
        name, der = found[row.row]
        out.append("// Row %d: %s (%s, valid until %s), from %s." % (
            row.row, row.subject, row.organisation, row.valid_until, name))
        out.append("const unsigned char kRoot%d[%d] = {" % (row.row, len(der)))
        for start in range(0, len(der), BYTES_PER_LINE):
            chunk = der[start:start + BYTES_PER_LINE]
            out.append("    " + " ".join("0x%02x," % byte for byte in chunk))
        out.append("};")
        out.append("")
    out.append("const BuiltinRootCertificate kRoots[] = {")
    for row in rows:
        if row.row in found:
            out.append("    {%d, %s, kRoot%d, sizeof(kRoot%d)}," % (
                row.row, cpp_text(row.subject), row.row, row.row))
    out += ["};", "", "}  // namespace", "",
            "BuiltinRootCertificateSet BuiltinRootCertificates() {",
            "  return {kRoots, sizeof(kRoots) / sizeof(kRoots[0])};",
            "}", "", "}  // namespace talk_base", ""]
    return "\n".join(out)


def report(rows, found_rows):
    for row in rows:
        state = "found  " if row.row in found_rows else "missing"
        detail = found_rows.get(row.row, "")
        print("%s row %2d: %s%s" % (state, row.row, row.subject, " (%s)" % detail if detail else ""))
    print("%d found, %d missing" % (len(found_rows), len(rows) - len(found_rows)))


def parse_generated(text):
    """({place: DER}, [(place, name) of the entry table], [places named as left out])."""
    arrays = {}
    for match in re.finditer(r"const unsigned char kRoot(\d+)\[(\d+)\] = \{(.*?)\};", text, re.S):
        data = bytes(int(value, 16) for value in re.findall(r"0x([0-9a-f]{2})", match.group(3)))
        if len(data) != int(match.group(2)):
            raise TableError("kRoot%s: %d bytes given, %s declared" % (
                match.group(1), len(data), match.group(2)))
        arrays[int(match.group(1))] = data
    entries = [(int(place), name.replace('\\"', '"').replace("\\\\", "\\"))
               for place, name, array, sized in re.findall(
                   r'\{(\d+), "((?:[^"\\]|\\.)*)", kRoot(\d+), sizeof\(kRoot(\d+)\)\}', text)
               if array == place == sized]
    left_out = [int(place) for place in re.findall(r"^//   row (\d+): ", text, re.M)]
    return arrays, entries, left_out


def check(rows, path):
    with open(path, encoding="utf-8") as source:
        arrays, entries, left_out = parse_generated(source.read())
    by_place = {row.row: row for row in rows}
    problems = []
    if [place for place, _ in entries] != sorted(arrays):
        problems.append("the entry table does not list every array once, in table order")
    for place, name in entries:
        row = by_place.get(place)
        der = arrays.get(place, b"")
        if row is None:
            problems.append("row %d is not in the table" % place)
            continue
        if name != row.subject:
            problems.append("row %d: name %r, table says %r" % (place, name, row.subject))
        if len(der) != row.bytes:
            problems.append("row %d: %d bytes, table says %d" % (place, len(der), row.bytes))
        if not matches(row, der):
            problems.append("row %d: SHA-256 begins %s, table says %s" % (
                place, hashlib.sha256(der).hexdigest()[:16], row.sha256_begins))
    missing = [row.row for row in rows if row.row not in arrays]
    if left_out != missing:
        problems.append("rows named as left out %s, missing %s" % (left_out, missing))
    report(rows, {place: "%d bytes" % len(arrays[place]) for place in arrays if place in by_place})
    for problem in problems:
        print("mismatch: " + problem)
    return not problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--table", default=DEFAULT_TABLE, help="the table of roots (roots.tsv)")
    parser.add_argument("--certs", default=DEFAULT_CERTS, help="folder of the package's .crt files")
    parser.add_argument("--pem", action="append", default=[], metavar="[LABEL=]FILE",
                        help="a further PEM file, searched after the package (repeatable)")
    parser.add_argument("--output", default=DEFAULT_OUTPUT, help="the C++ source to write")
    parser.add_argument("--check", metavar="FILE", help="check a generated source instead")
    args = parser.parse_args(argv)
    try:
        rows = read_table(args.table)
        if args.check:
            return 0 if check(rows, args.check) else 1
        certificates = read_certificates(args.certs)
        if not certificates:
            print("no certificates in %s: is Debian's ca-certificates installed?" % args.certs)
            return 1
        extra_labels = []
        for argument in args.pem:
            label, path = parse_pem_source(argument)
            extra_labels.append(label)
            certificates += read_pem_source(label, path)
        found = match_rows(rows, certificates)
    except (OSError, TableError) as error:
        print("error: %s" % error)
        return 1
    with open(args.output, "w", encoding="utf-8") as out:
        out.write(render(rows, found, package_version(), extra_labels))
    report(rows, {place: name for place, (name, _) in found.items()})
    print("wrote %s" % args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
