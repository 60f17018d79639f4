#!/usr/bin/env python3
"""Writes sample course parameter files for the sample race day, or shows one.

    python3 tools/make_sample_params.py [OUTDIR]    (default: resources/Data)
    python3 tools/make_sample_params.py --show FILE

A course parameter file is named course code + S (turf), SO (outer turf
course) or D (dirt) + distance + ".dat".  Its plain form is eight CR LF lines
of 18 comma-separated fields: lines 1-4 apply when fewer than three runners
are front-runners (逃げ), lines 5-8 when three or more are; the line order
within a block is 逃げ, 先行, 差し, 追込.  Each line holds six groups of
win value, return value, case count: 同距離, 短縮, 延長, 別ﾄﾗｯｸ, then the
replacement for the first three groups and the replacement for 別ﾄﾗｯｸ
(used when a group has fewer than 30 cases).  On disk every byte has its
high and low four bits swapped.

The values written here are NOT measured figures.  They come from the small
model below, deterministic (each cell's variation is seeded by the file
name and the cell), so the program has something sensible to show:

  win value    = base win  [style] x change factor x course factor x distance
                 factor x front-runner factor x variation (0.95 .. 1.05)
  return value = base return [style] x the same kinds of factors
  case count   = cases of the file x style share x change share x block share

  base win     逃げ 7.8  先行 6.4  差し 5.4  追込 2.4
  base return  逃げ 7.4  先行 7.4  差し 4.4  追込 6.0
  change       同距離 1.00/1.00; 短縮 front styles 1.10/1.05, closers 0.95/0.95;
               延長 front styles 0.90/0.92, closers 1.08/1.10; 別ﾄﾗｯｸ 0.75/1.15
  course       東京 (long straight) favours closers, 京都 front-runners, by up
               to 6%; dirt favours front-runners, by up to 6%
  distance     sprints favour front-runners, long races closers (10% at
               1000 m and 2600 m)
  three or more front-runners: 逃げ win x 0.70, return x 0.75; 先行 x 0.95;
               差し x 1.10; 追込 x 1.12
  replacement  fifth group: the style's values over 同距離/短縮/延長 weighted by
               their case counts, with their summed count; sixth group: the
               style's 別ﾄﾗｯｸ figures pooled over the course's distances
               (three times the cases of the file's own 別ﾄﾗｯｸ group)

Both figures are on the scale of the development map, whose axes run from 0
to 11 with the type boundaries at 5 (win) and 5 and 8 (return), as a
vendor's are: every value written lies between 1.0 and 10.0 (VALUE_RANGE;
the generator refuses to write a file with a value outside it).  A 逃げ or
先行 runner is then usually type S (SS where course and distance favour it,
D for a 逃げ runner among three or more front-runners), 差し M and 追込 D;
the totals of front-runners reach the 11.0 that the marks and the grid
single out.  Some 逃げ and 別ﾄﾗｯｸ groups fall below 30 cases.
"""

import os
import random
import sys

STYLES = ["逃げ", "先行", "差し", "追込"]
CHANGES = ["同距離", "短縮", "延長", "別ﾄﾗｯｸ"]

BASE_WIN = [7.8, 6.4, 5.4, 2.4]
BASE_RETURN = [7.4, 7.4, 4.4, 6.0]
VARIATION = (0.95, 1.05)
# Every win and return value written lies in this range.
VALUE_RANGE = (1.0, 10.0)
STYLE_SHARE = [0.09, 0.31, 0.35, 0.25]
CHANGE_SHARE = [0.32, 0.27, 0.26, 0.15]
BLOCK_SHARE = [0.72, 0.28]

# The combinations of the sample day.  Left out on purpose, so that their
# races show no points: 04D2100 (東京 ダ2100) and 00D1200 (京都 ダ1200).
# 京都's outer-course 1600 and 2400 have no SO file and use 00S1600 and
# 00S2400 instead.  Cases: the number of runners behind the file's figures.
FILES = [
    ("04", "D", 1400, 2600),
    ("04", "D", 1600, 3400),
    ("04", "S", 1400, 1900),
    ("04", "S", 1600, 3600),
    ("04", "S", 1800, 2300),
    ("04", "S", 2000, 2500),
    ("04", "S", 2400, 1500),
    ("00", "D", 1400, 2400),
    ("00", "D", 1800, 3800),
    ("00", "S", 1400, 1600),
    ("00", "S", 1600, 2100),
    ("00", "S", 2000, 1800),
    ("00", "S", 2400, 900),
    ("00", "SO", 1800, 2700),
]


