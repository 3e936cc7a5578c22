#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_program (fuzz/corpus/program/): the example tables with key
scripts that reach each screen. The key numbering mirrors KeyWords() in fuzz_program.cpp."""
import os
import sys

NAMED = ["Enter", "Esc", "Tab", "Backspace", "Space", "Shift+Tab", "Home", "Up", "PgUp", "Left",
         "Right", "End", "Down", "PgDn", "Ins", "Del", "Ctrl+Left", "Ctrl+Right", "Ctrl+End",
         "Ctrl+Home", "Ctrl+PgUp", "Ctrl+PgDn", "Ctrl+Break", "KP0", "KP1", "KP2", "KP3", "KP4",
         "KP5", "KP6", "KP7", "KP8", "KP9", "KP.", "KP-", "KP+"]
KEYS = list(NAMED)
for f in range(1, 11):
    KEYS += ["F%d" % f, "Alt+F%d" % f]
KEYS += ["Ctrl+" + chr(c) for c in range(ord("A"), ord("Z") + 1)]
FIRST_CHAR = len(KEYS)


def step(word):
    if word.startswith("Wait"):
        return bytes([240 + int(word[4:]) // 250 - 1])
    if word in KEYS:
        return bytes([KEYS.index(word)])
    return bytes(FIRST_CHAR + ord(c) - 32 for c in word)


def field(data):
    return data.replace(b"\\", b"\\\\") + b"\\\x01"


def seed(vel, slk, dif, words):
    return field(vel) + field(slk) + field(dif) + b"".join(step(w) for w in words.split())


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ex = lambda name: open(os.path.join(root, "examples", name), "rb").read()
    vel, slk, dif = ex("PROFIT.VEL"), ex("BUDGET.SLK"), ex("HARVEST.DIF")
    scripts = {
        "list": "v Enter Enter L Wait500 Esc Q Esc",
        "bar_print_snapshot": "v Enter Enter C B Enter p f Esc R Q Esc",
        "sylk_line": "s Enter Enter C L Enter Esc Esc",
        "dif_pie": "d Enter Enter C P Enter Enter Esc Esc",
        "save": "v Enter Enter C S Enter C Enter Esc",
        "save_name": "s Enter Enter C S Ctrl+End x*y Enter Esc",
        "snapshot_name": "v Enter Enter C N shot Enter B Enter f Esc",
        "exchange": "v Enter Enter E Enter L Esc",
        "make": "m k Sales Enter Q1 Enter Q2 Enter Down < A Enter 1 Enter 2 Enter Esc m c b Enter",
        "column": "d Enter Enter C C Enter Enter Esc",
    }
    out = os.path.join(root, "fuzz", "corpus", "program")
    os.makedirs(out, exist_ok=True)
    for name, words in scripts.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(seed(vel, slk, dif, words))


if __name__ == "__main__":
    sys.exit(main())
