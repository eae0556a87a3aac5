#!/usr/bin/env python3
"""Hostile-input sessions over every menu calculation and library dialog.

    python3 scripts/fuzz-sessions.py WOJ_SESSION [--sessions N] [--seed S] [--jobs J] [--keep DIR]

Builds random woj-session scripts: each opens a calculation, types boundary
and random values (non-numbers, infinities, huge and negative sizes, values
just inside and outside the fields' ranges) into a few of its numeric fields,
computes, closes and reopens (so the saved inputs come back), and sometimes
damages the saved-input file first. One session in five opens a library
dialog instead, under a calculation number drawn at random, and presses its
buttons. Meant for a sanitizer build
(-fsanitize=address,undefined -fno-sanitize-recover=undefined).

A finding is: a non-zero exit or a sanitizer report, a session that does not
end within the time limit, a report file past the size limit, a result
line (field 1025) that states a verdict on NaN, an infinity or asterisks, a
brief report (.OUT) that shows NaN or an infinity, asterisks in any result
field, message box, brief report or LaTeX sheet (a number hidden in a field
too narrow for it), or a negative crack width, prestress loss or lever arm
in a compute whose report or result fields state a verdict.
Each finding's script is kept in --keep DIR. The last line is
'N passed, N failed' over the sessions run.

    python3 scripts/fuzz-sessions.py WOJ_SESSION --sweeps [--base-only] [--only REGEX] [--jobs J] [--keep DIR]

runs the sweeps, monotone relations and sign pairs of scripts/sweeps.py
instead (one input of a worked case moved over a realistic range, numbers
and verdicts compared; the checks above apply to each of their sessions);
the last line is then 'N passed, N failed' over the relations.
"""
import argparse
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# command (or "load-dialog DIALOG KEYID" for a number no command opens),
# KEYID, dialog, compute button
CALCS = [
    (40092, 101, 149, 1104), (40024, 102, 152, 1104), (40027, 103, 150, 1104),
    (40089, 104, 149, 1104), (40007, 201, 148, 6), (40119, 202, 148, 6),
    (40117, 203, 147, 6), (40044, 204, 128, 1123), (40082, 301, 145, 6),
    (40009, 302, 146, 6), (40019, 401, 108, 1106), (40014, 501, 109, 1106),
    (40022, 502, 109, 1106), (40034, 503, 109, 1106), (40037, 504, 109, 1106),
    (40040, 505, 109, 1106), (40064, 801, 113, 1), (40073, 802, 113, 1),
    (40067, 803, 113, 1), (40158, 804, 125, 1), (40076, 805, 114, 1),
    (40041, 807, 114, 1), (40318, 1201, 124, 1), ("128 206", 206, 128, 1123),
    # The library dialogs whose buttons compute: the axial column, the joint.
    ("102 202", 1027, 102, 1027), ("103 301", 1048, 103, 1048),
]
KEYIDS = sorted({c[1] for c in CALCS if c[1] < 1000} | {1201, 1202, 1203, 105, 106, 107, 808})


def library_dialogs():
    """Every dialog template no menu calculation opens: each is opened under a
    calculation number drawn at random (a button must not compute one
    calculation with another dialog's fields), and each of its buttons is
    pressed (none but the close buttons may end the dialog)."""
    menu = {c[2] for c in CALCS}
    out = []
    for name in sorted(os.listdir(os.path.join(ROOT, "resources", "dialogs"))):
        dialog = int(name.split(".")[0])
        if dialog in menu:
            continue
        text = open(os.path.join(ROOT, "resources", "dialogs", name), encoding="utf-8").read()
        buttons = [int(b) for b in re.findall(r"^(?:DEF)?PUSHBUTTON\s+(\d+)", text, re.M)]
        press = [b for b in buttons if b not in (2, 1105)]
        if press:
            out.append((dialog, press, 1105 if 1105 in buttons else 2))
    return out


LIBRARY = library_dialogs()
LIBRARY_BUTTONS = {d: b for d, b, _ in LIBRARY}
LIBRARY_CLOSE = {d: c for d, _, c in LIBRARY}

HOSTILE = ["4o", "2O", "4.", "+5", "1E3", "", "-", ".", "1e", "inf", "-inf", "nan", "Infinity", "0x10",
           "1e309", "-1e309", "1e-45", "3.4028e38", "-3.4028e38", "1e30", "-1e30", "2147483647",
           "-2147483648", "2147483648", "2e9", "1e10", "65536", "46341", "32768", "0", "-0", "-1", "1",
           "49", "50", "-200", "150", "1290", "5000", "0.0001", "99999", "100000", "100001", "-100000",
           "99999999", "1e8", "-1e8", "100000001"]

