"""Sweeps, monotone relations and sign pairs over every calculation.

Each relation starts from a worked case of the project's own session tests
(every input line from the dialog's opening up to one of its compute presses),
moves one input over a realistic range, one session a value, and compares
numbers parsed from the result fields and the brief report they show. The
relations are a table (SWEEPS below), one row each: the calculation's worked
case, the field moved, its values, the relation and what it compares.

Relations:
  up     the numbers never fall as the value grows (a capacity as the section,
         the steel or the grade grows; a required area or a crack width as
         the load grows)
  down   the numbers never rise as the value grows (a crack width, a stress,
         a deflection as the steel or the section grows)
  falls  the numbers fall at every step that computes (a capacity held at
         that of a shorter column is a finding)
  worse  the verdicts named never turn from failing to passing as the value
         grows (a larger load)
  better the verdicts named never turn from passing to failing as the value
         grows (a larger section or more steel)
  sign   each value and its negative (a moment or a shear of the other sign):
         the negative is refused with a message box naming the field, or
         gives the same magnitudes (the mirrored design); never a negative
         number where the positive gives a positive one, never a passing
         verdict where the positive fails.
  refused every value is refused with a message box (a section that cannot
         exist: flanges deeper than the section, a duct or a plate that does
         not fit).
Every value of a row computes (no refusal), unless the row allows it; a
refused value between two that compute is a finding in every row.
"""
import os
import re
import shutil
import subprocess
import tempfile
import threading
from collections import namedtuple

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SESSIONS = os.path.join(ROOT, "tests", "sessions")

# The compute buttons of the dialogs, and the fields a calculation writes its
# results into.
COMPUTE = {"1104", "6", "1123", "1106", "1", "1027", "1048"}
RESULTS = (1025, 1026, 1028, 1049, 1050, 1053)
OPENER = re.compile(r"^(menu|force-menu|load-dialog)\b")
# What a result field says when a compute is refused (the error report, a
# case the calculation leaves to another, results that are not numbers).
REFUSED = re.compile(r"输入数据有误|超出软件能力|超出本计算的适用范围|要用其他菜单项|应填正数|请增大|取正值")

Base = namedtuple("Base", "calc script press extra")

# Each calculation's worked case: a session test of the project and the
# compute press in it (1 = the first) whose inputs are taken, and lines of
# our own after them.
BASES = {
    "101": Base(101, "pc101_handchecked", 1, []),          # I beam, M 900, Ap 1400
    "101c": Base(101, "pc101_crack_width", 1, []),        # T beam that cracks under Mk 50.4
    "102": Base(102, "pc102_handchecked", 1, []),          # T beam, gk 45, qk 30
    "103": Base(103, "pc103_handchecked", 1, []),          # I beam, C40, Ap 1400
    # A rectangle 300 x 800, C40, Ap 278 at 100, As 1256 and A's 1017 at 40:
    # x just below 2a' (6.2.14).
    "103r": Base(103, "pc103_handchecked", 1, ["int 1059 300", "int 1089 0", "int 1119 0", "int 1091 0",
                                               "int 1093 0", "int 1057 100", "int 1090 100", "int 1120 40",
                                               "int 1121 40", "real 1017 278", "real 1019 0", "real 1021 1256",
                                               "real 1023 1017"]),
    "104": Base(104, "pc104_handchecked", 1, []),          # 300 x 700, Mq 400
    "201": Base(201, "pc201_handchecked", 1, []),          # pretensioned tie
    "202": Base(202, "pc202_handchecked", 1, []),          # post-tensioned tie, N 1000
    "203": Base(203, "pc203_handchecked", 1, []),          # tie, e 10, Nu 803.08
    "204": Base(204, "greyed_204", 2, []),                 # N 500, M 50
    "206": Base(206, "greyed_206", 2, []),                 # As 1000, A's 500, N 500, M 50
    "301": Base(301, "lb_defaults", 1, []),                # the defaults, F 10
    "302": Base(302, "lb_defaults", 2, []),                # one plate of 200
    "401": Base(401, "greyed_401", 2, []),                 # T 10, V 80, M 50
    "501": Base(501, "pu_defaults", 1, []),                # 400 x 400 column, slab 100
    "502": Base(502, "pu_defaults", 2, []),
    "503": Base(503, "pu_defaults", 3, []),
    "504": Base(504, "pu_defaults", 4, []),
    "505": Base(505, "pu_505", 5, []),                     # edge column, F 520.25, M -35.5 towards CD
    "505i": Base(505, "pu_505", 5, ["list 1039 3"]),       # the same, an interior column
    "505p": Base(505, "pu_505", 5, ["radio 1111"]),        # the edge column, M along the free edge
    "505c": Base(505, "pu_505", 5, ["list 1039 1"]),       # the same, a corner column
    "801": Base(801, "greyed_801", 2, []),                 # Nq 150
    "802": Base(802, "greyed_802", 2, []),                 # Nq 150, e0 50
    "803": Base(803, "greyed_803", 2, []),                 # Mq 150
    "804": Base(804, "greyed_804", 2, []),                 # Mq 150, As 1200
    "805": Base(805, "greyed_805", 2, []),                 # C30, As 1256, Mq 150, Nq 500
    "807": Base(807, "greyed_807", 2, []),                 # C30, As 1256, l0 6 m, Mq 120
    "1201": Base(1201, "greyed_1201", 2, []),              # 250 x 500, M 100/30, V 60/18
    "1201d": Base(1201, "greyed_1201", 1, []),             # the defaults, 400 x 800
    "1027": Base(1027, "lib1027_compute", 1, []),          # 400 x 300, l0 4.2 m
    "1048": Base(1048, "lib1048_compute", 1, []),          # 600 x 600 joint, grade 1 at 9
}

# Each row is run again from these variants of its worked case (other
# realistic grades, sizes and steel): the relations hold there too. In a
# variant a value may fall outside the calculation's case and be refused;
# the relation holds over the values that compute.
VARIANTS = {
    "101": [{1035: "C50"}, {1035: "C60", 1086: 1000}, {1019: 1000, 1088: 800}, {1089: 800, 1007: 150}],
    "102": [{1035: "C50"}, {1086: 900}, {1059: 250}],
    "103": [{1035: "C50"}, {1035: "C60"}, {1086: 900}, {1017: 1000}],
    "103r": [{1035: "C50"}, {1021: 1000}],
    "104": [{1035: "C50"}, {1088: 1500}, {1086: 800}],
    "201": [{1035: "C50"}, {1042: 250, 1057: 250}],
    "202": [{1035: "C50"}, {1042: 350, 1057: 350}],
    "203": [{1035: "C40"}, {1089: 50}, {1120: 500}],
    "204": [{1035: "C40"}, {1089: 800}, {1036: "500"}],
    "206": [{1035: "C40"}, {1089: 800}, {1017: 1500, 1019: 1500}],
    "301": [{1035: "C40"}, {1007: 500}],
    "302": [{1035: "C40"}, {1007: 500}],
    "401": [{1035: "C30"}, {1089: 300, 1119: 600}, {1054: "8"}, {1017: 200}],
    "501": [{1057: 200}, {1035: "C30"}, {1039: "30"}, {1039: "非柱"}],
    "502": [{1057: 150}, {1035: "C30"}, {1039: "30"}, {1039: "40"}, {1086: 0}],
    "503": [{1057: 150}, {1035: "C30"}, {1039: "30"}],
    "504": [{1057: 150}, {1035: "C30"}, {1039: "非柱"}],
    "505": [{1035: "C40"}, {1057: 300}],
    "505i": [{1035: "C40"}, {1057: 300}],
    "505p": [{1035: "C40"}, {1057: 300}],
    "505c": [{1035: "C40"}],
    "801": [{1035: "C30"}, {1059: 250, 1086: 500}],
    "802": [{1035: "C30"}, {1059: 250, 1086: 500}],
    "803": [{1035: "C30"}, {1059: 250, 1086: 500}],
    "804": [{1035: "C30"}, {1017: 1000}],
    "805": [{1035: "C35"}, {1015: 628}],
    "807": [{1035: "C40"}, {1015: 628}],
    "1201": [{1035: "C40"}, {1089: 600, 1023: 120}, {1015: 402}],
    "1201d": [{1035: "C40"}],
    "1027": [{1057: 500, 1059: 500}, {1035: "C40"}, {1057: 0, 1059: 400}],
    "1048": [{1007: "C60"}, {1002: 800, 1004: 800}],
}