def change_factor(style, change):
    front = style < 2
    if change == 0:
        return 1.0, 1.0
    if change == 1:
        return (1.10, 1.05) if front else (0.95, 0.95)
    if change == 2:
        return (0.90, 0.92) if front else (1.08, 1.10)
    return 0.75, 1.15


def course_factor(course, letters, style):
    if course == "04":
        f = [0.94, 0.97, 1.04, 1.06][style]
    else:
        f = [1.06, 1.03, 0.98, 0.95][style]
    if letters == "D":
        f *= [1.06, 1.03, 0.97, 0.94][style]
    return f


def distance_factor(distance, style):
    # +-10% at 1000 m / 2600 m, 1.0 at 1800 m; sprints favour the front.
    lean = (1800 - distance) / 800 * 0.10
    return 1 + lean * [1.0, 0.5, -0.5, -1.0][style]


def front_factor(block, style):
    if block == 0:
        return 1.0, 1.0
    return [(0.70, 0.75), (0.95, 0.95), (1.10, 1.05), (1.12, 1.08)][style]


def cell(name, block, style, change, cases):
    rng = random.Random(f"{name}:{block}:{style}:{change}")
    course, letters, distance = name
    cw, cr = change_factor(style, change)
    course_f = course_factor(course, letters, style)
    dist_f = distance_factor(distance, style)
    fw, fr = front_factor(block, style)
    win = BASE_WIN[style] * cw * course_f * dist_f * fw * rng.uniform(*VARIATION)
    ret = BASE_RETURN[style] * cr * course_f ** 0.5 * dist_f ** 0.5 * fr * rng.uniform(*VARIATION)
    count = round(cases * BLOCK_SHARE[block] * STYLE_SHARE[style] * CHANGE_SHARE[change]
                  * rng.uniform(0.8, 1.2))
    return win, ret, count


def line(name, block, style, cases):
    groups = [cell(name, block, style, c, cases) for c in range(4)]
    pooled = sum(g[2] for g in groups[:3])
    rep_win = sum(g[0] * g[2] for g in groups[:3]) / max(1, pooled)
    rep_ret = sum(g[1] * g[2] for g in groups[:3]) / max(1, pooled)
    other = groups[3]
    rng = random.Random(f"{name}:{block}:{style}:pooled")
    groups.append((rep_win, rep_ret, pooled))
    groups.append((other[0] * rng.uniform(0.95, 1.05), other[1] * rng.uniform(0.95, 1.05), other[2] * 3))
    texts = [(f"{w:.1f}", f"{r:.1f}", n) for w, r, n in groups]
    low, high = VALUE_RANGE
    for value in (float(text) for w, r, _ in texts for text in (w, r)):
        if not low <= value <= high:
            sys.exit(f"{file_name(*name)}: {value} lies outside {low}..{high}; recalibrate the model")
    return ",".join(f"{w},{r},{n}" for w, r, n in texts)


def plain_text(course, letters, distance, cases):
    name = (course, letters, distance)
    lines = [line(name, block, style, cases) for block in (0, 1) for style in range(4)]
    return "".join(l + "\r\n" for l in lines)


def swap_nibbles(data):
    return bytes(((b << 4) & 0xF0) | (b >> 4) for b in data)


def file_name(course, letters, distance):
    return f"{course}{letters}{distance:04d}.dat"


def show(path):
    text = swap_nibbles(open(path, "rb").read()).decode("cp932", errors="replace")
    rows = text.split("\r\n")
    for i, row in enumerate(rows[:8]):
        label = ("<3 " if i < 4 else ">=3 ") + STYLES[i % 4]
        print(f"{label:8}{row}")
    for row in rows[8:]:
        if row:
            print(row)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--show":
        show(sys.argv[2])
        return
    if len(sys.argv) > 2 or (len(sys.argv) == 2 and sys.argv[1].startswith("-")):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        sys.exit(1)
    out = sys.argv[1] if len(sys.argv) == 2 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Data")
    # Every file is made before the first is written: a value out of range
    # leaves the folder as it was.
    files = {file_name(course, letters, distance): plain_text(course, letters, distance, cases)
             for course, letters, distance, cases in FILES}
    os.makedirs(out, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(swap_nibbles(text.encode("ascii")))
    print(f"{len(FILES)} course parameter files written to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
