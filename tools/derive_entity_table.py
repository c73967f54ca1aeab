#!/usr/bin/env python3
"""Derives Drelo's compiled-in entity table and default prefix lists.

    tools/derive_entity_table.py [--cty cty.csv] [--tqsl config.xml] [--out src/callsign]

Inputs
  cty.csv     the country file of Debian's hamradio-files: zones, coordinates (west positive),
              UTC offsets (with the sign reversed), DXCC numbers and the prefixes of every entity.
  config.xml  the configuration of Debian's trustedqsl: every DXCC entity with its number, its
              deleted flag and its ITU:CQ zone pairs, and the U.S. states and Canadian provinces
              with their zones.
  tools/entity_names.txt   our rows 1..456 and their names; the row numbers are fixed forever
              because every stored QSO refers to its entity by row.

Outputs (committed; the build never runs this script)
  src/callsign/EntityTableData.cpp     the 457 65-byte entity records
  src/callsign/DefaultPrefixLists.cpp  the 457 default prefix lists
  src/callsign/CountryFileMapping.cpp  which row each country-file entity fills, the rows with lists
              of their own and the tokens set by hand: what the program needs to derive the
              prefix lists from a newer cty.csv itself ("drelo-cli prefixes from-cty")

How rows relate to the reference files, and the list derivation, are in tools/entity_mapping.py.

The script prints a summary: rows set by hand, zone checks against config.xml, token counts and
tokens listed in more than one row.
"""

import argparse
import os
import sys

from entity_mapping import (ADDED_TOKENS, CA_PROVINCES, CANADA_ROW, HERE, OUTSIDE_CTY, REMOVED_TOKENS,
                            US_AREA_FIRST_ROWS, US_ROW, build_lists, check_list_order, fixed_lists,
                            match_tqsl_numbers, read_cty, read_names, read_tqsl, rows_of_numbers)

# The rows whose values are part of the table's definition. Fields: CQ, ITU, continent, latitude,
# longitude (west positive), UTC offset text, display prefix, DXCC number.
FIXED_ROWS = {
    1: ("21", "40", "AS", 34.40, -69.20, "+4.5", "YA", 3),
    4: ("01", "01", "NA", 61.20, 150.00, "-9.0", "KL", 6),
    8: ("39", "68", "AF", -37.70, -77.60, "+5.0", "FT8Z", 10),
    13: ("13", "74", "SA", -65.00, 64.00, "+4.0", "CE9", 13),
    19: ("17", "30", "AS", 55.00, -83.00, "+7.0", "UA9", 15),
    51: ("05", "09", "NA", 45.00, 80.00, "-4.0", "VE", 1),
    52: ("05", "09", "NA", 44.56, 64.01, "-4.0", "VE1", 1),
    112: ("16", "29", "EU", 55.80, -37.60, "+3.0", "UA", 54),
    330: ("05", "08", "NA", 43.00, 87.90, "-5.0", "K", 291),
    331: ("05", "08", "NA", 41.60, 73.00, "-5.0", "W1", 291),
    399: ("21", "39", "AS", 14.10, -42.80, "0", "J2/a", 2),
}

