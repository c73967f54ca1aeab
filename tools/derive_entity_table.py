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

The script prints a summary: rows set by hand, zone checks against config.xml, token counts and
tokens listed in more than one row.
"""

import argparse
import csv
import html
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

# Our names whose config.xml name differs by more than abbreviations ("Is." = Islands, ...).
TQSL_ALIASES = {
    "Agalega & St. Brandon": "AGALEGA & SAINT BRANDON ISLANDS",
    "Amsterdam & St. Paul": "AMSTERDAM & SAINT PAUL ISLANDS",
    "Andaman & Nicobar": "ANDAMAN & NICOBAR ISLANDS",
    "Auckland & Campbell": "NEW ZEALAND SUBANTARCTIC ISLANDS",
    "Banaba": "BANABA ISLAND",
    "Bouvet": "BOUVET ISLAND",
    "Central African Rep": "CENTRAL AFRICAN REPUBLIC",
    "Chatham Is.": "CHATHAM ISLAND",
    "Chesterfield": "CHESTERFIELD ISLANDS",
    "Cocos-Keeling": "COCOS (KEELING) ISLANDS",
    "Congo": "REPUBLIC OF THE CONGO",
    "Crozet": "CROZET ISLAND",
    "East Timor": "TIMOR - LESTE",
    "Fed. Rep. of Germany": "FEDERAL REPUBLIC OF GERMANY",
    "Fiji": "FIJI ISLANDS",
    "French St. Martin": "SAINT MARTIN",
    "Glorioso": "GLORIOSO ISLAND",
    "ITU HQ Geneva": "ITU HQ",
    "Ivory Coast": "COTE D'IVOIRE",
    "Juan de Nova": "JUAN DE NOVA, EUROPA",
    "Juan Fernandez Is.": "JUAN FERNANDEZ ISLAND",
    "Kaliningradsk": "KALININGRAD",
    "Kampuchea": "CAMBODIA",
    "Kerguelen": "KERGUELEN ISLAND",
    "Kermadec Is.": "KERMADEC ISLAND",
    "Laccadive Is.": "LAKSHADWEEP ISLANDS",
    "Macau": "MACAO",
    "Macedonia": "NORTH MACEDONIA",
    "Maldive Is.": "MALDIVES",
    "Marion I.": "PRINCE EDWARD & MARION ISLANDS",
    "Mauritius": "MAURITIUS ISLAND",
    "Mayotte": "MAYOTTE ISLAND",
    "Netherlands Antilles": "BONAIRE,CURACAO (NETH ANTILLES) (DELETED)",
    "North Korea": "DPRK (NORTH KOREA)",
    "Pagalu I.": "ANNOBON",
    "Peter I I.": "PETER 1 ISLAND",
    "Republic of Guinea": "GUINEA",
    "Republic of Montenegro": "MONTENEGRO",
    "Reunion": "REUNION ISLAND",
    "Revilla Gigedo": "REVILLAGIGEDO",
    "San Andres": "SAN ANDRES ISLAND",
    "Seychelles": "SEYCHELLES ISLANDS",
    "Sint Maarten": "SINT MAARTEN, SABA, SAINT EUSTATIUS (DELETED)",
    "Slovakia": "SLOVAK REPUBLIC",
    "South Africa": "REPUBLIC OF SOUTH AFRICA",
    "South Georgia": "SOUTH GEORGIA ISLAND",
    "South Korea": "REPUBLIC OF KOREA",
    "South Orkney": "SOUTH ORKNEY ISLANDS",
    "South Sandwich": "SOUTH SANDWICH ISLANDS",
    "South Shetland": "SOUTH SHETLAND ISLANDS",
    "Sov Mil Order of Malta": "SOVEREIGN MILITARY ORDER OF MALTA",
    "St. Peter & St. Paul": "SAINT PETER AND PAUL ROCKS",
    "Swaziland": "KINGDOM OF ESWATINI",
    "Temotu Prov.": "TEMOTU PROVINCE",
    "Trindade & Martim Vaz": "TRINDADE & MARTIM VAZ ISLANDS",
    "Tristan da Cunha": "TRISTAN DA CUNHA & GOUGH ISLANDS",
    "Tromelin": "TROMELIN ISLAND",
    "Turks & Caicos": "TURKS & CAICOS ISLANDS",
    "UK Bases on Cyprus": "U K BASES ON CYPRUS",
    "United Nations HQ NY": "UNITED NATIONS HQ",
    "Vatican": "VATICAN CITY",
    "Vietnam": "VIET NAM",
    "Western Samoa": "SAMOA",
    "Yugoslavia": "SERBIA",
    "Zaire": "DEMOCRATIC REPUBLIC OF THE CONGO",
    "Celebe & Molucca Is. (d)": "CELEBES & MOLUCCA ISLANDS (DELETED)",
    "Comoros (d)": "COMORO ISLANDS (DELETED)",
    "Dem. Rep. of Yemen (d)": "PEOPLE'S DEM REP OF YEMEN (DELETED)",
    "Fr.Equatorial Africa (d)": "FRENCH EQUATORIAL AFRICA (DELETED)",
    "German Dem. Rep. (d)": "GERMAN DEMOCRATIC REPUBLIC (DELETED)",
    "Kuwait/Saudi Arab Nz (d)": "KUWAIT/SAUDI ARABIA NEUTRAL ZONE (DELETED)",
    "Okinawa (Ryukyu Is.) (d)": "OKINAWA (DELETED)",
    "Saudi Arabia/Iraq Nz (d)": "SAUDI ARABIA/IRAQ NEUTRAL ZONE (DELETED)",
    "Serrana Bank/Ron. Cay(d)": "SERRANA BANK & RONCADOR CAY (DELETED)",
    "Swan Is. (d)": "SWAN ISLAND (DELETED)",
    "Terr. New Guinea (d)": "TERRITORY OF NEW GUINEA (DELETED)",
    "Yemen Arab Rep. (d)": "YEMEN ARAB REPUBLIC (DELETED)",
}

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
US_AREA_FIRST_ROWS = {"1": 331, "2": 337, "3": 339, "4": 342, "5": 350, "6": 356, "7": 357, "8": 365,
                      "9": 368, "0": 371}

# Canadian province rows 52..64: (config.xml code, latitude, longitude of the capital, standard-time
# offset, chosen ITU:CQ pair for provinces that span several zones, display prefix, prefix tokens).
CA_PROVINCES = {
    52: ("NS", 44.56, 64.01, -4, None, "VE1", ["VA1", "VE1"]),
    53: ("NB", 45.96, 66.64, -4, None, "VE9", ["VA9", "VE9"]),
    54: ("PE", 46.24, 63.13, -4, None, "VY2", ["VY2"]),
    55: ("PQ", 46.81, 71.21, -5, "04:05", "VE2", ["VA2", "VE2"]),
    56: ("ON", 43.65, 79.38, -5, "04:04", "VE3", ["VA3", "VE3"]),
    57: ("MB", 49.90, 97.14, -6, "03:04", "VE4", ["VA4", "VE4"]),
    58: ("SK", 50.45, 104.61, -6, None, "VE5", ["VA5", "VE5"]),
    59: ("AB", 53.55, 113.49, -7, None, "VE6", ["VA6", "VE6"]),
    60: ("BC", 48.43, 123.37, -8, None, "VE7", ["VA7", "VE7"]),
    61: ("YT", 60.72, 135.06, -8, None, "VY1", ["VY1"]),
    62: ("NT", 62.45, 114.37, -7, "02:01", "VE8", ["VE8"]),
    63: ("NF", 47.56, 52.71, -3.5, "09:05", "VO1", ["VO1", "VO2"]),
    64: ("NU", 63.75, 68.52, -5, "04:02", "VY0", ["VY0"]),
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

# Current rows of ours that are deleted entities by now and so missing from cty.csv: set by hand,
# or taken from the cty.csv entity that now covers the same place (number kept from config.xml).
OUTSIDE_CTY = {
    171: {"values": ("OC", 6.38, 162.42, -11.0, "KH5K"), "tokens": ["KH5K"]},  # Kingman Reef
    196: {"values": ("EU", 60.63, -28.57, 3.0, "R1MV"), "tokens": ["R1MV"]},  # Malyj Vysotskij I.
    224: {"cty": 517, "prefix": "PJ2"},  # Netherlands Antilles: Curacao's place, zone and offset
    276: {"cty": 518, "prefix": "PJ7"},  # Sint Maarten (with Saba and St. Eustatius)
}

# cty.csv entities that did not exist as such when our table was made: whose prefixes go where.
CTY_REASSIGNED = {517: 224, 520: 224, 518: 276, 519: 276, 516: 133}
CTY_DROPPED = {521, 522}  # Republic of South Sudan, Republic of Kosovo: no row of ours

US_ROW, CANADA_ROW = 330, 51
US_GENERAL_LIST = ["K", "N", "W", "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AI", "AJ", "AK", "4U1WB$"]
CANADA_LIST = ["CF", "CG", "CH", "CI", "CJ", "CK", "CY", "CZ", "VA", "VB", "VC", "VD", "VE", "VF",
               "VG", "VO", "VX", "VY", "VY", "XJ", "XK", "XL", "XM", "XN", "XO"]
ASIATIC_RUSSIA_LIST = ([r + d for r in ["R", "RA", "RE", "RF", "RI", "RJ", "RK", "RM", "RN", "RP",
                                          "RQ", "RS", "RU", "RV", "RW", "RX", "RY", "RZ"]
                        for d in "089"]
                       + ["U0", "U9"] + [u + d for u in ["UA", "UE"] for d in "089"])

# Lists that are fixed by the table's definition, not derived.
FIXED_LISTS = {
    0: [],
    1: ["T6", "YA"],
    4: ["AL", "KL", "NL", "WL"],
    19: ASIATIC_RUSSIA_LIST,
    22: ["AX", "VH", "VI", "VJ", "VK", "VL", "VM", "VN", "VZ"],
    CANADA_ROW: CANADA_LIST,
    107: ["2E", "G", "M"],
    112: ["R", "U"],
    US_ROW: US_GENERAL_LIST,
}

# Tokens placed by hand on top of the derived ones, and derived tokens taken out.
ADDED_TOKENS = {13: ["CE9", "KC4"], 126: ["4U"], 306: ["4U"]}
REMOVED_TOKENS = {154: ["4U"]}


def us_area_tokens(digit):
    letters = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
    tokens = ["K" + digit, "N" + digit, "W" + digit]
    tokens += ["A" + x + digit for x in letters[: letters.index("K") + 1] if x != "H"]
    for first in "KNW":
        tokens += [first + x + digit for x in letters if x not in "HLP"]
    return tokens


def normalise(name):
    s = html.unescape(name).upper().replace("(DELETED)", "").replace("(D)", "")
    s = re.sub(r"\bIS\.", " ISLANDS ", s)
    s = re.sub(r"\bI\.", " ISLAND ", s)
    s = re.sub(r"\bST\.", " SAINT ", s)
    s = s.replace("&", " AND ")
    s = re.sub(r"[^A-Z0-9 ]", " ", s)
    return " ".join(s.split())


def strip_modifiers(token):
    return re.sub(r"\(.*?\)|\[.*?\]|<.*?>|\{.*?\}|~.*?~", "", token)


def read_names():
    names = {0: ""}
    with open(os.path.join(HERE, "entity_names.txt"), encoding="ascii") as f:
        for line in f:
            row, name = line.rstrip("\n").split("\t")
            names[int(row)] = name
    assert sorted(names) == list(range(457)), "entity_names.txt must list rows 1..456"
    return names


def zone_pair(text):
    """ "5:40" -> ("05", "40"): config.xml's ITU:CQ pair as two-digit texts."""
    itu, cq = text.split(":")
    return "%02d" % int(itu), "%02d" % int(cq)