# The physical limits a compute holds a field to when its template declares
# no bound (shell/dialogio.h).
WHOLE_LIMIT, REAL_LIMIT = 100000, 1e8


def fields(dialog):
    """The numeric fields of a dialog template, with their declared ranges."""
    text = open(os.path.join(ROOT, "resources", "dialogs", f"{dialog}.dlg"), encoding="utf-8").read()
    ids = [(int(m.group(2)), m.group(1)) for m in
           re.finditer(r"^(INTEGEREDIT|REALEDIT|INTEGERSPIN)\s+(\d+)", text, re.M)]
    ranges = {}
    sec = text.split("[Ranges]")
    if len(sec) > 1:
        for line in sec[1].split("[")[0].splitlines():
            p = line.split()
            if len(p) == 3:
                ranges[int(p[0])] = (float(p[1]), float(p[2]))
    # A real field's format bounds what it takes too: (F7.1) shows 99999.9 at most.
    sec = text.split("[Formats]")
    if len(sec) > 1:
        for line in sec[1].split("\n[")[0].splitlines():
            m = re.match(r"\s*(\d+)\s+\(F(\d+)\.(\d+)\)\s*$", line)
            if m:
                i, w, d = int(m.group(1)), int(m.group(2)), int(m.group(3))
                top = float("9" * (w - d - 1) + ("." + "9" * d if d else "")) if w - d - 1 > 0 else 0.0
                lo, hi = ranges.get(i, (-REAL_LIMIT, REAL_LIMIT))
                ranges[i] = (lo, min(hi, top))
    return [(i, k, ranges.get(i)) for i, k in ids]


def value(rng, kind, limits):
    r = rng.random()
    if r < 0.45:
        return rng.choice(HOSTILE)
    if limits and r < 0.75:
        lo, hi = limits
        hi = min(hi, 1e6)
        v = rng.choice([lo, hi, lo - 1, hi + 1, rng.uniform(lo, hi)])
        return str(int(v)) if kind != "REALEDIT" else repr(v)
    v = rng.choice([rng.uniform(-1e4, 1e4), rng.uniform(0, 2000), rng.randint(-10, 100000)])
    return str(int(v)) if kind != "REALEDIT" else f"{v:.4g}"


def largest(kind, limits):
    """The largest value a compute takes in the field."""
    if kind == "REALEDIT":
        return f"{min(limits[1], REAL_LIMIT):.10g}" if limits else repr(REAL_LIMIT)
    return str(int(min(limits[1], WHOLE_LIMIT))) if limits else str(WHOLE_LIMIT)


def anywhere(rng, kind, limits):
    """A value the field takes, spread over its whole range on a log scale."""
    lo, hi = limits if limits else (-REAL_LIMIT, REAL_LIMIT)
    hi = min(hi, REAL_LIMIT if kind == "REALEDIT" else WHOLE_LIMIT)
    lo = max(lo, -(REAL_LIMIT if kind == "REALEDIT" else WHOLE_LIMIT))
    top = max(abs(lo), abs(hi), 1.0)
    v = 10 ** rng.uniform(-2, math.log10(top)) * rng.choice([1, -1] if lo < 0 else [1])
    v = min(max(v, lo), hi)
    return f"{v:.4g}" if kind == "REALEDIT" else str(int(v))


def make_script(rng, calc):
    command, keyid, dialog, button = calc
    close = "button 2" if button in (6, 1104, 1123, 1, 1048) else "button 1105"
    if button is None:   # a library dialog: any of its buttons
        button = rng.choice(LIBRARY_BUTTONS[dialog])
        close = f"button {LIBRARY_CLOSE[dialog]}"
    fl = fields(dialog)
    opener = f"load-dialog {command}" if isinstance(command, str) else f"force-menu {command}"
    lines = [opener]
    for _ in range(rng.randint(1, 3)):
        mode = rng.random()
        if mode < 0.1:
            # Every field at once at the largest value it takes: the products
            # of sizes that a single large value does not reach.
            chosen = [(f, k, lim, largest(k, lim)) for f, k, lim in fl]
        elif mode < 0.25:
            # Every field at once anywhere in what it takes: inputs that pass
            # the reads and reach the calculation together.
            chosen = [(f, k, lim, anywhere(rng, k, lim)) for f, k, lim in fl]
        else:
            chosen = [(f, k, lim, value(rng, k, lim))
                      for f, k, lim in rng.sample(fl, min(len(fl), rng.randint(1, 4)))]
        for field, kind, limits, v in chosen:
            lines.append(f"{'real' if kind == 'REALEDIT' else 'int'} {field} {v}")
        lines += [f"button {button}"] + RESULT_PRINTS
    lines += [close,
              opener, f"button {button}"] + RESULT_PRINTS
    return keyid, "\n".join(lines) + "\n"