# U.S. state rows 331..378 by call area: (config.xml state code, latitude, longitude west positive,
# standard-time UTC offset). Coordinates are approximate geographic centres; config.xml has none.
US_STATES = {
    331: ("CT", 41.60, 73.00, -5), 332: ("ME", 45.25, 69.00, -5), 333: ("MA", 42.26, 71.81, -5),
    334: ("NH", 43.68, 71.58, -5), 335: ("RI", 41.68, 71.56, -5), 336: ("VT", 44.07, 72.67, -5),
    337: ("NJ", 40.19, 74.67, -5), 338: ("NY", 42.95, 75.53, -5),
    339: ("DE", 38.99, 75.51, -5), 340: ("MD", 39.05, 76.79, -5), 341: ("PA", 40.90, 77.84, -5),
    342: ("AL", 32.79, 86.83, -6), 343: ("FL", 28.63, 82.45, -5), 344: ("GA", 32.68, 83.22, -5),
    345: ("KY", 37.53, 85.30, -5), 346: ("NC", 35.56, 79.39, -5), 347: ("SC", 33.92, 80.90, -5),
    348: ("TN", 35.86, 86.35, -6), 349: ("VA", 37.52, 78.85, -5),
    350: ("AR", 34.90, 92.44, -6), 351: ("LA", 31.07, 92.00, -6), 352: ("MS", 32.74, 89.68, -6),
    353: ("NM", 34.41, 106.11, -7), 354: ("OK", 35.59, 97.49, -6), 355: ("TX", 31.48, 99.33, -6),
    356: ("CA", 37.18, 119.47, -8),
    357: ("AZ", 34.27, 111.66, -7), 358: ("ID", 44.39, 114.61, -7), 359: ("MT", 47.05, 109.63, -7),
    360: ("NV", 39.33, 116.63, -8), 361: ("OR", 43.94, 120.56, -8), 362: ("UT", 39.32, 111.67, -7),
    363: ("WA", 47.41, 120.53, -8), 364: ("WY", 43.00, 107.55, -7),
    365: ("MI", 44.35, 85.41, -5), 366: ("OH", 40.29, 82.79, -5), 367: ("WV", 38.64, 80.62, -5),
    368: ("IL", 40.04, 89.20, -6), 369: ("IN", 39.89, 86.28, -5), 370: ("WI", 44.62, 89.99, -6),
    371: ("CO", 39.00, 105.55, -7), 372: ("IA", 42.07, 93.50, -6), 373: ("KS", 38.50, 98.38, -6),
    374: ("MN", 46.28, 94.31, -6), 375: ("MO", 38.36, 92.46, -6), 376: ("NE", 41.50, 99.68, -6),
    377: ("ND", 47.45, 100.47, -6), 378: ("SD", 44.44, 100.23, -6),
}
# Deleted rows: config.xml gives number and zones; position, continent and the historical display
# prefix are set by hand. A pair is chosen where config.xml lists several zones.
DELETED_ROWS = {
    400: (-9.40, -46.35, "AF", "VQ9/a", None), 401: (15.88, 78.63, "NA", "HK0/b", None),
    402: (-5.20, -72.50, "AF", "VQ9/b", None), 403: (9.56, -44.06, "AF", "VQ6", None),
    404: (5.98, -116.07, "OC", "ZC5", None), 405: (9.00, 79.50, "NA", "KZ5", None),
    406: (-5.14, -119.42, "OC", "PK6", None), 407: (-11.70, -43.25, "AF", "FH8", None),
    408: (50.08, -14.42, "EU", "OK", None), 409: (20.42, -72.83, "AS", "CR8/d", None),
    410: (12.80, -45.03, "AS", "7O", "39:21"), 411: (-5.68, -53.66, "AF", "VQ9/d", None),
    412: (-10.17, -51.17, "AF", "VQ9/f", None), 413: (14.69, 17.44, "AF", "FF", None),
    414: (21.03, -105.85, "AS", "FI", None), 415: (11.93, -79.83, "AS", "FN", None),
    416: (-4.27, -15.28, "AF", "FQ", "52:36"), 417: (51.00, -10.00, "EU", "DL", None),
    418: (52.52, -13.40, "EU", "Y2", None), 419: (-12.37, -46.43, "AF", "FR/g", None),
    420: (15.50, -73.83, "AS", "CR8/g", None), 421: (5.56, 0.20, "AF", "ZD4", None),
    422: (2.04, -45.34, "AF", "I5", None), 423: (29.38, 10.17, "AF", "EA9/i", None),
    424: (-6.20, -106.82, "OC", "PK1", None), 425: (15.35, -42.60, "AS", "VS9K", None),
    426: (61.78, -34.35, "EU", "UN1", None), 427: (17.50, -56.00, "AS", "VS9/k", None),
    428: (28.50, -48.00, "AS", "8Z5", None), 429: (3.14, -101.69, "AS", "VS2", None),
    430: (43.88, -125.33, "AS", "C9", None), 431: (-23.63, 178.92, "OC", "1M", None),
    432: (-2.53, -140.72, "OC", "JZ0", None), 433: (-1.27, -116.83, "OC", "PK5", None),
    434: (47.56, 52.71, "NA", "VO", "09:05"), 435: (26.21, -127.68, "AS", "KR6", None),
    436: (20.42, -136.08, "AS", "7J1", None), 437: (31.78, -35.22, "AS", "ZC6", None),
    438: (-9.44, -147.18, "OC", "VK9/p", None), 439: (-26.62, -15.15, "AF", "ZS0", None),
    440: (-8.56, -125.57, "OC", "CR8/t", None), 441: (-3.38, -29.36, "AF", "9U5", None),
    442: (49.24, -6.99, "EU", "9S4", None), 443: (1.55, -110.35, "OC", "VS4", None),
    444: (29.10, -45.00, "AS", "8Z4", None), 445: (14.30, 80.30, "NA", "KS4", None),
    446: (4.85, -31.60, "AF", "ST0", "48:34"), 447: (27.33, -88.61, "AS", "AC3", None),
    448: (3.59, -98.67, "OC", "PK4", None), 449: (17.40, 83.93, "NA", "KS4/s", None),
    450: (35.77, 5.80, "AF", "CN2", None), 451: (-4.20, -152.18, "OC", "VK9/n", None),
    452: (29.65, -91.12, "AS", "AC4", None), 453: (45.65, -13.78, "EU", "MF2", None),
    454: (-22.96, -14.51, "AF", "ZS9", None), 455: (15.37, -44.19, "AS", "4W", None),
    456: (-6.16, -39.20, "AF", "VQ1", None),
}