N = r"(-?\s*(?:\d+\.?\d*|\.\d+))"   # a number as the reports print it ("-.948", "1193.94", "710.")


def fail_count(text):
    """The number of the requirements of 101 and 103 that fail: the result
    line names each failed item ("不满足要求：承载力、施工阶段；截面超筋...")."""
    m = re.search(r"1025: 不满足要求：([^\n]*)", text)
    if m:
        return float(len([i for i in re.split(r"[、；]", m.group(1)) if i.strip()]))
    return 0.0 if re.search(r"1025: 满足", text) else None


# The numbers a relation compares: a pattern whose first group is the number
# (its last match in the output), or a function of the output.
NUMBERS = {
    101: {"Mu": r"Mu=\s*" + N + r"kN", "fails": fail_count, "Wmax": r"\n =1\.5×[^\n]*=\s*" + N + r"mm",
          "ep": r"\n ep=y0-a-ep0II=[^\n]*=\s*" + N + r"mm\("},
    102: {"Ap": r"承载要求Ap=" + N, "Ap,k": r"抗裂要求Ap,k=" + N},
    # The value closes the formula's line or the substituted line below it
    # ("原梁能承担弯矩 Mu0=", "取两者中的较大值Mu=" name the one adopted).
    # (not the line that sets M_u against the cracking moment M_cr)
    103: {"Mu": r"\n (?![^\n]*Mcr)[^=\n]*Mu0?=(?:[^\n]*\n =)?[^\n]*?" + N + r"kN·m", "fails": fail_count,
          "Ac": r"\bAc=[^\n]*=\s*" + N + r"mm", "sigma_ck": r"σck=[^\n]*=\s*" + N + r"MPa"},
    104: {"Wmax": lambda t: _no_crack(t, r"1025: Wmax=" + N), "sigma": r"σcq=[^\n]*=\s*" + N + r"MPa"},
    201: {"Nu": r"Nu=Fy×As\+Fpy×Ap=[^\n]*=\s*" + N + r"N", "sigma_l": r"总预应力损失σl=\s*" + N},
    202: {"Nu": r"Nu=Fy×As\+Fpy×Ap=[^\n]*=\s*" + N + r"N"},
    203: {"Nu": r"1025: .*Nu=" + N},
    204: {"A's": r"1025: .*A\"s=" + N, "As": r"1025: .*\bAs=" + N},
    206: {"Nu": r"1025: .*Nu=" + N},
    301: {"[F]": r"1025: \[F\]=" + N, "Fu": r"1025: .*Fu=" + N},
    302: {"[F]": r"1025: \[F\]=" + N, "Fu": r"1025: .*Fu=" + N},
    401: {"Asv/s+2Ast1/s": r"Asv/s\+2Ast1/s=" + N, "s": r"采用s=" + N, "AstL": r"\n10(?:49|50): .*?AstL=\s*" + N,
          "As": r"1050: .*抗弯纵筋As=" + N, "As_face": r"截面受拉边纵筋面积=\s*" + N,
          # the far face's bars of the eccentric compression member (6.4.16)
          "A's_c": r"1050: .*偏(?:心受)?压[^\n]*?A\"s=" + N},
    501: {"Asvu": lambda t: _none_needed(t, r"Asvu=\s*" + N),
          "Fl-Flu": lambda t: _diff(t, r"1025: Fl=" + N, r"Flu=" + N)},
    502: {"Flu": r"1028: Flu=" + N},
    503: {"Flu": r"1028: .*=\s*" + N + r"kN"},
    504: {"Flu": r"1028: .*=\s*" + N + r"kN"},
    505: {"Fleq": r"1025: Fleq=" + N, "Flu": r"1025: .*Flu=" + N,
          "Asvu": lambda t: _none_needed(t, r"Asvu=\s*" + N)},
    801: {"Wmax": lambda t: _past_yield(t, r"Wmax=\s*" + N + r"\s*mm")},
    802: {"Wmax": lambda t: _past_yield(t, r"Wmax=\s*" + N + r"\s*mm")},
    803: {"Wmax": lambda t: _past_yield(t, r"Wmax=\s*" + N + r"\s*mm")},
    804: {"Wmax": lambda t: _past_yield(t, r"Wmax=\s*" + N + r"\s*mm")},
    805: {"Wmax": lambda t: _past_yield(t, r"Wmax=\s*" + N + r"\s*mm"), "Z": r"\n Z=\s*" + N},
    807: {"Fmax": lambda t: _past_yield(t, r"Fmax=[^\n;]*?" + N + r"mm")},
    1201: {"sigma_c": r"1025: σcf=" + N, "Fcf": r"1025: .*[≤＞]\s*" + N + r"=Fcf", "dsigma_s": r"1026: △σsf=" + N,
           "tau": r"1028: τf=" + N, "Ftf": r"Ftf=\s*" + N},
    1027: {"Nu": r"1025: .*?=" + N + r"kN", "Nuk": r"1025: .*Nuk=" + N},
    1048: {"Vj": r"节点剪力Vj\s*" + N, "s": lambda t: _spacing(t, r"箍筋间距s=\s*" + N + r"mm")},
}


def _none_needed(text, pattern):
    """A stirrup area, 0 where the concrete alone carries the punching shear."""
    return 0.0 if re.search(r"1025: .*可不配", text) else _last(pattern, text)


def _no_crack(text, pattern):
    """A crack width, 0 where the section does not crack (not decompressed)."""
    return 0.0 if re.search(r"1025: .*不开裂", text) else _last(pattern, text)


def _past_yield(text, pattern):
    """A crack width or a deflection, none to be had (infinite) where the bars'
    stress is past their yield: the section cannot carry the load, and neither
    is worked."""
    return float("inf") if re.search(r"1025: σsq=[^\n]*>fyk=", text) else _last(pattern, text)


def _spacing(text, pattern):
    """A hoop spacing the shear needs; none (infinite) where the concrete
    carries it alone and the report gives no spacing of the shear."""
    s = _last(pattern, text)
    return float("inf") if s is None and re.search(r"1025: ", text) else s


def _diff(text, a, b):
    x, y = _last(a, text), _last(b, text)
    return None if x is None or y is None else x - y


def _last(pattern, text):
    found = re.findall(pattern, text)
    return float(found[-1].replace(" ", "")) if found else None


# The verdicts: the line that states one and what it says when it fails
# ("不要满足" is 104's own word for a crack width that fails).
FAILS = r"不满足|不要满足"
# A prestressed member's crack control: the crack width where one is worked
# (a member allowed to crack), else the tension check.
CRACK = [r"^ Wmax[≤>＞]", r"^ σck-σpc\w*[≤＞>]"]
# The concrete at both edges at tensioning or release (GB50010 10.1.11): each
# edge's line, in the sense its stress has.
EDGES = r"^ [下上]边缘受[压拉]σc[ct]="
VERDICTS = {
    101: {"capacity": (r"正截面承载力", FAILS), "crack": (CRACK, FAILS), "edges": (EDGES, FAILS)},
    102: {},
    103: {"capacity": (r"^ Mu[≥<＜]M", FAILS), "crack": (CRACK, FAILS), "edges": (EDGES, FAILS)},
    104: {"crack": (r"1025: ", FAILS), "edges": (EDGES, FAILS)},
    202: {"capacity": (r"^ Nu[≥<＜]γ0", FAILS), "crack": (CRACK, FAILS)},
    # (a slab thinner than 150 mm that needs reinforcement fails outright:
    # 9.1.11 lets none count there)
    501: {"punching": (r"1025: ", r"需要配|" + FAILS), "section": (r"1026: ", FAILS)},
    505: {"punching": (r"1025: ", r"需要配|" + FAILS), "section": (r"1026: ", FAILS)},
    1201: {"concrete": (r"1025: ", FAILS), "steel": (r"1026: ", FAILS),
           "shear": (r"1028: ", FAILS)},
    1048: {"size": (r"1026: ", FAILS)},
    807: {"deflection": (r"1025: ", FAILS)},
    # the crack width against w_lim of Table 3.4.5 (805 exempt below e0/h0 0.55)
    801: {"width": (r"1025: ", FAILS)},
    802: {"width": (r"1025: ", FAILS)},
    803: {"width": (r"1025: ", FAILS)},
    804: {"width": (r"1025: ", FAILS)},
    805: {"width": (r"1025: ", FAILS)},
    206: {"capacity": (r"1025: ", FAILS)},
    # 301/302's result line gives each check's verdict (and 10.3.8's least
    # indirect steel only where it is not met)
    301: {"section": (r"1025: ", r"\[F\]=\s*\S+不满足"), "capacity": (r"1025: ", r"Fu=\s*\S+不满足"),
          "steel": (r"1025: ", r"ρv不满足")},
    302: {"section": (r"1025: ", r"\[F\]=\s*\S+不满足"), "capacity": (r"1025: ", r"Fu=\s*\S+不满足"),
          "steel": (r"1025: ", r"ρv不满足")},
}

