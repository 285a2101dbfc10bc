#!/usr/bin/env python3
"""Writes a synthetic alpha-carbon trace with one loop of a chosen size, for
measuring the run time and memory of the largest loops that a run accepts.

The chain is grown step by step as a compact globule, the way real proteins
pack: bonds of 3.8 A, virtual bond angles between 80 and 150 degrees, no two
alpha carbons closer than 4 A, all inside a sphere of the volume that real
proteins give their residues (about 130 cubic A each). Then the pair of
residues nearest to LOOP residues apart whose alpha carbons lie 4.5 to 6.5 A
apart (a disulfide bridge's length) becomes the bridge. The chain passes the
tool's distance checks, and its tails wind through the globule like real
ones.

With --threaded, the loop is a flat ring of LOOP residues instead, and each
of the two tails pierces the disk it spans CROSSINGS times, at random places
spread over the disk (each pass down and up is one long bond, so such a
chain needs -cd 0): the most crossings that one tail may have, each on its
own part of the surface.

With --hairpin, the loop is a flat hairpin of LOOP residues: two straight
antiparallel strands 4 A apart, joined by the turn at one end and bridged at
the open end; with --ring, a flat ring of LOOP residues bridged where it
closes. Their tails of TAIL residues leave the loop's plane without piercing
it. Both pass the tool's distance checks. Long thin loops like these fill the
planar layout's elimination far more than compact loops of the same size.

With --tails, the chain is a compact globule too, cut so that both tails have
exactly TAIL residues: the first pair of residues from the (TAIL+1)-th on that
closes a loop of LOOP to 2 LOOP residues with alpha carbons 4.5 to 6.5 A
apart becomes the bridge. It measures what grows with the tails' length (the
matrix scripts of -f 3).

usage: synthetic_loop.py LOOP [TAIL] [SEED] > chain.txt
       synthetic_loop.py --threaded LOOP CROSSINGS > chain.txt
       synthetic_loop.py --hairpin LOOP [TAIL] > chain.txt
       synthetic_loop.py --ring LOOP [TAIL] > chain.txt
       synthetic_loop.py --tails LOOP TAIL > chain.txt
prints the bridge residues "begin end" and the loop's size to standard error.
"""
import math
import random
import sys

BOND = 3.8
MIN_DIST = 4.0
VOLUME_PER_RESIDUE = 130.0