def offset_text(offset, deleted):
    if deleted:
        return "0"
    if offset == 0:
        return "0.0"
    digits = "%.2f" % abs(offset) if round(abs(offset) * 4) % 2 else "%.1f" % abs(offset)
    text = ("+" if offset > 0 else "-") + digits
    if len(text) > 5 and offset > 0:
        text = digits  # "12.75": the field has room for five characters
    assert len(text) <= 5, text
    return text


def pick_zone(zones, choice, what, notes):
    """Returns (cq, itu) from config.xml pairs ITU:CQ, checking a hand choice against them."""
    if choice:
        itu, cq = choice.split(":")
        assert (itu, cq) in zones, (what, choice, zones)
        notes.append("%s: zone pair ITU %s CQ %s chosen from %s" % (what, itu, cq, zones))
        return cq, itu
    assert len(zones) == 1, (what, zones)
    return zones[0][1], zones[0][0]


def us_itu_zone(lon):
    return "06" if lon > 110 else "07" if lon > 90 else "08"


def build_rows(names, numbers, tqsl, tqsl_sub, cty):
    cty_by_number = {e["number"]: e for e in cty if not e["wae"]}
    rows, notes = {}, []
    rows[0] = ("", "00", "00", "", None, None, None, "", None)
    for row in range(1, 457):
        number = numbers[row]
        deleted = row >= 399
        entity = tqsl[number]
        if row in FIXED_ROWS:
            cq, itu, cont, lat, lon, off, prefix, code = FIXED_ROWS[row]
            assert code == number, (row, code, number)
            rows[row] = (names[row], cq, itu, cont, lat, lon, off, prefix, code)
            notes.append("row %d %s: fixed values" % (row, names[row]))
            continue
        if row in US_STATES:
            code, lat, lon, off = US_STATES[row]
            zones = tqsl_sub[("US_STATE", code)]
            cq = {z[1] for z in zones}
            assert len(cq) == 1, (row, zones)
            itu = us_itu_zone(lon)
            if ("%s" % itu, list(cq)[0]) not in zones:
                sys.exit("row %d: ITU zone %s not in %s" % (row, itu, zones))
            area = max((first, d) for d, first in US_AREA_FIRST_ROWS.items() if first <= row)[1]
            rows[row] = (names[row], list(cq)[0], itu, "NA", lat, lon, offset_text(off, False),
                         "W" + area, 291)
            continue
        if row in CA_PROVINCES:
            code, lat, lon, off, choice, prefix, _ = CA_PROVINCES[row]
            cq, itu = pick_zone(tqsl_sub[("CA_PROVINCE", code)], choice, "row %d" % row, notes)
            rows[row] = (names[row], cq, itu, "NA", lat, lon, offset_text(off, False), prefix, 1)
            continue
        if deleted:
            assert entity["deleted"], (row, entity)
            lat, lon, cont, prefix, choice = DELETED_ROWS[row]
            cq, itu = pick_zone(entity["zones"], choice, "row %d" % row, notes)
            rows[row] = (names[row], cq, itu, cont, lat, lon, "0", prefix, number)
            continue
        if row in OUTSIDE_CTY:
            entry = OUTSIDE_CTY[row]
            cq, itu = pick_zone(entity["zones"], None, "row %d" % row, notes)
            if "cty" in entry:
                e = cty_by_number[entry["cty"]]
                assert (str(e["itu"]).zfill(2), str(e["cq"]).zfill(2)) == (itu, cq), row
                values = (e["continent"], e["lat"], e["lon"], e["offset"], entry["prefix"])
                notes.append("row %d %s: values of cty.csv's %s, number %d from config.xml"
                             % (row, names[row], e["name"], number))
            else:
                values = entry["values"]
                notes.append("row %d %s: not in cty.csv, position/offset/prefix by hand"
                             % (row, names[row]))
            cont, lat, lon, off, prefix = values
            rows[row] = (names[row], cq, itu, cont, lat, lon, offset_text(off, False), prefix, number)
            continue
        assert not entity["deleted"], (row, names[row])
        e = cty_by_number[number]
        cq, itu = "%02d" % e["cq"], "%02d" % e["itu"]
        if (itu, cq) not in entity["zones"]:
            # config.xml decides; it lists a single pair wherever cty.csv disagrees.
            assert len(entity["zones"]) == 1, (row, entity["zones"])
            notes.append("row %d %s: zones of config.xml ITU %s CQ %s instead of cty.csv's ITU %s CQ %s"
                         % ((row, names[row]) + entity["zones"][0] + (itu, cq)))
            itu, cq = entity["zones"][0]
        rows[row] = (names[row], cq, itu, e["continent"], e["lat"], e["lon"],
                     offset_text(e["offset"], False), e["primary"], number)
    return rows, notes


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_mapping(out_dir, header, numbers):
    rows = rows_of_numbers(numbers)
    fixed = sorted(fixed_lists())
    with open(os.path.join(out_dir, "CountryFileMapping.cpp"), "w", encoding="ascii") as f:
        f.write(header)
        f.write('#include "callsign/CountryFileMapping.h"\n\n')
        f.write("// clang-format off\n")
        f.write("const CountryFileEntityRow kCountryFileEntityRows[] = {\n")
        for number in sorted(rows):
            f.write("    {%d, %d},\n" % (number, -1 if rows[number] is None else rows[number]))
        f.write("};\nconst int kCountryFileEntityRowCount = %d;\n\n" % len(rows))
        f.write("const int kRowsWithOwnLists[] = {\n")
        for i in range(0, len(fixed), 16):
            f.write("    %s,\n" % ", ".join(str(r) for r in fixed[i:i + 16]))
        f.write("};\nconst int kRowsWithOwnListCount = %d;\n\n" % len(fixed))
        for name, edits in (("kTokensAddedByHand", ADDED_TOKENS), ("kTokensRemovedByHand", REMOVED_TOKENS)):
            pairs = [(row, t) for row in sorted(edits) for t in edits[row]]
            f.write("const RowToken %s[] = {\n" % name)
            for row, t in pairs:
                f.write("    {%d, %s},\n" % (row, c_string(t)))
            f.write("};\nconst int %sCount = %d;\n" % (name, len(pairs)))
        f.write("// clang-format on\n")