# Per row: (base, field moved, values in the order moved -- a list field's by
# the entry's text --, relation, what it compares[, options]). Options:
# with={field: value} types these inputs first (the worked case made
# realistic for the relation); refuse=True lets values be refused (the
# relation holds over those that compute); box= a pattern the message box
# of a refused negative must hold (the field's name; by default its label in
# the dialog); swap=(f1, f2): the negative of a sign pair is typed with these
# two fields' values swapped (the mirrored section of a check with given
# bars); mirror=True: the negative's numbers are the positive's in another
# order (the faces swapped).
SWEEPS = [
    # base  field  values                                   relation  what
    # --- WOJ-101, pretensioned I beam
    ("101", 1021, [300, 600, 900, 999],                      "worse", "capacity"),
    ("101", 1021, [600, 900, 980, 999],                      "worse", "capacity", {"with": {1019: 1000}}),  # Mu 990
    ("101", 1021, [300, 600, 900, 999],                      "up", "fails"),
    ("101", 1021, [900, 1100, 1300],                         "up", "fails"),     # M above 999.999 computes
    ("101", 1023, [300, 500, 650, 800, 950],                 "worse", "crack"),
    ("101", 1023, [650, 1100],                               "worse", "crack"),  # so does Mk
    ("101", 1019, [1000, 1400, 1750, 2100, 2800],            "up", "Mu"),        # more strand
    ("101", 1088, [0, 452, 1000, 2000],                      "up", "Mu"),
    ("101", 1061, [0, 226, 500, 1000],                       "up", "Mu"),
    ("101", 1035, ["C40", "C45", "C50", "C60", "C70", "C80"], "up", "Mu"),
    ("101", 1086, [800, 900, 1000, 1200],                    "up", "Mu"),
    ("101", 1089, [600, 800, 1000, 1200],                    "up", "Mu"),
    ("101", 1007, [500, 600],                                "refused", "", {"with": {1086: 800, 1015: 300}}),  # h'f + hf >= h
    # the release edges (GB50010 10.1.11): more tendons never pass where fewer
    # failed; the tendon moved from the bottom up to the centroid (y0 418)
    # eases the top, from there on up loads the bottom; a stronger concrete
    # at release never fails where a weaker passed
    ("101", 1019, [400, 700, 1000, 1400, 1750, 2100, 2800],  "worse", "edges"),
    ("101", 1087, [60, 150, 250, 350, 418],                  "better", "edges", {"with": {1017: 0, 1019: 1000}}),
    ("101", 1087, [418, 500, 600, 700, 750],                 "worse", "edges", {"with": {1017: 0, 1019: 1000}}),
    ("101", 1048, [0.75, 0.8, 0.9, 1.0],                     "better", "edges"),
    # the tendon above the centroid: a longer span's self-weight at mid-span
    # adds to the bottom's tension and the top's compression at release
    ("101", 1065, [3, 6, 9, 12, 15],                         "worse", "edges", {"with": {1017: 0, 1019: 400, 1087: 600}}),
    ("101", 1021, [300, 900],                                "sign", "Mu", {"box": "M"}),
    # GB50010-2010 10.1.3: psi past 0.80 f_ptk (the strand's raised limit) is refused
    ("101", 1043, [0.81, 0.90, 1.00],                        "refused", ""),
    ("101", 1023, [650],                                     "sign", "", {"box": "Mk"}),
    ("101", 1066, [500],                                     "sign", "", {"box": "Mq"}),
    ("101c", 1088, [0, 100, 200, 402, 700, 1000, 1500],      "down", "Wmax"),    # more bars (GB50010 7.1.4-11)
    ("101c", 1019, [100, 139, 180, 240, 300],                "down", "Wmax"),    # more strand
    ("101c", 1023, [45, 50.4, 60, 80],                       "up", "Wmax"),
    ("101c", 1121, [20, 30, 40, 50, 60],                     "down", "ep"),      # N_p0II below the resultant past a_p
    ("101c", 1121, [20, 30, 40, 50, 60],                     "up", "Wmax"),      # bars further from the face
    # --- WOJ-102, post-tensioned T beam: the strand it needs
    ("102", 1048, [20, 30, 40, 45, 50],                      "up", "Ap Ap,k"),
    ("102", 1087, [10, 20, 30, 35],                          "up", "Ap Ap,k"),
    ("102", 1035, ["C40", "C50", "C60"],                     "down", "Ap"),
    ("102", 1086, [800, 900, 1000],                          "down", "Ap"),
    # a light load over a long span, where 10.1.17's M_u >= M_cr sets A_p:
    # a longer span never takes less
    ("102", 1065, [4, 6, 8, 10, 12],                         "up", "Ap", {"with": {1048: 8, 1087: 4, 1066: 12}}),
    ("102", 1091, [500, 700],                                "refused", "", {"with": {1086: 800, 1119: 400, 1093: 300}}),
    ("102", 1048, [45],                                      "sign", "", {"box": "g|荷载"}),
    ("102", 1043, [0.81, 0.90, 1.00],                        "refused", ""),   # 10.1.3, past 0.80 f_ptk
    ("102", 1087, [30],                                      "sign", "", {"box": "q|荷载"}),
    # --- WOJ-103, post-tensioned I beam
    ("103", 1048, [5, 10, 15, 25, 40, 60],                   "worse", "capacity crack"),
    ("103", 1087, [5, 10, 20, 40, 80],                       "worse", "capacity crack"),
    ("103", 1035, ["C40", "C45", "C50", "C55", "C60", "C65", "C70", "C80"], "up", "Mu"),
    ("103", 1023, [0, 200, 400, 800, 1200],                  "up", "Mu"),
    ("103", 1023, [0, 200, 400, 800, 1200],                  "up", "Mu", {"with": {1035: "C65"}}),
    ("103", 1017, [1000, 1400, 1800, 2400, 3000],            "up", "Mu"),        # more strand
    ("103", 1021, [0, 600, 1200, 2000],                      "up", "Mu"),
    ("103", 1059, [200, 250, 300],                           "up", "Mu"),
    ("103r", 1023, [900, 980, 1017, 1100, 1256],             "up", "Mu"),        # x below 2a'
    ("103", 1061, [30, 50, 80, 100],                         "down", "Ac"),      # a larger duct, less net area
    ("103", 1061, [600, 800],                                "refused", "", {"with": {1059: 200}}),  # a duct wider than the web
    ("103", 1061, [250, 300],                                "refused", "", {"with": {1059: 200, 1122: 2}}),
    ("103", 1091, [400, 500],                                "refused", "", {"with": {1086: 800, 1093: 400}}),  # h'f + hf >= h
    # the edges at tensioning (GB50010 10.1.11, the self-weight alone): more
    # strand never passes where less failed; the tendon raised from 100 to
    # the net centroid (431) eases the top (above it the bottom turns to
    # tension where the capacity can no longer be found: the unit tests sweep
    # it there)
    ("103", 1017, [1000, 1400, 1800, 2400, 3000],            "worse", "edges"),
    ("103", 1057, [100, 150, 200, 300, 430],                 "better", "edges"),
    ("103", 1048, [15],                                      "sign", "", {"box": "g|荷载"}),
    ("103", 1043, [0.81, 0.90, 1.00],                        "refused", ""),   # 10.1.3, past 0.80 f_ptk
    ("103", 1087, [10],                                      "sign", "", {"box": "q|荷载"}),
    # --- WOJ-104, crack width of a prestressed beam
    ("104", 1066, [300, 350, 400, 450, 500, 600],            "up", "Wmax"),
    ("104", 1066, [100, 110, 118, 122, 130, 160, 200, 260],  "up", "Wmax"),      # near decompression
    ("104", 1066, [300, 400, 500, 600],                      "worse", "crack"),
    ("104", 1066, [900, 1100, 1200],                         "up", "Wmax", {"with": {1086: 1400, 1059: 400, 1019: 1400, 1088: 2000}}),
    ("104", 1088, [400, 942, 1500, 2000],                    "down", "Wmax"),
    ("104", 1019, [400, 560, 700, 840],                      "down", "Wmax"),
    ("104", 1086, [700, 750, 800, 900],                      "down", "Wmax"),
    ("104", 1035, ["C40", "C50", "C60"],                     "down", "Wmax"),
    ("104", 1066, [400],                                     "sign", "Wmax", {"box": "Mq|Mk"}),
    # the end section's edges at tensioning (GB50010 10.1.11, on the net
    # section): more strand never passes where less failed; the tendon raised
    # to the net centroid (344) eases the top, above it loads the bottom
    ("104", 1019, [200, 400, 560, 800, 1200, 1600],          "worse", "edges"),
    ("104", 1087, [40, 80, 160, 240, 344],                   "better", "edges"),
    ("104", 1087, [344, 420, 500, 600, 660],                 "worse", "edges"),
    ("104", 1065, [3, 6, 9, 12, 15],                         "worse", "edges", {"with": {1087: 500, 1064: 15}}),  # above it, a longer span
    ("104", 1043, [0.81, 0.90, 1.00],                        "refused", ""),   # 10.1.3, past 0.80 f_ptk
    # --- WOJ-201, pretensioned tie; WOJ-202, post-tensioned tie
    ("201", 1017, [200, 500, 800, 1200],                     "up", "Nu"),
    ("201", 1015, [0, 400, 800, 1200],                       "up", "Nu"),
    ("201", 1007, [0.81, 0.90, 1.00],                        "refused", ""),   # 10.1.3, past 0.80 f_ptk
    ("201", 1007, [0.10, 0.30, 0.39],                        "refused", ""),   # 10.1.3, strand below 0.4 f_ptk
    ("202", 1019, [600, 800, 1000, 1200, 1400],              "worse", "capacity"),
    ("202", 1021, [400, 600, 700, 900, 1200],                "worse", "crack"),
    ("202", 1017, [600, 800, 1000, 1200],                    "up", "Nu"),
    ("202", 1017, [600, 800, 1000, 1200],                    "better", "capacity", {"with": {1019: 1100}}),
    ("202", 1015, [0, 400, 800],                             "up", "Nu"),
    ("202", 1035, ["C40", "C50", "C60"],                     "better", "crack", {"with": {1021: 900}}),
    ("202", 1019, [1000],                                    "sign", "", {"box": "N"}),
    ("202", 1021, [700],                                     "sign", "", {"box": "N"}),
    # GB50010-2010 10.1.3: psi up to 0.80 f_ptk computes (more prestress never
    # fails the crack check where less passed); past it it is refused.
    ("202", 1007, [0.70, 0.75, 0.78, 0.80],                  "better", "crack", {"with": {1021: 900}}),
    ("202", 1007, [0.81, 0.90, 1.00],                        "refused", ""),
    ("202", 1007, [0.10, 0.30, 0.39],                        "refused", ""),   # 10.1.3, strand below 0.4 f_ptk
    # two ducts of 50 at the quarter points need b >= 220 (GB50010-2010 10.3.7-1: 30 mm to the faces)
    ("202", 1042, [200, 219],                                "refused", ""),
    ("202", 1059, [80, 100, 150],                            "refused", "", {"with": {1042: 300}}),  # D/2 to the faces
    ("202", 1042, [220, 300, 400],                           "up", "Nu"),     # from the limit on, computed
    # --- WOJ-203, capacity of a prestressed tie with given steel
    ("203", 1019, [300, 600, 900, 1200],                     "up", "Nu"),
    ("203", 1017, [300, 500, 700, 900],                      "up", "Nu"),
    # GB50010-2010 6.2.23-2 takes e' and h'0 to the resultant of A's and A'p:
    # with a's off a'p, more A's moves that resultant and Nu2 falls a little
    # (803.85 -> 801.88 kN over A's 100 -> 900, on the safe side), as the
    # clause has it. With a's = a'p the resultant stays and Nu never falls.
    ("203", 1007, [100, 300, 600, 900],                      "up", "Nu", {"with": {1057: 80}}),
    ("203", 1015, [0, 200, 400, 600],                        "up", "Nu"),
    ("203", 1036, ["300", "335", "400", "500"],              "up", "Nu"),
    ("203", 1089, [10],                                      "sign", "Nu", {"box": "e|偏心"}),
    # the effective prestress past the strand 1720's 0.80 f_ptk = 1376 (10.1.3)
    ("203", 1119, [1377, 1500],                              "refused", ""),
    # --- 204, the bars of a member in eccentric tension
    ("204", 1015, [300, 400, 500, 700, 1000],                "up", "As A's"),
    ("204", 1021, [10, 30, 50, 80, 100, 200, 400],           "up", "As"),
    ("204", 1036, ["335", "400", "500"],                     "down", "As A's"),
    ("204", 1021, [20, 50, 100, 200],                        "sign", "As A's", {"mirror": True, "box": "M"}),
    # --- 206, capacity of a member in eccentric tension with given bars
    ("206", 1017, [500, 800, 1000, 1500, 2000],              "up", "Nu"),
    ("206", 1019, [300, 500, 800, 1000],                     "up", "Nu"),
    ("206", 1036, ["335", "400", "500"],                     "up", "Nu"),
    # in large eccentric tension, where A's counts at f'_y (HRB500: 435)
    ("206", 1036, ["335", "400", "500"],                     "up", "Nu", {"with": {1021: 300, 1017: 2000}}),
    ("206", 1021, [10, 50, 100, 200, 400, 800],              "down", "Nu", {"with": {1017: 1000, 1019: 1000}}),
    # N against N_u in either branch: more bars never fail where fewer passed,
    # a larger moment never passes where a smaller failed.
    ("206", 1017, [300, 500, 700, 1000, 1500, 2000],         "better", "capacity"),
    ("206", 1021, [10, 50, 100, 200, 400, 800],              "worse", "capacity", {"with": {1017: 1000, 1019: 1000}}),
    ("206", 1021, [20, 50, 100, 200],                        "sign", "Nu", {"swap": (1017, 1019), "box": "M"}),
    ("206", 1021, [50, 200, 400],                            "sign", "Nu", {"with": {1017: 1000, 1019: 1000}, "box": "M"}),
    # N across the line of As (e0 = h/2 - a at M 130 under N 500) and on it
    # with the other sign, the faces exchanged (N on A's).
    ("206", 1021, [129.9, 129.99, 130, 130.01, 130.1],      "down", "Nu"),
    ("206", 1021, [130],                                     "sign", "Nu", {"swap": (1017, 1019), "box": "M"}),
    # --- WOJ-301 and WOJ-302, anchorage under a plate
    ("301", 1035, ["C30", "C40", "C50", "C60"],              "up", "[F] Fu"),
    ("301", 1121, [300, 350, 400, 500],                      "up", "[F] Fu"),
    ("301", 1054, ["6", "8", "10", "12"],                    "up", "Fu"),
    ("301", 1119, [100, 80, 60, 50],                         "up", "Fu"),        # a closer mesh
    ("301", 1007, [10],                                      "sign", "", {"box": "F|压力"}),
    # more force never passes where less failed; a wider mesh spacing or a
    # thinner bar never meets 10.3.8's 0.5 % where a closer one failed
    ("301", 1007, [500, 1000, 1500, 2000, 2500, 3000],       "worse", "section capacity"),
    # (the default mesh, 6+8 bars of 6.5 over 200 x 300, gives 0.5 % near s 400)
    ("301", 1119, [30, 80, 100, 200, 300, 398, 400, 500],    "worse", "steel capacity"),
    ("301", 1054, ["10", "8", "6.5", "6"],                   "worse", "steel capacity", {"with": {1119: 400}}),
    ("302", 1035, ["C30", "C40", "C50", "C60"],              "up", "[F] Fu"),
    ("302", 1121, [300, 350, 400, 500],                      "up", "[F] Fu"),
    ("302", 1090, [100, 150, 180, 200],                      "up", "[F]"),
    ("302", 1054, ["6", "8", "10", "12"],                    "up", "Fu"),
    ("302", 1090, [250, 300],                                "refused", ""),     # a plate wider than the area
    ("302", 1090, [200, 250],                                "refused", "", {"with": {1059: 2}}),
    ("302", 1007, [10],                                      "sign", "", {"box": "F|压力"}),
    ("302", 1007, [500, 1000, 1500, 2000, 2500],             "worse", "section capacity"),
    ("302", 1119, [30, 80, 100, 200, 300, 398, 400, 500],    "worse", "steel capacity"),
    # The distribution area across GB50010-2010 6.6.2's bound (it reaches past
    # the plate by no more than the plate's shorter side or diameter): 301's
    # 200 x 200 plate reaches its full 200 at h2 = 600, 302's plate of 200 at
    # a width of 600; two plates of 100 on their halves at h2 = 600.
    ("301", 1121, [300, 400, 500, 599, 600, 601, 1000],      "up", "[F] Fu"),
    ("302", 1120, [200, 300, 400, 599, 600, 601, 800],       "up", "[F] Fu", {"with": {1121: 1000}}),
    ("302", 1121, [400, 500, 600, 700, 1000],                "up", "[F] Fu",
     {"with": {1059: 2, 1090: 100, 1120: 400, 1089: 350}}),
    # The mesh across 6.6.3's bound: a core no larger than A_l does not count
    # (301: 200 x 200 = 40000 at l2 200; 302: pi 200^2 / 4 = 31416 at l2 157.1).
    ("301", 1086, [150, 190, 200, 201],                      "up", "Fu"),
    ("302", 1086, [140, 150, 157, 158],                      "up", "Fu"),
    # --- WOJ-401, torsion with shear and bending
    ("401", 1019, [60, 80, 100, 150, 200],                   "up", "Asv/s+2Ast1/s"),
    ("401", 1019, [60, 80, 100, 150, 200],                   "down", "s"),
    ("401", 1015, [3, 3.5, 4, 4.3, 5, 8, 10],                "up", "Asv/s+2Ast1/s"),  # T just above 0.175 ft Wt
    ("401", 1015, [5, 8, 10, 15, 20],                        "up", "Asv/s+2Ast1/s AstL"),
    ("401", 1021, [20, 50, 100, 150],                        "up", "As As_face"),
    ("401", 1035, ["C25", "C30", "C40"],                     "down", "Asv/s+2Ast1/s"),
    ("401", 1019, [80, 200],                                 "sign", "Asv/s+2Ast1/s s AstL As"),
    ("401", 1021, [50, 150],                                 "sign", "Asv/s+2Ast1/s s AstL As As_face"),
    ("401", 1015, [10],                                      "sign", "", {"box": "扭矩|T"}),
    # the tension face at least rho_min b h = 264.6 before the torsion share
    # (9.2.5; A_s reaches it near M 32); under an axial compression of 1000
    # the far face's bars of the eccentric compression member grow with M
    ("401", 1021, [1, 5, 20, 30, 32, 35, 40, 60],            "up", "As_face"),
    ("401", 1021, [1, 5, 20, 30, 32, 35, 40, 60],            "up", "As_face", {"with": {1021: 0, 1017: -20}}),
    ("401", 1021, [5, 20, 50, 100, 150, 250],                "up", "A's_c", {"with": {1017: 1000}}),
    # --- WOJ-501 to WOJ-505, punching
    ("501", 1007, [10, 50, 100, 150, 200, 300],              "worse", "punching section"),
    # The defaults' corner column: F_lu 62.6, the section's limit 83.7 kN.
    # the default slab of 100 mm is below 9.1.11's 150: no punching steel is counted, none designed
    ("501", 1007, [65, 70, 75, 80],                          "up", "Fl-Flu"),
    ("501", 1007, [190, 200, 220, 240, 250],                 "up", "Fl-Flu Asvu", {"with": {1057: 200}}),
    ("501", 1007, [300, 350, 400, 450, 500],                 "up", "Fl-Flu Asvu", {"with": {1057: 200, 1039: "40"}}),
    ("501", 1023, [0, 1.0, 2.0, 3.0],                        "down", "Asvu", {"with": {1057: 200, 1007: 450, 1039: "40"}}),
    ("501", 1057, [100, 120, 150, 200],                      "better", "punching"),
    ("501", 1007, [10, 50, 100, 150, 200, 300],              "worse", "punching", {"with": {1057: 120}}),  # 9.1.11
    ("501", 1035, ["C25", "C30", "C40", "C50"],              "better", "punching", {"with": {1007: 110}}),
    ("501", 1007, [10],                                      "sign", "", {"box": "力|F"}),
    ("502", 1057, [100, 120, 150, 200, 250],                 "up", "Flu"),
    ("502", 1035, ["C25", "C30", "C40", "C50"],              "up", "Flu"),
    ("502", 1086, [400, 500, 600],                           "up", "Flu"),
    ("502", 1089, [400, 500, 600, 800],                      "up", "Flu"),
    ("502", 1086, [100, 200, 300, 400],                      "up", "Flu", {"with": {1089: 800}}),
    ("503", 1007, [10, 50, 100, 200, 400],                   "up", "Flu"),
    ("503", 1057, [100, 120, 150, 200],                      "up", "Flu"),
    ("503", 1035, ["C25", "C30", "C40", "C50"],              "up", "Flu"),
    ("504", 1007, [10, 50, 100, 200, 400],                   "up", "Flu"),
    ("504", 1057, [100, 120, 150, 200],                      "up", "Flu"),
    ("504", 1035, ["C25", "C30", "C40", "C50"],              "up", "Flu"),
    # GB50010-2010 9.1.11: the steel counts from a slab of 150 on; the bend
    # is worked at 30 to 45 degrees (a steeper one as 45)
    ("503", 1057, [140, 149, 150, 151, 200],                 "up", "Flu", {"with": {1007: 400, 1035: "C30"}}),
    ("504", 1057, [140, 149, 150, 151, 200],                 "up", "Flu", {"with": {1007: 1000, 1035: "C30"}}),
    ("504", 1040, ["30", "45"],                              "up", "Flu", {"with": {1057: 200, 1007: 1000}}),
    ("504", 1040, ["45", "60"],                              "down", "Flu", {"with": {1057: 200, 1007: 1000}}),
    ("505", 1007, [300, 400, 520.25, 600, 800],              "worse", "punching section"),
    ("505", 1007, [600, 700, 800, 900],                      "up", "Fleq"),
    ("505", 1007, [50, 100, 200, 300, 400, 520.25],          "worse", "punching", {"with": {1057: 140}}),  # 9.1.11
    ("505p", 1007, [400, 450, 500, 550],                     "up", "Fleq Asvu"),
    # An edge column with the moment across the free edge (GB50010-2010
    # F.0.1): M - F_l e_g turns at M = F_l e_g = 520.25 x 0.14515 = 75.5
    # kN.m, not at 0; F_l,eq grows on the side that governs, towards CD as M
    # falls below that, towards AB as it rises above.
    ("505", 1021, [0, -20, -35.5, -60, -100],                "up", "Fleq"),
    ("505", 1021, [0, 20, 40, 60, 75],                       "down", "Fleq"),
    ("505", 1021, [80, 100, 150, 200],                       "up", "Fleq"),
    ("505", 1057, [250, 280, 300, 350],                      "up", "Flu"),
    ("505", 1035, ["C30", "C35", "C40", "C50"],              "up", "Flu"),
    ("505", 1007, [520.25],                                  "sign", "", {"box": "力|F"}),
    ("505p", 1021, [35.5, 100, 200],                         "sign", "Fleq Flu Asvu punching"),
    ("505p", 1021, [0, 20, 35.5, 60],                        "up", "Fleq Asvu"),
    ("505c", 1021, [0, -20, -35.5, -60],                     "up", "Fleq"),   # F_l e_g = 88.7 kN.m
    ("505c", 1021, [100, 150, 200],                          "up", "Fleq"),
    ("505i", 1021, [35.5, 100, 200],                         "sign", "Fleq Flu Asvu punching"),
    ("505i", 1021, [0, 50, 100, 200],                        "worse", "punching"),
    # --- ZUN-801 to 805: crack widths; 807: deflection
    ("801", 1007, [50, 100, 150, 200, 300],                  "up", "Wmax"),
    ("801", 1017, [600, 800, 1200, 1600],                    "down", "Wmax"),
    ("801", 1007, [150],                                     "sign", "", {"box": "荷载|N"}),
    ("802", 1007, [50, 100, 150, 200, 300],                  "up", "Wmax"),
    ("802", 1019, [0, 20, 50, 100, 140],                     "up", "Wmax"),
    ("802", 1017, [600, 800, 1200, 1600],                    "down", "Wmax"),
    ("802", 1086, [400, 450, 500, 600],                      "down", "Wmax"),
    ("802", 1007, [150],                                     "sign", "", {"box": "荷载|N"}),
    ("803", 1007, [30, 60, 100, 150, 200],                   "up", "Wmax"),
    ("803", 1017, [600, 800, 1200, 1600],                    "down", "Wmax"),
    ("803", 1086, [400, 450, 500, 600],                      "down", "Wmax"),
    ("803", 1035, ["C25", "C30", "C40", "C50"],              "down", "Wmax"),
    ("803", 1007, [150],                                     "sign", "", {"box": "M|荷载"}),
    ("804", 1007, [50, 100, 150, 200, 300],                  "up", "Wmax"),
    ("804", 1017, [800, 1200, 1600, 2000],                   "down", "Wmax"),
    ("804", 1089, [600, 700, 800],                           "down", "Wmax"),
    ("804", 1007, [150],                                     "sign", "", {"box": "M|荷载"}),
    ("805", 1007, [100, 150, 200, 250, 300],                 "up", "Wmax"),
    ("805", 1017, [1000, 1256, 1600, 2000],                  "down", "Wmax"),
    ("805", 1089, [500, 550, 600, 700],                      "down", "Wmax"),
    ("805", 1035, ["C25", "C30", "C40", "C50"],              "down", "Wmax"),
    ("805", 1023, [300, 400],                                "refused", "", {"with": {1021: 500, 1043: 500, 1046: 200}}),
    ("805", 1007, [150],                                     "sign", "", {"box": "M"}),
    # the verdict against w_lim (0.30 mm, class 一): more load never passes
    # where less failed, more steel never fails where less passed
    ("801", 1007, [50, 100, 150, 170, 200, 300],             "worse", "width"),
    ("801", 1017, [600, 700, 800, 1200, 1600],               "better", "width"),
    ("802", 1007, [100, 200, 250, 300, 400],                 "worse", "width"),
    ("802", 1017, [400, 600, 800, 1200],                     "better", "width"),
    ("803", 1007, [30, 60, 65, 67, 100, 150],                "worse", "width"),
    ("803", 1017, [600, 800, 1200, 1600],                    "better", "width"),
    ("804", 1007, [50, 100, 120, 150, 200],                  "worse", "width"),
    ("804", 1017, [800, 1000, 1200, 1600, 2000],             "better", "width"),
    ("805", 1007, [100, 150, 200, 250, 300, 400],            "worse", "width"),
    ("805", 1017, [1000, 1256, 1600, 2000],                  "better", "width", {"with": {1007: 250}}),
    # A compression flange widened across gamma'f = 1 (b'f 1200 on a web of
    # 200 x 800, h'f taken as 0.2 h0): the lever arm never shortens.
    ("805", 1021, [900, 1100, 1190, 1200, 1210, 1300, 1500], "up", "Z",
     {"with": {1086: 200, 1089: 800, 1042: 6000, 1023: 200, 1015: 1256, 1007: 400}}),
    ("807", 1007, [60, 90, 120, 150, 180],                   "up", "Fmax"),
    ("807", 1017, [900, 1256, 1600, 2000],                   "down", "Fmax"),
    ("807", 1089, [500, 550, 600, 700],                      "down", "Fmax"),
    ("807", 1042, [4000, 5000, 6000, 7000],                  "up", "Fmax"),
    ("807", 1035, ["C25", "C30", "C40", "C50"],              "down", "Fmax"),
    ("807", 1023, [300, 400],                                "refused", "", {"with": {1021: 500, 1043: 500, 1046: 200}}),
    ("807", 1007, [120],                                     "sign", "", {"box": "M"}),
    # GB50010-2010 Table 3.4.3: more moment or a longer span never passes
    # where less failed (the limit steps from l0/200 to l0/250 at 7 m), more
    # tension bars never fail where fewer passed.
    ("807", 1007, [100, 120, 130, 140, 160, 200],            "worse", "deflection"),
    ("807", 1042, [5000, 6000, 6990, 7000, 8000, 9000, 9010], "worse", "deflection", {"with": {1007: 98}}),
    ("807", 1017, [900, 1000, 1256, 1600, 2000],             "better", "deflection", {"with": {1007: 140}}),
    # Past the bars' yield (sigma_sq = M_q 10^6 / (0.87 h0 A_s) > 500, or 300
    # under HPB300's E_s 210000) no stiffness or deflection is worked and the
    # deflection fails: over 2 m it passed up to there. Less steel likewise.
    ("807", 1007, [120, 200, 240, 251, 252, 300, 400],       "up", "Fmax"),
    ("807", 1007, [100, 200, 250, 251, 252, 300],            "worse", "deflection", {"with": {1042: 2000}}),
    ("807", 1007, [100, 140, 150, 151, 200],                 "worse", "deflection", {"with": {1042: 2000, 1036: 210000}}),
    ("807", 1017, [500, 600, 700, 900, 1256],                "better", "deflection", {"with": {1007: 140, 1042: 3000}}),
    # --- ZUN-1201, fatigue
    ("1201", 1017, [60, 80, 100, 120, 150],                  "up", "sigma_c dsigma_s"),
    ("1201", 1017, [60, 80, 100, 120, 150],                  "worse", "concrete steel"),
    ("1201", 1064, [40, 60, 80, 100, 120],                   "worse", "shear"),
    ("1201", 1007, [1000, 1256.6, 1600, 2000],               "down", "dsigma_s"),
    ("1201", 1120, [500, 550, 600, 700],                     "down", "sigma_c dsigma_s tau"),
    ("1201", 1035, ["C30", "C35", "C40", "C45", "C50"],      "better", "concrete shear", {"with": {1017: 120, 1064: 70}}),
    ("1201", 1019, [-100, -60, -30, 0, 30, 60],              "up", "Fcf"),       # a deeper reversal
    ("1201", 1019, [-100, -60, -30, 0, 30, 60],              "better", "concrete"),
    ("1201", 1065, [-40, -20, 0, 18, 40],                    "up", "Ftf"),
    ("1201", 1065, [-40, -20, 0, 18, 40],                    "better", "shear"),
    ("1201d", 1019, [-200, -100, 0, 80],                     "up", "Fcf"),
    ("1201", 1017, [100],                                    "sign", "", {"box": "M"}),
    ("1201", 1064, [60],                                     "sign", "", {"box": "V"}),
    # --- button 1027 (the axial column of dialog 102), button 1048 (the joint)
    ("1027", 1042, [2400, 4200, 6000, 9000, 12000, 15000],   "falls", "Nu Nuk"),
    # Past l0/b 50 phi goes on by the commentary's formula, held at the
    # table's last 0.19 until the formula falls below it (l0/b 54.8): the
    # capacity never rises from 15 m on, and falls at every step from 17 m.
    ("1027", 1042, [15000, 16000, 17000],                    "down", "Nu Nuk"),
    ("1027", 1042, [17000, 20000, 26000],                    "falls", "Nu Nuk", {"refuse": True}),
    ("1027", 1015, [1000, 1884, 3000, 4000],                 "up", "Nu Nuk"),
    ("1027", 1035, ["C25", "C30", "C40", "C50"],             "up", "Nu Nuk"),
    ("1027", 1059, [300, 350, 400],                          "up", "Nu Nuk"),
    ("1048", 1014, [1000, 1500, 1964, 2500],                 "up", "Vj"),
    ("1048", 1014, [1000, 1500, 1964, 2500],                 "down", "s"),
    ("1048", 1014, [1000, 1964, 3000, 5000, 7000],           "worse", "size"),
    ("1048", 1007, ["C30", "C40", "C50", "C60"],             "better", "size", {"with": {1014: 7000}}),
    ("1048", 1020, [50, 100],                                "sign", "Vj s"),
    # eta_j (GB50010 11.6.3): more never fails where less passed, and it
    # counts above 1.0 only for a concentric joint with beams at least half
    # the column wide (V_j 2459 kN: 2427 kN at 1.0, 3034 at 1.25, 3640 at 1.5);
    # an eccentricity or a narrower beam never passes where less did
    ("1048", 1018, [0.8, 1.0, 1.25, 1.5],                    "better", "size", {"with": {1014: 3400, 1015: 1700}}),
    ("1048", 1020, [0, 1, 50, 100, 150, 160],                "worse", "size",
     {"with": {1014: 3400, 1015: 1700, 1018: 1.5}}),
    ("1048", 1005, [200, 250, 299, 300, 400],                "better", "size",
     {"with": {1014: 3400, 1015: 1700, 1018: 1.5}}),
]