def read_tqsl(path):
    root = ET.parse(path).getroot()
    entities = {}
    for e in root.iter("entity"):
        number = int(e.get("arrlId"))
        zones = [zone_pair(p) for p in (e.get("zonemap") or "").split(",") if p]
        entities[number] = {"name": e.text, "deleted": e.get("deleted") == "1", "zones": zones}
    subdivisions = {}
    for field in root.iter("field"):
        if field.get("Id") in ("US_STATE", "CA_PROVINCE"):
            for enums in field.iter("enums"):
                if field.get("Id") == "US_STATE" and enums.get("dependency") != "291":
                    continue
                for enum in enums.iter("enum"):
                    zones = [zone_pair(p) for p in enum.get("zonemap").split(",")]
                    subdivisions[(field.get("Id"), enum.get("value"))] = zones
    return entities, subdivisions


def read_cty(path):
    entities = []
    with open(path, encoding="latin-1") as f:
        for fields in csv.reader(f):
            if len(fields) < 10:
                continue
            tokens = fields[9].strip().rstrip(";").split()
            plain = sorted({strip_modifiers(t) for t in tokens if not t.startswith("=")})
            calls = [strip_modifiers(t)[1:] for t in tokens if t.startswith("=")]
            entities.append({
                "primary": fields[0].lstrip("*"), "wae": fields[0].startswith("*"), "name": fields[1],
                "number": int(fields[2]), "continent": fields[3], "cq": int(fields[4]),
                "itu": int(fields[5]), "lat": float(fields[6]), "lon": float(fields[7]),
                "offset": -float(fields[8]), "plain": plain, "calls": calls,
            })
    return entities


