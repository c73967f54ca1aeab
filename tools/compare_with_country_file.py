#!/usr/bin/env python3
"""Compares Drelo's resolution of the super-check-partial callsigns with the country file's.

    tools/compare_with_country_file.py path/to/drelo-cli [--scp MASTER.SCP] [--cty cty.csv]
                                       [--prefix-file DxccPfx.txt]

Every callsign of MASTER.SCP is resolved by `drelo-cli resolve -` and by the country file's own
rules (exact-call entries first, then the longest prefix; for calls with "/" the usual reading:
/MM is no entity, /P /M /QRP and a portable digit are ignored, of two remaining parts the shorter
one is the prefix). The script prints how many calls get the same DXCC number and groups the
differences by kind, with examples. With --prefix-file the tool resolves with that prefix file
(for instance one made by "drelo-cli prefixes from-cty"), as the program does from its folder.
"""

import argparse
import collections
import csv
import os
import shutil
import subprocess
import tempfile

from entity_mapping import strip_modifiers

NEW_ENTITIES = {516, 517, 518, 519, 520, 521, 522}  # entities later than our table
RUSSIA = {15, 54, 126}
IGNORED_SUFFIXES = {"P", "M", "QRP", "A", "AM", "LH", "J", "JOTA", "YL", "FF"}


def read_cty(path):
    prefixes, exact, names = {}, {}, {}
    with open(path, encoding="latin-1") as f:
        for fields in csv.reader(f):
            number = int(fields[2])
            names.setdefault(number, fields[1])
            for token in fields[9].strip().rstrip(";").split():
                token = strip_modifiers(token)
                if token.startswith("="):
                    exact.setdefault(token[1:], number)
                else:
                    prefixes.setdefault(token, number)
    return prefixes, exact, names


def longest_prefix(text, prefixes):
    for k in range(len(text), 0, -1):
        if text[:k] in prefixes:
            return prefixes[text[:k]]
    return 0


def cty_resolve(call, prefixes, exact):
    if call in exact:
        return exact[call]
    parts = call.split("/")
    if parts[-1] == "MM":
        return 0
    while len(parts) > 1 and (parts[-1] in IGNORED_SUFFIXES or parts[-1].isdigit()):
        parts.pop()
    if "/".join(parts) in exact:
        return exact["/".join(parts)]
    if len(parts) >= 2:
        a, b = parts[0], parts[1]
        text = a if len(a) <= len(b) else b
    else:
        text = parts[0]
    return longest_prefix(text, prefixes)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("cli")
    parser.add_argument("--scp", default="/usr/share/hamradio-files/MASTER.SCP")
    parser.add_argument("--cty", default="/usr/share/hamradio-files/cty.csv")
    parser.add_argument("--prefix-file")
    args = parser.parse_args()

    prefixes, exact, names = read_cty(args.cty)
    with open(args.scp, encoding="latin-1") as f:
        calls = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    # The tool reads the prefix file from its current folder: an empty folder means none.
    with tempfile.TemporaryDirectory() as folder:
        if args.prefix_file:
            shutil.copy(args.prefix_file, os.path.join(folder, "DxccPfx.txt"))
        out = subprocess.run([os.path.abspath(args.cli), "resolve", "-"], input="\n".join(calls) + "\n",
                             text=True, capture_output=True, check=True, cwd=folder).stdout.splitlines()
    assert len(out) == len(calls)

    agree = resolved = 0
    kinds = collections.Counter()
    pairs = collections.Counter()
    examples = collections.defaultdict(list)
    for call, line in zip(calls, out):
        fields = line.split("\t")
        ours = int(fields[2]) if fields[2] else 0
        resolved += fields[1] != "0"
        theirs = cty_resolve(call, prefixes, exact)
        if ours == theirs:
            agree += 1
            continue
        if theirs in NEW_ENTITIES:
            kind = "entity created or split after the table was made"
        elif ours == 13 and call.startswith("KC4") or ours == 105 and call.startswith("KG4"):
            kind = "US KC4/KG4 calls: the token lists of Antarctica/Guantanamo come first"
        elif ours in RUSSIA and theirs in RUSSIA:
            kind = "Russia: Asiatic/European/Kaliningrad split by the fixed token lists"
        elif "/" in call:
            kind = "portable form read by the separator rule"
        elif call in exact:
            kind = "individual station listed by the country file (exact call)"
        elif ours == 0:
            kind = "no token of ours"
        else:
            kind = "other prefix allocation"
        kinds[kind] += 1
        pairs[(theirs, ours)] += 1
        if len(examples[kind]) < 8:
            examples[kind].append("%s (%s -> %s)" % (call, theirs, ours))

    total = len(calls)
    print("calls: %d; resolved to an entity row: %d (%.2f%%)" % (total, resolved, 100.0 * resolved / total))
    print("same DXCC number as the country file: %d (%.2f%%)" % (agree, 100.0 * agree / total))
    print("differences: %d" % (total - agree))
    for kind, count in kinds.most_common():
        print("  %6d  %s" % (count, kind))
        print("          e.g. " + ", ".join(examples[kind]))
    print("most frequent (country file -> ours) pairs:")
    for (theirs, ours), count in pairs.most_common(15):
        print("  %6d  %s %s -> %s %s" % (count, theirs, names.get(theirs, "none"), ours, names.get(ours, "")))


if __name__ == "__main__":
    main()