def damage(rng, drives):
    """Damages one saved-input file of the project folder, if there is one."""
    folder = os.path.join(drives, "d", "ZORERIR")
    saved = [f for f in os.listdir(folder) if f.upper().endswith(".TXT")] if os.path.isdir(folder) else []
    if not saved:
        return
    path = os.path.join(folder, rng.choice(saved))
    data = bytearray(open(path, "rb").read())
    how = rng.randrange(4)
    if how == 0 and data:
        del data[rng.randrange(len(data)):]
    elif how == 1 and data:
        data[rng.randrange(len(data))] = rng.choice(b"*,-9eE. x")
    elif how == 2:
        data[0:0] = b"1,2,3,4,5,6,7,8,9,"
    else:
        data = data.replace(b",", b",,", 1)
    open(path, "wb").write(bytes(data))


# The fields a calculation writes its results into.
RESULT_PRINTS = [f"print {f}" for f in (1025, 1026, 1028, 1049, 1050, 1053)]

VERDICT_ON_NOTHING = re.compile(r"NaN|Inf|\*\*\*")
# An effective depth, a critical perimeter or a section area that is zero or
# negative: no verdict may stand on such a section. A name closing a product
# ("z=[0.87-0.12(h0/e)^2]h0=-71.1") is not the value's name: that is the
# formula's left side.
IMPOSSIBLE = re.compile(r"(?<![A-Za-z_/\])])(h0|H0|ho|Um|um|Ac|A0|An|Aln|Al|Ab|Acor)\s*=\s*(-\s*[0-9.]+|0\.?0*(?![0-9.]))")
# A number too wide for its field: no report literal holds two asterisks.
ASTERISKS = re.compile(r"\*\*")
VERDICT = re.compile(r"满足|符合")
# A crack width, a prestress loss or a lever arm whose value (the last one
# its part of the line gives) is negative.
NEGATIVE_LABEL = re.compile(r"(?:Wmax|w_\{max\}|σl\w*|\\sigma_\{?l[^=$]{0,6}|(?<![A-Za-z\\])[zZ](?:0|_0|_\{0\})?)\s*=")


def negative(line):
    for part in re.split(r"[;,；，]", line):
        m = NEGATIVE_LABEL.search(part)
        values = re.findall(r"=\s*\$?\{?\s*(-?\s*[0-9]*\.?[0-9]+)", part[m.start():]) if m else []
        if values and values[-1].startswith("-"):
            return True
    return False


def output_problems(out, drives, max_bytes):
    """What one session's output and the reports it left in DRIVES show:
    verdicts on nothing, asterisks, non-finite numbers, impossible sizes,
    verdicts on a negative width, loss or lever arm, reports past MAX_BYTES."""
    problems = []
    for line in out.splitlines():
        if line.startswith("1025:") and VERDICT_ON_NOTHING.search(line):
            problems.append(f"verdict on nothing: {line}")
        if ASTERISKS.search(line):
            problems.append(f"asterisks: {line}")
    # Each compute's result fields, with the brief report some of them
    # hold: a verdict on a negative width, loss or lever arm.
    for shown in out.split("\n1025:")[1:]:
        found = [l for l in shown.splitlines() if negative(l)]
        if found and VERDICT.search(shown):
            problems.append(f"verdict on a negative width, loss or lever arm: {found[0]}")
    reports = {}
    for dirpath, _, files in os.walk(drives):
        for f in files:
            full = os.path.join(dirpath, f)
            if os.path.getsize(full) > max_bytes:
                problems.append(f"{f} past {max_bytes} bytes")
            elif f.upper().endswith((".OUT", ".TEX")):
                text = open(full, "rb").read().decode("gbk", "replace")
                reports[f] = text
                m = ASTERISKS.search(text)
                if m:
                    line = text[text.rfind("\n", 0, m.start()) + 1:].split("\r")[0]
                    problems.append(f"{f} shows asterisks: {line}")
            if f.upper().endswith(".OUT") and f in reports:
                # No brief report may stand on a number that is not one.
                text = reports[f]
                if re.search(r"NaN|Inf", text):
                    problems.append(f"{f} shows a non-finite number")
                m = IMPOSSIBLE.search(text)
                if m:
                    problems.append(f"{f} states an impossible size: {m.group(0)}")
                found = [l for l in text.splitlines() if negative(l)]
                if found and VERDICT.search(text):
                    problems.append(f"{f} states a verdict on a negative width, loss or "
                                    f"lever arm: {found[0].strip()}")
    return problems