def match_tqsl_numbers(names, tqsl):
    by_norm = {}
    for number, e in tqsl.items():
        by_norm.setdefault(normalise(e["name"]), []).append(number)
    numbers, unmatched = {}, []
    for row in range(1, 457):
        if US_ROW < row <= 378:
            numbers[row] = 291
            continue
        if CANADA_ROW < row <= 64:
            numbers[row] = 1
            continue
        name = names[row]
        key = normalise(TQSL_ALIASES.get(name, name))
        found = by_norm.get(key) or by_norm.get(key.replace("ISLANDS", "ISLAND"))
        if found and len(found) > 1:  # "Palestine" and "Palestine (d)"
            found = [n for n in found if tqsl[n]["deleted"] == (row >= 399)]
        if not found or len(found) != 1:
            unmatched.append((row, name))
            continue
        numbers[row] = found[0]
    if unmatched:
        sys.exit("no config.xml entity for rows: %s" % unmatched)
    return numbers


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


def build_lists(numbers, cty):
    row_of_number = {}
    for row, number in numbers.items():
        if row < 399 and not (US_ROW < row <= 378) and not (CANADA_ROW < row <= 64):
            row_of_number.setdefault(number, row)
    row_of_number.update(CTY_REASSIGNED)
    fixed = dict(FIXED_LISTS)
    for digit, row in US_AREA_FIRST_ROWS.items():
        fixed[row] = us_area_tokens(digit)
    for row, entry in CA_PROVINCES.items():
        fixed[row] = entry[6]
    for row in range(331, 379):
        fixed.setdefault(row, [])
    for row in range(399, 457):
        fixed[row] = []
    for row, entry in OUTSIDE_CTY.items():
        if "tokens" in entry:
            fixed[row] = entry["tokens"]

    derived = {}
    for e in cty:
        if e["number"] in CTY_DROPPED:
            continue
        row = row_of_number[e["number"]]
        if row in fixed:
            continue
        tokens = derived.setdefault(row, set())
        tokens.update(e["plain"])
        # Entities without a prefix of their own are known by their stations' calls.
        if ("/" in e["primary"] or not e["plain"]) and not e["wae"]:
            tokens.update(c + "$" for c in e["calls"] if "/" not in c)
    for row, extra in REMOVED_TOKENS.items():
        derived[row] -= set(extra)

    # Drop derived tokens that cannot change a result: their longest shorter token already
    # selects the same row.
    owner = {}
    for row in sorted(set(fixed) | set(derived)):
        for t in list(fixed.get(row, [])) + sorted(derived.get(row, [])):
            if not t.endswith("$"):
                owner.setdefault(t, row)
    reduced = {}
    for row, tokens in derived.items():
        keep = []
        for t in sorted(tokens):
            if t.endswith("$"):
                keep.append(t)
                continue
            parent = next((t[:k] for k in range(len(t) - 1, 0, -1) if t[:k] in owner), None)
            if parent is None or owner[parent] != row or owner[t] != row:
                keep.append(t)
        reduced[row] = keep
    for row, extra in ADDED_TOKENS.items():
        reduced[row] = sorted(set(reduced.get(row, [])) | set(extra))

    lists = {}
    for row in range(457):
        lists[row] = fixed[row] if row in fixed else reduced.get(row, [])
    return lists


def check_list_order(lists):
    for row, tokens in lists.items():
        for i, t in enumerate(tokens):
            for earlier in tokens[:i]:
                if earlier != t and earlier.startswith(t):
                    sys.exit("row %d: %s is a prefix of the earlier %s" % (row, t, earlier))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_outputs(out_dir, rows, lists):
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
    write_outputs(args.out, rows, lists)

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