def grow(n, rng):
    radius = (3.0 * n * VOLUME_PER_RESIDUE / (4.0 * math.pi)) ** (1.0 / 3.0)
    cell = MIN_DIST
    grid = {}

    def key(p):
        return (int(math.floor(p[0] / cell)), int(math.floor(p[1] / cell)),
                int(math.floor(p[2] / cell)))

    def free(p, upto):
        kx, ky, kz = key(p)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    for j in grid.get((kx + dx, ky + dy, kz + dz), ()):
                        if j < upto - 1:
                            q = pts[j]
                            if (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 + (p[2] - q[2]) ** 2 < MIN_DIST ** 2:
                                return False
        return True

    pts = [(0.0, 0.0, 0.0)]
    grid.setdefault(key(pts[0]), []).append(0)
    while len(pts) < n:
        i = len(pts)
        placed = False
        for _ in range(200):
            # a random direction, kept within the bond-angle range of the last bond
            v = [rng.gauss(0, 1) for _ in range(3)]
            norm = math.sqrt(sum(c * c for c in v))
            v = [c / norm for c in v]
            if i >= 2:
                b = [pts[i - 1][k] - pts[i - 2][k] for k in range(3)]
                cosang = -sum(b[k] * v[k] for k in range(3)) / BOND
                if not math.cos(math.radians(150)) <= cosang <= math.cos(math.radians(80)):
                    continue
            p = tuple(pts[i - 1][k] + BOND * v[k] for k in range(3))
            if math.sqrt(sum(c * c for c in p)) > radius:
                continue
            if free(p, i):
                placed = True
                break
        if not placed:
            # a dead end: step back a few residues and grow again
            back = min(len(pts) - 1, 5)
            for _ in range(back):
                q = pts.pop()
                grid[key(q)].remove(len(pts))
            continue
        grid.setdefault(key(p), []).append(i)
        pts.append(p)
    return pts


def threaded(loop, crossings):
    radius = loop * BOND / (2.0 * math.pi)
    rng = random.Random(5)

    def tail():
        points = []
        for _ in range(crossings // 2 + 1):
            r = 0.9 * radius * math.sqrt(rng.random())
            a = 2.0 * math.pi * rng.random()
            x, y = r * math.cos(a), r * math.sin(a)
            points += [(x, y, 1.9), (x + 0.01, y, -1.9)]
        return points[:crossings + 1]

    tail1 = tail()
    ring = [(radius * math.cos(2.0 * math.pi * i / loop), radius * math.sin(2.0 * math.pi * i / loop),
             0.3 * math.sin(12.0 * math.pi * i / loop)) for i in range(loop)]
    tail2 = tail()
    for i, p in enumerate(tail1 + ring + tail2):
        print(f"{i + 1} {p[0]:.3f} {p[1]:.3f} {p[2]:.3f} ALA")
    print(f"{len(tail1) + 1} {len(tail1) + loop} loop {loop}", file=sys.stderr)


def flat_loop(loop):
    """The points of a hairpin: strand out along x at y = 0, strand back at y = 4."""
    half = loop // 2
    out = [(BOND * i, 0.0, 0.0) for i in range(loop - half)]
    back = [(BOND * i, 4.0, 0.0) for i in reversed(range(half))]
    return out + back


def ring_loop(loop):
    radius = loop * BOND / (2.0 * math.pi)
    return [(radius * math.cos(2.0 * math.pi * i / loop), radius * math.sin(2.0 * math.pi * i / loop),
             0.0) for i in range(loop)]


def open_tails(kind, loop, tail):
    """A loop with its two tails, each rising out of the loop's plane from its
    bridge residue (tail 1 up, tail 2 down) in steps of BOND."""
    points = flat_loop(loop) if kind == "--hairpin" else ring_loop(loop)
    first, last = points[0], points[-1]
    tail1 = [(first[0], first[1], BOND * k) for k in range(tail, 0, -1)]
    tail2 = [(last[0], last[1], -BOND * k) for k in range(1, tail + 1)]
    for i, p in enumerate(tail1 + points + tail2):
        print(f"{i + 1} {p[0]:.3f} {p[1]:.3f} {p[2]:.3f} ALA")
    print(f"{tail + 1} {tail + loop} loop {loop}", file=sys.stderr)


def exact_tails(loop, tail):
    seed = 1
    while True:
        pts = grow(2 * tail + 4 * loop, random.Random(seed))
        for i in range(tail, len(pts)):
            for j in range(i + loop - 1, min(i + 2 * loop, len(pts) - tail)):
                if 4.5 <= math.dist(pts[i], pts[j]) <= 6.5:
                    for k, p in enumerate(pts[i - tail:j + tail + 1]):
                        print(f"{k + 1} {p[0]:.3f} {p[1]:.3f} {p[2]:.3f} ALA")
                    print(f"{tail + 1} {tail + 1 + j - i} loop {j - i + 1}", file=sys.stderr)
                    return
        seed += 1000


def main():
    if sys.argv[1] == "--tails":
        exact_tails(int(sys.argv[2]), int(sys.argv[3]))
        return
    if sys.argv[1] == "--threaded":
        threaded(int(sys.argv[2]), int(sys.argv[3]))
        return
    if sys.argv[1] in ("--hairpin", "--ring"):
        open_tails(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 50)
        return
    loop = int(sys.argv[1])
    tail = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    while True:
        pts = grow(loop + 2 * tail, rng)
        best = None
        for i in range(len(pts)):
            for span in range(loop - 1 - loop // 20, loop + loop // 20):
                j = i + span
                if j >= len(pts) or i < 3 or j > len(pts) - 4:
                    continue
                d = math.dist(pts[i], pts[j])
                if 4.5 <= d <= 6.5 and (best is None or abs(span + 1 - loop) < abs(best[1] - best[0] + 1 - loop)):
                    best = (i, j)
        if best is not None:
            break
        seed += 1000
        rng = random.Random(seed)
    for i, p in enumerate(pts):
        print(f"{i + 1} {p[0]:.3f} {p[1]:.3f} {p[2]:.3f} ALA")
    print(f"{best[0] + 1} {best[1] + 1} loop {best[1] - best[0] + 1}", file=sys.stderr)


if __name__ == "__main__":
    main()