RELATIONS = ("up", "down", "falls", "worse", "better", "sign", "refused")

Row = namedtuple("Row", "base field values relation what options variant")


def rows(variants=True):
    """The table's rows, each from its worked case and (with VARIANTS) from
    each variant of it."""
    out = []
    for r in SWEEPS:
        base, field, values, relation, what = r[:5]
        options = r[5] if len(r) > 5 else {}
        assert base in BASES and relation in RELATIONS, r
        calc = BASES[base].calc
        for w in what.split():
            judged = VERDICTS.get(calc, {}) if relation in ("worse", "better") else NUMBERS.get(calc, {})
            assert w in judged or (relation == "sign" and w in VERDICTS.get(calc, {})), (r, w)
        for variant in [{}] + (VARIANTS.get(base, []) if variants else []):
            out.append(Row(base, field, values, relation, what.split(), options, variant))
    return out


def row_name(row):
    variant = " with " + " ".join(f"{f}={v}" for f, v in row.variant.items()) if row.variant else ""
    return f"{row.base}{variant} {row.relation} {row.field} {row.values} -> {' '.join(row.what)}"


def base_lines(base):
    """The opener and the input lines of a worked case, and its compute button."""
    text = open(os.path.join(SESSIONS, base.script + ".script"), encoding="utf-8").read()
    lines, presses = [], 0
    for line in text.splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if OPENER.match(line):
            lines = [line]
            continue
        word = line.split()
        if word[0] == "button":
            if word[1] in COMPUTE:
                presses += 1
                if presses == base.press:
                    return lines + base.extra, word[1]
        elif word[0] in ("int", "real", "list", "check", "radio", "text"):
            lines.append(line)
    raise ValueError(f"{base.script}: no compute press {base.press}")


