#!/usr/bin/python3
"""Holds the README's links within itself to its headings.

Every link of the form [text](#anchor) must name a heading of the README by
the anchor that a Markdown viewer gives it: the heading's text in lower case,
without the characters that are neither letters, digits, blanks, hyphens nor
underscores, each blank a hyphen. Lines inside fenced code blocks are not
headings.

usage: readme_links.py README
Prints each link whose anchor no heading has; exits 1 when there is any,
else 0.
"""
import re
import sys


def anchors(lines):
    found = set()
    fenced = False
    for line in lines:
        if line.startswith("```"):
            fenced = not fenced
            continue
        m = None if fenced else re.match(r"#{1,6} +(.*?) *#* *$", line)
        if m:
            text = re.sub(r"[^\w\- ]", "", m.group(1).lower())
            found.add(text.replace(" ", "-"))
    return found


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    known = anchors(lines)
    bad = 0
    for number, line in enumerate(lines, 1):
        for anchor in re.findall(r"\]\(#([^)]*)\)", line):
            if anchor not in known:
                print("line %d: no heading for the link #%s" % (number, anchor))
                bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
