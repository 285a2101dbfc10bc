#!/usr/bin/env python3
"""Runs loopsurf on an input file cut at every byte offset and checks that
each cut gives the analysis of the records that lie whole before it, or a
refusal of the readers; never a quiet run that drops a record the cut has
broken.

For each offset the expectation is worked out here from the whole file's
words and where they lie: a cut at a blank, or inside the last word of a
record where the part before the cut still reads whole (a residue name cut
to AL, a t-format z cut to -4.2), leaves whole records; a cut anywhere else
inside a record leaves a record that does not read, which the readers must
refuse. A refusal is a reader's message (ERROR(13), (17), (18), (20), (27)
or "Wrong format") with a non-zero exit status. Other outcomes of whole
records (a bridge residue not in the chain yet, a last frame shorter than
the first) are the checks' business and are only counted.

usage: bench/cut_sweep.py [-j JOBS] [--format chain|t] LOOPSURF FILE BEGIN END [OPTION...]
  e.g. bench/cut_sweep.py build/loopsurf examples/2ptc_I.txt 30 51
       bench/cut_sweep.py --format t build/loopsurf examples/2sdf_A_t.txt 9 34 -traj 1
Prints the counts and the first offsets that break the rule; exits 1 when
any does.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

NUMBER = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\Z")
REFUSAL = re.compile(r"ERROR\((13|17|18|20|27)\)|Wrong format of an input file")


def spans(text):
    return [(m.start(), m.end()) for m in re.finditer(rb"[^ \t\n\v\f\r]+", text)]


def cut_refused_chain(text, words, cut):
    """Chain file: records of five words; any name prefix reads."""
    present = sum(1 for b, _ in words if b < cut)
    return present % 5 != 0


def cut_refused_t(text, words, cut):
    """t format: "t" and a time word, then records of four words whose z
    (possibly cut) must read whole; a "t" without its time word is a file cut
    after it (but a first "t" that ends the input names no format at all)."""
    present = [text[b:min(e, cut)].decode("latin-1") for b, e in words if b < cut]
    k = 0
    while k < len(present):
        if present[k] == "t":
            if k + 1 == len(present):
                return not (k == 0 and words[0][1] >= cut)
            k += 2
            continue
        if k + 4 > len(present) or not NUMBER.match(present[k + 3]):
            return True
        k += 4
    return False


def main():
    ap = argparse.ArgumentParser(usage=__doc__.split("usage: ")[1].split("\n")[0])
    ap.add_argument("-j", type=int, default=6)
    ap.add_argument("--format", choices=["chain", "t"], default="chain")
    ap.add_argument("loopsurf")
    ap.add_argument("file")
    ap.add_argument("rest", nargs=argparse.REMAINDER)
    a = ap.parse_args()
    binary = os.path.abspath(a.loopsurf)
    text = open(a.file, "rb").read()
    words = spans(text)
    refused_at = cut_refused_chain if a.format == "chain" else cut_refused_t
    scratch = tempfile.mkdtemp(prefix="cut_sweep.")
    local = threading.local()

    def run(cut):
        if not hasattr(local, "dir"):
            local.dir = tempfile.mkdtemp(dir=scratch)
        name = os.path.join(local.dir, "cut.txt")
        with open(name, "wb") as f:
            f.write(text[:cut])
        p = subprocess.run([binary, "cut.txt"] + a.rest, cwd=local.dir,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        out = p.stdout.decode("utf-8", "replace")
        return cut, refused_at(text, words, cut), p.returncode, bool(REFUSAL.search(out)), out

    counts = {}
    wrong = []
    try:
        with concurrent.futures.ThreadPoolExecutor(a.j) as pool:
            for cut, expect_refusal, status, said, out in pool.map(run, range(len(text) + 1)):
                refusal = said and status != 0
                key = ("refusal expected" if expect_refusal else "whole records",
                       "refused" if refusal else ("exit 0" if status == 0 else "exit %d" % status))
                counts[key] = counts.get(key, 0) + 1
                if expect_refusal != refusal:
                    wrong.append((cut, status, out.strip().splitlines()[-1:] or [""]))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("%s: %d offsets" % (a.file, len(text) + 1))
    for key in sorted(counts):
        print("  %-16s -> %-9s %6d" % (key[0], key[1], counts[key]))
    for cut, status, last in wrong[:10]:
        print("  wrong at offset %d: exit %d, %s" % (cut, status, last[0]))
    print("  offsets that break the rule: %d" % len(wrong))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