class Runner:
    """Runs sweep sessions of one woj-session build."""

    def __init__(self, session, calcs, check, timeout=20.0):
        self.session = session
        self.check = check          # (keyid, output, drives) -> [problems]: the hostile driver's checks
        self.timeout = timeout
        self.sessions = 0
        # The dialog each opener shows: "menu 40092" and "force-menu 40092"
        # alike, "load-dialog 102 202" by its own number.
        self.dialogs = {str(command): dialog for command, _, dialog, _ in calcs}
        self.lists = {}
        self.lock = threading.Lock()

    def dialog(self, opener):
        return self.dialogs[opener.split(None, 1)[1]]

    def fields(self, dialog):
        text = open(os.path.join(ROOT, "resources", "dialogs", f"{dialog}.dlg"), encoding="utf-8").read()
        kinds = {int(m.group(2)): m.group(1) for m in
                 re.finditer(r"^(INTEGEREDIT|REALEDIT|INTEGERSPIN|COMBOBOX|EDIT|REPORT)\s+(\d+)", text, re.M)}
        labels = {}
        last = []
        for m in re.finditer(r'^(\w+)\s+(\d+)\s+"([^"]*)"', text.split("\n[")[0], re.M):
            if m.group(1) in ("LTEXT", "CTEXT", "RTEXT"):
                last.append(m.group(3))
            elif m.group(1) in ("INTEGEREDIT", "REALEDIT", "INTEGERSPIN", "COMBOBOX"):
                labels[int(m.group(2))] = "".join(last[-1:])
                last = []
        return kinds, labels

    def run(self, lines, probe=False):
        """One session; its output and the problems the hostile driver's checks find."""
        work = tempfile.mkdtemp(prefix="woj-sweep-")
        try:
            drives, cwd = os.path.join(work, "drives"), os.path.join(work, "cwd")
            os.makedirs(drives)
            os.makedirs(cwd)
            path = os.path.join(work, "s.script")
            script = "\n".join(lines) + "\n"
            open(path, "w", encoding="utf-8").write(script)
            env = dict(os.environ, WOJ_DRIVES=drives, WOJ_TODAY="2024-03-05",
                       ASAN_OPTIONS="detect_leaks=0", UBSAN_OPTIONS="print_stacktrace=1")
            if not probe:
                with self.lock:
                    self.sessions += 1
            try:
                p = subprocess.run([self.session, path], cwd=cwd, env=env, capture_output=True,
                                   timeout=self.timeout)
            except subprocess.TimeoutExpired:
                return script, "", [f"no end within {self.timeout} s"]
            out = p.stdout.decode("utf-8", "replace")
            problems = []
            err = p.stderr.decode("utf-8", "replace")
            if p.returncode != 0 or "runtime error" in err or "Sanitizer" in err:
                problems.append(f"exit {p.returncode}: {err.strip()[-600:]}")
            problems += self.check(out, drives)
            # The brief report as written (the dialog's field may show only
            # its first lines): parsed after the fields.
            for dirpath, _, files in os.walk(drives):
                for f in sorted(files):
                    if f.upper().endswith(".OUT"):
                        text = open(os.path.join(dirpath, f), "rb").read().decode("gbk", "replace")
                        out += "\n.OUT:\n" + text.replace("\r", "")
            return script, out, problems
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def list_index(self, opener, field, entry):
        """The 1-based index of a list field's entry (the lists differ by
        calculation: C20, C25 or C30 first)."""
        key = (opener, field)
        if key not in self.lists:
            probe = [opener] + [x for n in range(1, 21) for x in (f"list {field} {n}", f"print {field}")]
            _, out, _ = self.run(probe, probe=True)
            shown = [l.split(": ", 1)[1].strip() for l in out.splitlines() if l.startswith(f"{field}: ")]
            self.lists[key] = shown
        shown = self.lists[key]
        if str(entry) not in shown:
            raise ValueError(f"{opener}: list {field} has no entry {entry!r} ({shown})")
        return shown.index(str(entry)) + 1