def write_outputs(out_dir, rows, lists, numbers):
    header = ("// Generated by tools/derive_entity_table.py from cty.csv (hamradio-files) and config.xml\n"
              "// (trustedqsl). Do not edit by hand: change the script and run it again.\n")
    with open(os.path.join(out_dir, "EntityTableData.cpp"), "w", encoding="ascii") as f:
        f.write(header)
        f.write('#include "callsign/EntityTableData.h"\n\n')
        f.write("// clang-format off\nconst DxccEntity kEntityTable[kEntityCount] = {\n")
        for row in range(457):
            name, cq, itu, cont, lat, lon, off, prefix, code = rows[row]
            fields = [name.ljust(24) if row else "", cq, itu, cont,
                      "" if lat is None else "%6.2f" % lat, "" if lon is None else "%7.2f" % lon,
                      "" if off is None else off.rjust(5), prefix.ljust(5) if row else "",
                      "" if code is None else str(code)]
            widths = [24, 2, 2, 2, 6, 7, 5, 5, 3]
            for value, width in zip(fields, widths):
                assert len(value) <= width and value.isascii(), (row, value)
            f.write("    {%s}, // %d\n" % (", ".join(c_string(v) for v in fields), row))
        f.write("};\n// clang-format on\n")
    with open(os.path.join(out_dir, "DefaultPrefixLists.cpp"), "w", encoding="ascii") as f:
        f.write(header)
        f.write('#include "callsign/DefaultPrefixLists.h"\n\n')
        f.write("// clang-format off\nconst char* const kDefaultPrefixLists[kEntityCount] = {\n")
        for row in range(457):
            text = "," + ",".join(lists[row]) + ","
            f.write("    %s, // %d\n" % (c_string(text), row))
        f.write("};\n// clang-format on\n")
    write_mapping(out_dir, header, numbers)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cty", default="/usr/share/hamradio-files/cty.csv")
    parser.add_argument("--tqsl", default="/usr/share/TrustedQSL/config.xml")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "src", "callsign"))
    args = parser.parse_args()

    names = read_names()
    tqsl, tqsl_sub = read_tqsl(args.tqsl)
    cty = read_cty(args.cty)
    numbers = match_tqsl_numbers(names, tqsl)
    rows, notes = build_rows(names, numbers, tqsl, tqsl_sub, cty)
    lists = build_lists(numbers, cty)
    check_list_order(lists)
    write_outputs(args.out, rows, lists, numbers)

    for note in notes:
        print(note)
    total = sum(len(t) for t in lists.values())
    whole = sum(1 for t in lists.values() for x in t if x.endswith("$"))
    print("tokens: %d (%d whole-call tokens)" % (total, whole))
    seen = {}
    for row in range(457):
        for t in set(lists[row]):
            seen.setdefault(t, []).append(row)
    for t, where in sorted(seen.items()):
        if len(where) > 1:
            print("token %s in rows %s" % (t, where))
    unused = [n for n, e in tqsl.items() if n and n not in numbers.values()]
    print("config.xml entities without a row: %s" % ", ".join(
        "%d %s" % (n, tqsl[n]["name"]) for n in sorted(unused)))


if __name__ == "__main__":
    main()
