#!/usr/bin/python3
"""Holds the message table of the README ("Errors and warnings") to the tool.

Every message that a row of the table quotes (each text in backquotes in the
row's first column, but for the option words there, which begin with "-")
must be what the tool prints: some line of the expected standard output or
standard error of an end-to-end case (tests/e2e/cases/*/stdout, stderr),
which the end-to-end tests compare with what the tool really prints, must
hold it. In a quoted message, a <placeholder> stands for any text, and so
does "..." (the README's mark for a part left out).

Messages that only a fault of the program can make the tool print (its
internal checks) have no end-to-end case; they are listed in FAULT_ONLY
below, each with the reason, and must still stand in the table.

usage: readme_messages.py README CASES_DIR
Prints each message that no case prints, and each FAULT_ONLY message that
the table lost; exits 1 when there is any, else 0.
"""
import pathlib
import re
import sys

# The messages that the table lists and only a fault of the program prints.
FAULT_ONLY = {
    # The drawing script's own test of the layout: the dispatcher makes the
    # script only from a layout that passes the same test.
    "ERROR(23)",
    # The linear systems of a surface's layout are never singular, nor is a
    # pivot of their elimination ever near 0.
    "Problem z Gaussem.",
    "ZERO in Gauss Matrix (<j>).",
    # The internal checks of the loop length, the first triangulation, the
    # orientation, the cotangents and the order of crossings along a bond.
    "ERROR(23): Internal error in Length().",
    "ERROR(23): Wrong arguments of Initialize_DiffMiddle(). There will be next errors and then "
    "the end.",
    "ERROR(23): in PropageOrientation!",
    "Problem in FindCotangent...(). Exit.",
    "WARNING(23): BULLSHEET. Niemozliwy problem w AddOrientation() - ...",
    "WARNING(23): Error in OrderIntersections()",
    # Rounding that takes a cosine out of [-1, 1], and edge flips that never
    # settle: no known input does either.
    "WARNING(23): We've got cosinus out of [-1,1].",
    "WARNING(23): Edge flips still change the surface after 1000 passes; going on with the "
    "triangles as they are.",
}


def table_rows(readme):
    """The first column of each row of the first table after the heading."""
    lines = readme.splitlines()
    start = lines.index("## Errors and warnings")
    rows = []
    in_table = False
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if line.startswith("|"):
            in_table = True
            rows.append(first_cell(line))
        elif in_table:
            break
    # The header and the line under it.
    return rows[2:]


def first_cell(line):
    """The text of the first cell: up to the first | outside backquotes."""
    inside = False
    for i, c in enumerate(line[1:], start=1):
        if c == "`":
            inside = not inside
        elif c == "|" and not inside:
            return line[1:i]
    return line[1:]


def messages(cell):
    return [m for m in re.findall(r"`([^`]+)`", cell) if not m.startswith("-")]


def pattern(message):
    """A regular expression for the message: placeholders and ... match any
    text."""
    parts = re.split(r"(<[^<>\s][^<>]*>|\.\.\.)", message)
    return re.compile("".join(".*" if i % 2 else re.escape(p) for i, p in enumerate(parts)))


def printed_lines(cases_dir):
    lines = []
    for case in sorted(pathlib.Path(cases_dir).iterdir()):
        for stream in ("stdout", "stderr"):
            path = case / stream
            if path.is_file():
                text = path.read_bytes().decode("utf-8", errors="surrogateescape")
                lines.extend(text.splitlines())
    return lines


def main():
    readme = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
    printed = printed_lines(sys.argv[2])
    quoted = []
    rows = table_rows(readme)
    if not rows:
        print("no rows in the table of 'Errors and warnings'")
        return 1
    for cell in rows:
        quoted.extend(messages(cell))
    problems = 0
    for message in quoted:
        if message in FAULT_ONLY:
            continue
        regex = pattern(message)
        if not any(regex.search(line) for line in printed):
            print(f"no end-to-end case prints the README's message: {message}")
            problems += 1
    for message in sorted(FAULT_ONLY - set(quoted)):
        print(f"the README's table no longer lists the fault-only message: {message}")
        problems += 1
    print(f"{len(quoted)} messages in {len(rows)} rows, {problems} not printed as quoted")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