# An area, a capacity, a ratio or a section property that is the result of
# a line: none may be negative. One that divides in a formula ("NpI/An+NpI×
# epn×yn/In=-3.90MPa", a stress) is not the line's result.
NEGATIVE_RESULT = re.compile(
    r"(?<![A-Za-z\\_\"'/])(As|A\"s|A's|Ap|Asv\w*|Asb\w*|AstL|Mu\d?|Nu\d?|Flu|Fu|\[F\]|ρ|ξ|配筋率|纵筋面积"
    r"|Ac|A0|An|I0|In|Acor|Al|Ab|Aln)\s*=")
# A negative size in a product of sizes ("200×-100").
NEGATIVE_FACTOR = re.compile(r"\d\.?\s*×\s*-\s*\d")


def negative_results(out):
    """Result-field and brief-report lines that give a negative area,
    capacity, ratio or section property as the value of one (the last number
    its part of the line gives), or multiply by a negative size."""
    found = []
    for line in out.splitlines():
        if "x<0" in line:   # a negative ξ said as such, and the formula that takes over
            continue
        if NEGATIVE_FACTOR.search(line):
            found.append(line.strip())
            continue
        for part in re.split(r"[;,；，]", line):
            m = NEGATIVE_RESULT.search(part)
            if not m:
                continue
            values = re.findall(r"=\s*" + N, part[m.start():])
            if values and values[-1].replace(" ", "").startswith("-"):
                found.append(line.strip())
                break
    return found


