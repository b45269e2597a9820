#!/usr/bin/env python3
"""Compares two `tmux capture-pane -p -e` dumps cell by cell.

Prints three numbers: the cells whose character or look differ, the runs
they form (neighbours on one row count as one run), and the UTF-8 bytes of
the characters now shown in those cells (the text a terminal must be sent).
With --explicit-black, the terminal's default colours count as white on
black (a screen that leaned on them and one that sends them compare equal);
with --list, the differing cells are listed. A blank's foreground, bold
and blink are not compared (they do not show).
"""
import re
import sys

# An SGR, or SO / SI (tmux marks the line-drawing set with them).
SGR = re.compile(r"\x1b\[([0-9;:]*)m|([\x0e\x0f])")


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


EXPLICIT = "--explicit-black" in sys.argv
LIST = "--list" in sys.argv


def normal(ch, state):
    fg, bg, flags = state
    # A blank shows no foreground unless it is underlined or reversed.
    if ch == " " and not flags & {4, 7}:
        fg = None
        flags = flags - {1, 5}
    # The line-drawing set changes only the letters _ to ~.
    if not "_" <= ch <= "~":
        flags = flags - {"acs"}
    if EXPLICIT:
        fg = 37 if fg is None else fg
        bg = 40 if bg is None else bg
    return ch, (fg, bg, flags)


def cells(path):
    rows = []
    state = (None, None, frozenset())  # tmux carries the look from line to line
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f.read().split("\n"):
            row = []
            pos = 0
            for m in SGR.finditer(line):
                row.extend(normal(ch, state) for ch in line[pos:m.start()])
                if m.group(2):
                    fg, bg, flags = state
                    flags = flags | {"acs"} if m.group(2) == "\x0e" else flags - {"acs"}
                    state = (fg, bg, flags)
                else:
                    acs = {"acs"} & state[2]
                    fg, bg, flags = apply(state, m.group(1))
                    state = (fg, bg, flags | acs)
                pos = m.end()
            row.extend(normal(ch, state) for ch in line[pos:])
            rows.append(row)
    return rows


def main():
    paths = [a for a in sys.argv[1:] if not a.startswith("--")]
    before, after = cells(paths[0]), cells(paths[1])
    changed = runs = text = 0
    for r in range(max(len(before), len(after))):
        a = before[r] if r < len(before) else []
        b = after[r] if r < len(after) else []
        inside = False
        for c in range(max(len(a), len(b), 80)):
            blank = normal(" ", (None, None, frozenset()))
            x = a[c] if c < len(a) else blank
            y = b[c] if c < len(b) else blank
            if x != y:
                if LIST:
                    print(f"row {r} column {c}: {x!r} -> {y!r}")
                changed += 1
                text += len(y[0].encode("utf-8"))
                if not inside:
                    runs += 1
                inside = True
            else:
                inside = False
    print(changed, runs, text)


main()
