"""How Drelo's entity rows relate to the public reference files.

Shared by tools/derive_entity_table.py (which also writes the relation out for the program, as
src/callsign/CountryFileMapping.cpp) and tools/compare_with_country_file.py:

  - our rows 1..456 and their names (tools/entity_names.txt), matched to the DXCC numbers of
    config.xml (trustedqsl);
  - which country-file (cty.csv) entity fills which row's prefix list, which rows keep a list of
    their own, and the tokens set by hand;
  - the derivation of the 457 prefix lists from a country file.
"""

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


def rows_of_numbers(numbers):
    """The row whose list a country-file entity (by DXCC number) fills; None for a dropped one."""
    row_of_number = {}
    for row, number in numbers.items():
        if row < 399 and not (US_ROW < row <= 378) and not (CANADA_ROW < row <= 64):
            row_of_number.setdefault(number, row)
    row_of_number.update(CTY_REASSIGNED)
    for number in CTY_DROPPED:
        row_of_number[number] = None
    return row_of_number


def fixed_lists():
    """The rows whose lists are part of the table's definition, not derived, with their lists."""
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
    return fixed


def build_lists(numbers, cty):
    row_of_number = rows_of_numbers(numbers)
    fixed = fixed_lists()
    derived = {}
    for e in cty:
        row = row_of_number[e["number"]]
        if row is None or row in fixed:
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