def verdict(out, calc, name):
    """True (passes), False (fails) or None (not stated) for a named verdict.
    Of several line patterns the first that the output holds decides."""
    line_res, fail_re = VERDICTS[calc][name]
    for line_re in [line_res] if isinstance(line_res, str) else line_res:
        lines = [l for l in out.splitlines() if re.search(line_re, l)]
        if lines:
            return not any(re.search(fail_re, l) for l in lines)
    return None


def number(out, calc, name):
    spec = NUMBERS[calc][name]
    if callable(spec):
        return spec(out)
    return _last(spec, out)


def decimals(out, calc, name):
    """The unit of the last digit the number is printed with (the tolerance of a comparison)."""
    spec = NUMBERS[calc][name]
    if callable(spec):
        return 0.5
    found = re.findall(spec, out)
    if not found:
        return 0.0
    text = found[-1]
    return 10.0 ** -len(text.split(".")[1]) if "." in text and text.split(".")[1] else 1.0


class Point:
    """One value of a row computed: its script, output and what it shows."""

    def __init__(self, value, script, out, problems):
        self.value, self.script, self.out, self.problems = value, script, out, problems
        self.refused = bool(REFUSED.search(out))
        self.boxes = [l[4:] for l in out.splitlines() if l.startswith("box ")]
        self.result = "\n".join(l for l in out.splitlines() if l.startswith("1025: "))


