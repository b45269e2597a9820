#!/usr/bin/env python3
"""Compares two `tmux capture-pane -p -e` dumps cell by cell.

Prints three numbers: the cells whose character or look differ, the runs
they form (neighbours on one row count as one run), and the UTF-8 bytes of
the characters now shown in those cells (the text a terminal must be sent).
"""
import re
import sys

SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def apply(state, params):
    fg, bg, flags = state
    codes = [int(p) if p else 0 for p in params.replace(":", ";").split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            fg, bg, flags = None, None, frozenset()
        elif c in (1, 2, 3, 4, 5, 7, 8, 9):
            flags = flags | {c}
        elif c in (21, 22):
            flags = flags - {1, 2}
        elif c in (23, 24, 25, 27, 28, 29):
            flags = flags - {c - 20}
        elif 30 <= c <= 37 or 90 <= c <= 97:
            fg = c
        elif 40 <= c <= 47 or 100 <= c <= 107:
            bg = c
        elif c == 39:
            fg = None
        elif c == 49:
            bg = None
        elif c in (38, 48) and i + 1 < len(codes):
            n = 2 if codes[i + 1] == 5 else 4
            value = (c, tuple(codes[i + 1:i + 1 + n]))
            if c == 38:
                fg = value
            else:
                bg = value
            i += n
        i += 1
    return fg, bg, flags


def cells(path):
    rows = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f.read().split("\n"):
            state = (None, None, frozenset())
            row = []
            pos = 0
            for m in SGR.finditer(line):
                row.extend((ch, state) for ch in line[pos:m.start()])
                state = apply(state, m.group(1))
                pos = m.end()
            row.extend((ch, state) for ch in line[pos:])
            rows.append(row)
    return rows


def main():
    before, after = cells(sys.argv[1]), cells(sys.argv[2])
    changed = runs = text = 0
    for r in range(max(len(before), len(after))):
        a = before[r] if r < len(before) else []
        b = after[r] if r < len(after) else []
        inside = False
        for c in range(max(len(a), len(b), 80)):
            blank = (" ", (None, None, frozenset()))
            x = a[c] if c < len(a) else blank
            y = b[c] if c < len(b) else blank
            if x != y:
                changed += 1
                text += len(y[0].encode("utf-8"))
                if not inside:
                    runs += 1
                inside = True
            else:
                inside = False
    print(changed, runs, text)


main()