def run_one(args, n):
    rng = random.Random(args.seed * 1000003 + n)
    if rng.random() < 0.2:
        dialog = rng.choice(LIBRARY)[0]
        keyid = rng.choice(KEYIDS)
        calc = (f"{dialog} {keyid}", keyid, dialog, None)
    else:
        calc = rng.choice(CALCS)
    work = tempfile.mkdtemp(prefix="woj-fuzz-")
    try:
        drives = os.path.join(work, "drives")
        cwd = os.path.join(work, "cwd")
        os.makedirs(drives)
        os.makedirs(cwd)
        env = dict(os.environ, WOJ_DRIVES=drives, WOJ_TODAY="2024-03-05",
                   ASAN_OPTIONS="detect_leaks=0", UBSAN_OPTIONS="print_stacktrace=1")
        problems = []
        scripts = []
        for part in range(2):   # the second session opens what the first saved
            keyid, script = make_script(rng, calc)
            if part == 1 and rng.random() < 0.5:
                damage(rng, drives)
            path = os.path.join(work, f"s{part}.script")
            open(path, "w", encoding="utf-8").write(script)
            scripts.append(script)
            try:
                p = subprocess.run([args.session, path], cwd=cwd, env=env, capture_output=True,
                                   timeout=args.timeout)
            except subprocess.TimeoutExpired:
                problems.append(f"{keyid}: no end within {args.timeout} s")
                break
            out = p.stdout.decode("utf-8", "replace")
            err = p.stderr.decode("utf-8", "replace")
            if p.returncode != 0 or "runtime error" in err or "Sanitizer" in err:
                # The sanitizer's own line names the source line; the stack follows.
                first = [l for l in err.splitlines() if "runtime error" in l or "ERROR: AddressSanitizer" in l]
                problems.append(f"{keyid}: exit {p.returncode}: " +
                                (first[0].strip() if first else err.strip()[-600:]))
            problems += [f"{keyid}: {q}" for q in output_problems(out, drives, args.max_bytes)]
        if problems and args.keep:
            os.makedirs(args.keep, exist_ok=True)
            with open(os.path.join(args.keep, f"finding-{n}.txt"), "w", encoding="utf-8") as f:
                f.write("\n".join(problems) + "\n")
                for i, s in enumerate(scripts):
                    f.write(f"--- session {i}\n{s}")
        return n, problems
    finally:
        shutil.rmtree(work, ignore_errors=True)


def sweeps(args):
    """The --sweeps mode: every relation of the sweeps table, one a line of
    the closing count."""
    import sweeps as sw
    runner = sw.Runner(args.session, CALCS, lambda out, drives: output_problems(out, drives, args.max_bytes),
                       args.timeout)
    chosen = [r for r in sw.rows(not args.base_only) if re.search(args.only, sw.row_name(r))]
    failed = 0
    with ThreadPoolExecutor(args.jobs) as ex:
        for n, (name, problems, scripts) in enumerate(ex.map(lambda r: sw.run_row(runner, r), chosen)):
            if problems:
                failed += 1
                print(f"relation {n}: {name}")
                for p in problems:
                    print(f"    {p}")
                if args.keep:
                    os.makedirs(args.keep, exist_ok=True)
                    with open(os.path.join(args.keep, f"sweep-{n}.txt"), "w", encoding="utf-8") as f:
                        f.write(name + "\n" + "\n".join(problems) + "\n")
                        for i, s in enumerate(scripts):
                            f.write(f"--- session {i}\n{s}")
    print(f"{runner.sessions} sessions over {len(chosen)} relations")
    print(f"{len(chosen) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("session")
    ap.add_argument("--sessions", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--timeout", type=float, default=20.0)
    ap.add_argument("--max-bytes", type=int, default=8 << 20)
    ap.add_argument("--keep", default="")
    ap.add_argument("--sweeps", action="store_true",
                    help="run the sweeps, monotone relations and sign pairs of scripts/sweeps.py instead")
    ap.add_argument("--only", default="",
                    help="with --sweeps: only the relations whose name (as the findings print it) matches")
    ap.add_argument("--base-only", action="store_true",
                    help="with --sweeps: each relation from its worked case only, not from its variants")
    args = ap.parse_args()
    args.session = os.path.abspath(args.session)
    if args.sweeps:
        return sweeps(args)
    failed = 0
    with ThreadPoolExecutor(args.jobs) as ex:
        for n, problems in ex.map(lambda n: run_one(args, n), range(args.sessions)):
            if problems:
                failed += 1
                for p in problems:
                    print(f"session {n}: {p}")
    print(f"{args.sessions - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