def show(v):
    return f"{v:g}" if isinstance(v, float) else str(v)


def run_row(runner, row):
    """Runs one relation; returns (its name, problems, the scripts that show them)."""
    base = BASES[row.base]
    calc = base.calc
    lines, button = base_lines(base)
    opener = lines[0]
    dialog = runner.dialog(opener)
    kinds, labels = runner.fields(dialog)
    prints = [f"print {f}" for f in RESULTS if f in kinds]
    kind = kinds.get(row.field)
    name = row_name(row) + (f" ({labels[row.field]})" if labels.get(row.field) else "")

    def typed(field, value):
        k = kinds.get(field)
        if k == "COMBOBOX":
            return f"list {field} {runner.list_index(opener, field, value)}"
        if k == "REALEDIT":
            return f"real {field} {show(value)}"
        return f"int {field} {int(value)}"

    lines = lines + [typed(f, v) for f, v in list(row.variant.items()) + list(row.options.get("with", {}).items())]

    def point(value, extra=()):
        script, out, problems = runner.run(lines + list(extra) + [typed(row.field, value), f"button {button}"] + prints)
        if not REFUSED.search(out):
            problems += [f"a negative area, capacity, ratio or size: {l}" for l in negative_results(out)[:1]]
        return Point(value, script, out, problems)

    problems, shown = [], []

    def finding(text, *points):
        problems.append(text)
        for p in points:
            if p.script not in shown:
                shown.append(p.script)

    if kind is None:
        return name, [f"dialog {dialog} has no field {row.field}"], []

    if row.relation == "sign":
        box = row.options.get("box") or re.escape(labels.get(row.field, str(row.field)))
        swap = row.options.get("swap")
        for v in row.values:
            pos = point(v)
            extra = []
            if swap:
                given = {}
                for l in lines:
                    w = l.split()
                    if len(w) == 3 and w[0] in ("int", "real"):
                        given[int(w[1])] = w[2]
                a, b = swap
                extra = [typed(a, float(given.get(b, 0))), typed(b, float(given.get(a, 0)))]
            neg = point(-v, extra)
            for p in (pos, neg):
                for q in p.problems:
                    finding(f"{show(p.value)}: {q}", p)
            if pos.refused and row.variant:
                continue
            if pos.refused:
                finding(f"{show(v)} (the positive of the pair) is refused: {pos.boxes or pos.result}", pos)
                continue
            if neg.refused:
                if not any(re.search(r"(?<![A-Za-z])(?:" + box + ")", b) for b in neg.boxes + [neg.result]):
                    finding(f"{show(-v)} refused without a message naming the field ({box}): "
                            f"{neg.boxes or neg.result}", neg)
                continue
            for what in row.what:
                if what in VERDICTS.get(calc, {}):
                    a, b = verdict(pos.out, calc, what), verdict(neg.out, calc, what)
                    if a is False and b is True:
                        finding(f"{what}: {show(v)} fails, {show(-v)} passes", pos, neg)
            nums = [w for w in row.what if w in NUMBERS.get(calc, {})]
            a = [number(pos.out, calc, w) for w in nums]
            b = [number(neg.out, calc, w) for w in nums]
            for w, x, y in zip(nums, a, b):
                if y is not None and y < 0 and (x is None or x >= 0):
                    finding(f"{w}: {show(-v)} gives {y:g} (negative) where {show(v)} gives {x}", pos, neg)
            if None in a or None in b:
                if a != b:
                    finding(f"{' '.join(nums)}: {show(v)} gives {a}, {show(-v)} gives {b}", pos, neg)
                continue
            tol = [max(decimals(pos.out, calc, w), decimals(neg.out, calc, w)) for w in nums]
            xa, xb = [abs(x) for x in a], [abs(y) for y in b]
            if row.options.get("mirror"):
                xa, xb = sorted(xa), sorted(xb)
            if any(abs(x - y) > t * 1.01 for x, y, t in zip(xa, xb, tol)):
                finding(f"{' '.join(nums)}: {show(v)} gives {a}, {show(-v)} gives {b} (not the mirrored design)",
                        pos, neg)
        return name, problems, shown

    points = [point(v) for v in row.values]
    if row.relation == "refused":
        for p in points:
            for q in p.problems:
                finding(f"{show(p.value)}: {q}", p)
            if not (p.refused and p.boxes):
                finding(f"{show(p.value)} computes: {p.result.strip()}", p)
        return name, problems, shown
    for p in points:
        for q in p.problems:
            finding(f"{show(p.value)}: {q}", p)
    done = [i for i, p in enumerate(points) if not p.refused]
    for i, p in enumerate(points):
        if p.refused and done and done[0] < i < done[-1]:
            finding(f"{show(p.value)} is refused between values that compute: {p.boxes or p.result}", p)
        elif p.refused and not row.options.get("refuse") and not row.variant:
            finding(f"{show(p.value)} is refused: {p.boxes or p.result}", p)
    ok = [points[i] for i in done]
    for what in row.what:
        if row.relation in ("worse", "better"):
            seq = [(p, verdict(p.out, calc, what)) for p in ok]
            seq = [(p, v) for p, v in seq if v is not None]
            if len(seq) < 2 and not row.variant:
                finding(f"{what}: stated at {len(seq)} of the values only", *points[:1])
            before, after = (False, True) if row.relation == "worse" else (True, False)
            for (p, a), (q, b) in zip(seq, seq[1:]):
                if a is before and b is after:
                    finding(f"{what}: {'fails' if a is False else 'passes'} at {show(p.value)}, "
                            f"{'passes' if b else 'fails'} at {show(q.value)}: "
                            f"{p.result.strip()} / {q.result.strip()}", p, q)
            continue
        seq = [(p, number(p.out, calc, what), decimals(p.out, calc, what)) for p in ok]
        missing = [p for p, x, _ in seq if x is None]
        if missing and not row.variant:   # a variant may leave the case that prints it
            finding(f"{what}: not found at {', '.join(show(p.value) for p in missing)}: "
                    f"{missing[0].result.strip()}", missing[0])
        seq = [(p, x, t) for p, x, t in seq if x is not None]
        if len(seq) < 2 and not row.variant:
            finding(f"{what}: found at {len(seq)} of the values only", *points[:1])
        # Each value against the highest (up) or lowest (down) before it, so
        # that steps each within the print's rounding cannot add up to a fall;
        # against the one before it for falls.
        for i in range(1, len(seq)):
            q, y, u = seq[i]
            if row.relation == "falls":
                p, x, t = seq[i - 1]
            else:
                pick = max if row.relation == "up" else min
                p, x, t = pick(seq[:i], key=lambda e: e[1])
            tol = max(t, u) * 1.01
            wrong = {"up": y < x - tol, "down": y > x + tol, "falls": y >= x - tol}[row.relation]
            if wrong:
                word = {"up": "falls", "down": "rises", "falls": "does not fall"}[row.relation]
                finding(f"{what} {word}: {x:g} at {show(p.value)}, {y:g} at {show(q.value)}", p, q)
    return name, problems, shown
