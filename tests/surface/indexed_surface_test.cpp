// The indexed surface code against the scanning reference: the incidence
// index answers every query as the scans do, also after flips, replacements
// and removals, and the indexed flips, sweeps, minimisation and orientation
// give the reference's vertices, triangles and messages to the last bit.
#include "messages_of.h"
#include "reference_surface.h"
#include "surface.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// A random triangle list over the vertices 0 .. vertices - 1; a few triangles
// repeat a vertex, a few repeat an earlier triangle in another order.
std::vector<Triangle> RandomTriangles(std::mt19937& rng, int vertices, int count) {
    std::uniform_int_distribution<int> vertex(0, vertices - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<Triangle> vt;
    for (int i = 0; i < count; ++i) {
        const int kind = percent(rng);
        if (kind < 8 && !vt.empty()) {
            const Triangle t = vt[std::uniform_int_distribution<int>(0, i - 1)(rng)];
            vt.push_back(Triangle{t.pc, t.pa, t.pb});
        } else if (kind < 14) {
            const int a = vertex(rng);
            vt.push_back(Triangle{a, vertex(rng), a});
        } else {
            vt.push_back(Triangle{vertex(rng), vertex(rng), vertex(rng)});
        }
    }
    return vt;
}

// Every query of the index form against its scan, for the vertices -1 ..
// vertices and every ordered pair of them.
void ExpectIndexedQueriesAsScans(const std::vector<Triangle>& vt, const TriangleIndex& idx,
                                 int vertices) {
    for (int p = -1; p <= vertices; ++p) {
        SCOPED_TRACE("vertex " + std::to_string(p));
        EXPECT_EQ(FindNeighbours(vt, idx, p), FindNeighbours(vt, p));
        EXPECT_EQ(FindTrianglesWithThePoint(vt, idx, p), FindTrianglesWithThePoint(vt, p));
        for (int q = -1; q <= vertices; ++q) {
            int s1 = 99;
            int s2 = 99;
            int i1 = 77;
            int i2 = 77;
            const int scanned = FindTrianglesWithTheEdge(vt, p, q, s1, s2);
            EXPECT_EQ(FindTrianglesWithTheEdge(vt, idx, p, q, i1, i2), scanned) << "edge to " << q;
            EXPECT_EQ(i1, s1) << "edge to " << q;
            EXPECT_EQ(i2, s2) << "edge to " << q;
        }
    }
}

// The lists of idx equal those of a fresh build (missing lists count as empty).
void ExpectIndexAsBuilt(const std::vector<Triangle>& vt, const TriangleIndex& idx,
                        std::size_t vertexCount) {
    const TriangleIndex built = BuildTriangleIndex(vt, vertexCount);
    const std::size_t n = std::max(idx.incident.size(), built.incident.size());
    for (std::size_t v = 0; v < n; ++v) {
        const std::vector<int> none;
        const std::vector<int>& a = v < idx.incident.size() ? idx.incident[v] : none;
        const std::vector<int>& b = v < built.incident.size() ? built.incident[v] : none;
        EXPECT_EQ(a, b) << "vertex " << v;
    }
}

void ExpectSamePoints(const std::vector<PointR3>& a, const std::vector<PointR3>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(PointR3)), 0)
            << "vertex " << i << ": " << a[i].x << " " << a[i].y << " " << a[i].z << " against "
            << b[i].x << " " << b[i].y << " " << b[i].z;
    }
}

void ExpectSameTriangles(const std::vector<Triangle>& a, const std::vector<Triangle>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i].pa == b[i].pa && a[i].pb == b[i].pb && a[i].pc == b[i].pc)
            << "triangle " << i;
    }
}

// A closed loop of n points around a wobbling circle, with random noise, and
// its initial triangulation.
struct Loop {
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
    int N = 0;
};

Loop RandomLoop(std::mt19937& rng, int n, double wobble, unsigned int m) {
    std::uniform_real_distribution<double> noise(-0.6, 0.6);
    Loop l;
    for (int j = 0; j < n; ++j) {
        const double a = 2 * kPi * j / n;
        const double r = 6.0 + noise(rng);
        l.vp.push_back(
            PointR3{r * std::cos(a), r * std::sin(a), wobble * std::sin(3 * a) + noise(rng)});
    }
    l.N = n;
    Initialize_DiffMiddle(l.vp, l.vt, static_cast<unsigned int>(n), m, 6);
    return l;
}

// Moves the interior vertices at random, so that the first flip passes flip.
void Shake(std::mt19937& rng, Loop& l, double amount) {
    std::uniform_real_distribution<double> d(-amount, amount);
    for (std::size_t i = static_cast<std::size_t>(l.N); i < l.vp.size(); ++i) {
        l.vp[i].x += d(rng);
        l.vp[i].y += d(rng);
        l.vp[i].z += d(rng);
    }
}

TEST(TriangleIndex, IndexedQueriesMatchTheScans) {
    std::mt19937 rng(1);
    for (int round = 0; round < 40; ++round) {
        const int vertices = 3 + round % 9;
        const std::vector<Triangle> vt = RandomTriangles(rng, vertices, round * 2);
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectIndexedQueriesAsScans(vt, BuildTriangleIndex(vt, static_cast<std::size_t>(vertices)),
                                    vertices);
        // an index built for fewer vertices still covers every vertex in vt
        ExpectIndexedQueriesAsScans(vt, BuildTriangleIndex(vt, 0), vertices);
    }
    // no triangles at all
    ExpectIndexedQueriesAsScans({}, BuildTriangleIndex({}, 4), 4);
}

TEST(TriangleIndex, ReplacementsKeepTheIndexOfABuild) {
    std::mt19937 rng(2);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int vertices = 6 + round % 5;
        std::vector<Triangle> vt = RandomTriangles(rng, vertices, 25);
        TriangleIndex idx = BuildTriangleIndex(vt, static_cast<std::size_t>(vertices));
        for (int step = 0; step < 30; ++step) {
            const int t = std::uniform_int_distribution<int>(0, 24)(rng);
            // new vertices may lie beyond the index built so far
            const Triangle after = RandomTriangles(rng, vertices + 3, 1).front();
            ReplaceTriangleInIndex(idx, t, vt[static_cast<std::size_t>(t)], after);
            vt[static_cast<std::size_t>(t)] = after;
            ExpectIndexAsBuilt(vt, idx, static_cast<std::size_t>(vertices));
        }
        ExpectIndexedQueriesAsScans(vt, idx, vertices + 3);
        RebuildTriangleIndex(idx, vt, 2);
        ExpectIndexAsBuilt(vt, idx, 2);
    }
}

// Flip passes with the index kept up to date against the scanning passes,
// pass by pass: the same triangles, and an index that answers as the scans.
// Duplicated triangles make the removal run.
TEST(IndexedSurface, FlipPassesMatchTheScanningPasses) {
    std::mt19937 rng(3);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Loop l = RandomLoop(rng, 8 + 3 * round, round % 2 == 0 ? 0.0 : 2.5, round % 3);
        Shake(rng, l, 1.5 + round % 4);
        if (round % 3 == 1) {
            l.vt.push_back(l.vt[l.vt.size() / 2]);
            l.vt.push_back(Triangle{l.vt[1].pb, l.vt[1].pc, l.vt[1].pa});
        }
        std::vector<PointR3> vp = l.vp;
        std::vector<Triangle> vt = l.vt;
        TriangleIndex idx = BuildTriangleIndex(vt, vp.size());
        for (int pass = 0; pass < 6; ++pass) {
            const int flips = EdgeSwapping(vp, vt, static_cast<unsigned int>(l.N), idx);
            EXPECT_EQ(flips, reference::EdgeSwapping(l.vp, l.vt, static_cast<unsigned int>(l.N)));
            ExpectSameTriangles(vt, l.vt);
            ExpectIndexAsBuilt(vt, idx, vp.size());
        }
        ExpectIndexedQueriesAsScans(vt, idx, static_cast<int>(vp.size()));
    }
}

// The removal of duplicate pairs against the pairwise search, on lists
// crowded with copies: pairs, triples and quadruples of one vertex set in
// every order, interleaved with other sets.
TEST(IndexedSurface, DuplicateRemovalMatchesThePairwiseSearch) {
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Triangle> vt = RandomTriangles(rng, 3 + round % 5, 2 + round % 40);
        std::uniform_int_distribution<std::size_t> pick(0, vt.size() - 1);
        for (int copy = 0; copy < round % 9; ++copy) {
            const Triangle t = vt[pick(rng)];
            const Triangle turned[3] = {t, {t.pc, t.pa, t.pb}, {t.pb, t.pa, t.pc}};
            vt.insert(vt.begin() + static_cast<std::ptrdiff_t>(pick(rng)), turned[copy % 3]);
        }
        std::vector<Triangle> ref = vt;
        EXPECT_EQ(RemoveDoubleTriangles(vt), reference::RemoveDoubleTriangles(ref));
        ExpectSameTriangles(vt, ref);
    }
}

// Whole flip phases, where a pass passes over the triangles that the passes
// before it showed to stay, against the scanning phases: the same number of
// passes, the same triangles in the same stored order. Duplicated triangles
// make the removal run; triangles holding a vertex twice and shaken
// surfaces make long phases.
TEST(IndexedSurface, FlipPhasesMatchTheScanningPhases) {
    std::mt19937 rng(10);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Loop l = RandomLoop(rng, 8 + 2 * round, round % 2 == 0 ? 0.0 : 2.5, round % 3);
        Shake(rng, l, 0.5 + round % 5);
        if (round % 4 == 1) {
            l.vt.push_back(l.vt[l.vt.size() / 2]);
            l.vt.push_back(Triangle{l.vt[1].pb, l.vt[1].pc, l.vt[1].pa});
        }
        if (round % 4 == 3) {
            const int v = l.N + 2;
            l.vt.push_back(Triangle{v, v, l.N + 4});
        }
        std::vector<PointR3> vp = l.vp;
        std::vector<Triangle> vt = l.vt;
        for (int phase = 0; phase < 3; ++phase) {
            int passes = 0;
            const std::string indexed = MessagesOf(
                [&](MessageSink& m) { passes = SwapEdgesUntilStable(vp, vt, l.N, 1000, m); });
            int scanned = 0;
            EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                          scanned = reference::SwapEdgesUntilStable(l.vp, l.vt, l.N, 1000, m);
                      }),
                      indexed);
            EXPECT_EQ(passes, scanned);
            ExpectSameTriangles(vt, l.vt);
            // the next phase starts from moved vertices, as after a sweep loop
            Shake(rng, l, 0.7);
            vp = l.vp;
        }
    }
}

// Whole minimisations, as a run makes them, against the reference: vertex
// positions bit for bit, the triangle list, and every message.
TEST(IndexedSurface, MinimisationMatchesTheScanningReference) {
    std::mt19937 rng(4);
    const double thresholds[] = {CHANGE1, CHANGE1_TRAJ_DET, CHANGE1_TRAJ};
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int option = round % 5;  // 4: a weight type that moves nothing
        Loop l = RandomLoop(rng, 10 + 2 * round, round % 2 == 0 ? 0.5 : 3.0, round % 3);
        Shake(rng, l, 0.8);
        std::vector<PointR3> vp = l.vp;
        std::vector<Triangle> vt = l.vt;
        const double ch = thresholds[round % 3];
        const std::string indexed = MessagesOf([&](MessageSink& m) {
            MinimalizeSurface(vp, vt, l.N, option, ch, ch, false, 0.0, 5.0, m);
        });
        const std::string scanned = MessagesOf([&](MessageSink& m) {
            reference::MinimalizeSurface(l.vp, l.vt, l.N, option, ch, ch, false, 0.0, 5.0, m);
        });
        EXPECT_EQ(indexed, scanned);
        ExpectSamePoints(vp, l.vp);
        ExpectSameTriangles(vt, l.vt);

        std::vector<Triangle> oriented = vt;
        EXPECT_EQ(AddOrientation(oriented, BuildTriangleIndex(oriented, vp.size())),
                  reference::AddOrientation(vt));
        ExpectSameTriangles(oriented, vt);
    }
}

// Single sweeps of every weight type on a shaken surface, the public forms
// without an index against the reference; every other surface also has
// triangles that hold a vertex twice.
TEST(IndexedSurface, SweepsMatchTheScanningReference) {
    std::mt19937 rng(5);
    for (int round = 0; round < 12; ++round) {
        const int option = round % 6 - 1;
        SCOPED_TRACE("round " + std::to_string(round));
        Loop l = RandomLoop(rng, 16, 2.0, 1);
        Shake(rng, l, 1.2);
        if (round >= 6) {
            const int v = l.N + 3;
            l.vt.push_back(Triangle{v, v, l.N + 5});
            l.vt.push_back(Triangle{l.N + 5, v + 4, v + 4});
        }
        std::vector<PointR3> vp = l.vp;
        std::vector<Triangle> vt = l.vt;
        for (int sweep = 0; sweep < 3; ++sweep) {
            Laplasian(vp, vt, l.N, option);
            reference::Laplasian(l.vp, l.vt, l.N, option);
            ExpectSamePoints(vp, l.vp);
            AreaMinimazing(vp, vt, l.N);
            reference::AreaMinimazing(l.vp, l.vt, l.N);
            ExpectSamePoints(vp, l.vp);
        }
    }
}

// Orientation of random triangle lists, orientable or not, with triangles
// that share edges with two or more others.
TEST(IndexedSurface, OrientationMatchesTheScanningReference) {
    std::mt19937 rng(6);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Triangle> vt = RandomTriangles(rng, 4 + round % 6, 4 + round);
        vt.push_back(Triangle{1, 2, 0});
        std::vector<Triangle> ref = vt;
        EXPECT_EQ(AddOrientation(vt), reference::AddOrientation(ref));
        ExpectSameTriangles(vt, ref);
    }
}

// The quiet forms give the printing forms' values; the cotangent does not
// depend on the order of the edge's ends.
TEST(QuietGeometry, SameValuesAsThePrintingForms) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(-3.0, 3.0);
    std::vector<PointR3> vp;
    for (int i = 0; i < 30; ++i) {
        vp.push_back(PointR3{d(rng), d(rng), d(rng)});
    }
    vp.push_back(vp[0]);  // a coincident point
    const int n = static_cast<int>(vp.size());
    for (int a = 0; a < n; a += 3) {
        for (int b = 1; b < n; b += 4) {
            for (int c = 2; c < n; c += 5) {
                bool due = false;
                const double cq = CosinusQuiet(vp[a], vp[b], vp[c], due);
                EXPECT_EQ(cq, Cosinus(vp[a], vp[b], vp[c]));
                EXPECT_EQ(AlmostOneLineQuiet(vp[a], vp[b], vp[c], 0.2, due),
                          AlmostOneLine(vp[a], vp[b], vp[c], 0.2));
                const Triangle T{a, b, c};
                const double ab = FindCotangentQuiet(T, a, b, vp, due);
                EXPECT_EQ(ab, FindCotangentInTheTriangle(T, a, b, vp));
                EXPECT_EQ(ab, FindCotangentQuiet(T, b, a, vp, due));
                EXPECT_FALSE(due);
            }
        }
    }
    // an edge that is not in the triangle: the message is due, and the value
    // is that of the printing form
    bool due = false;
    EXPECT_EQ(FindCotangentQuiet(Triangle{0, 1, 2}, 0, 5, vp, due), -1.0);
    EXPECT_TRUE(due);
}

// The flatness test decides most angles without the cosine: at every margin,
// for angles spread over the half turn and crowded around both limits, for
// coincident, huge and non-finite points, it answers as AlmostOneLine, and
// its message is due exactly when AlmostOneLine prints one.
TEST(QuietGeometry, FlatnessTestAnswersAsAlmostOneLine) {
    std::mt19937 rng(8);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> scale(0.01, 50.0);
    const double margins[] = {0.2,  0.02,  0.5, 0.0011, 0.98, 0.989,
                              0.99, 0.995, 0.0, -0.5,   1.0,  1.5};
    const double inf = std::numeric_limits<double>::infinity();
    for (const double prec : margins) {
        SCOPED_TRACE("margin " + std::to_string(prec));
        std::vector<double> cosines;
        for (int k = 0; k <= 40; ++k) {
            cosines.push_back(-1.0 + k / 20.0);
        }
        for (const double limit : {1 - prec, prec - 1, 0.99 * (1 - prec), -0.99 * (1 - prec)}) {
            for (int k = -20; k <= 20; ++k) {
                cosines.push_back(limit + k * 1e-6);
                cosines.push_back(limit + k * 1e-12);
            }
        }
        for (const double c : cosines) {
            if (c < -1.0 || c > 1.0) {
                continue;
            }
            // a corner at C of this cosine, turned and scaled at random
            const double s = std::sqrt(1 - c * c);
            const PointR3 C{unit(rng), unit(rng), unit(rng)};
            const double r1 = scale(rng);
            const double r2 = scale(rng);
            const PointR3 A{C.x + r1, C.y, C.z};
            const PointR3 B{C.x + r2 * c, C.y + r2 * s * 0.6, C.z + r2 * s * 0.8};
            bool due = false;
            const bool quiet = AlmostOneLineQuiet(A, B, C, prec, due);
            bool printed = false;
            const std::string message =
                MessagesOf([&](MessageSink& m) { printed = AlmostOneLine(A, B, C, prec, m); });
            ASSERT_EQ(quiet, printed) << c;
            ASSERT_EQ(due, !message.empty()) << c;
        }
        const PointR3 O{0, 0, 0};
        const PointR3 odd[][3] = {{O, O, O},
                                  {{1, 0, 0}, O, O},
                                  {{1e-3, 0, 0}, {0, 1e-3, 0}, O},
                                  {{1e200, 0, 0}, {0, 1e200, 0}, O},
                                  {{1e200, 1e200, 0}, {1e200, 0, 0}, O},
                                  {{inf, 0, 0}, {0, 1, 0}, O},
                                  {{std::nan(""), 0, 0}, {0, 1, 0}, O}};
        for (const auto& p : odd) {
            bool due = false;
            const bool quiet = AlmostOneLineQuiet(p[0], p[1], p[2], prec, due);
            bool printed = false;
            const std::string message = MessagesOf(
                [&](MessageSink& m) { printed = AlmostOneLine(p[0], p[1], p[2], prec, m); });
            EXPECT_EQ(quiet, printed);
            EXPECT_EQ(due, !message.empty());
        }
    }
}

// Dist does not depend on the order of its ends, to the last bit, so a side
// length serves both triangles on an edge; TriangleAreaOfSides gives
// TriangleArea from it.
TEST(QuietGeometry, SideLengthsServeEveryTriangleOnTheEdge) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> d(-40.0, 40.0);
    for (int k = 0; k < 2000; ++k) {
        const PointR3 A{d(rng), d(rng), d(rng)};
        const PointR3 B{d(rng), d(rng), d(rng)};
        const PointR3 C{A.x + d(rng) * 1e-3, A.y, A.z + d(rng) * 1e-4};
        const double ab = Dist(A, B);
        const double ba = Dist(B, A);
        ASSERT_EQ(std::memcmp(&ab, &ba, sizeof ab), 0);
        const double area = TriangleArea(A, B, C);
        const double sides = TriangleAreaOfSides(Dist(B, A), Dist(C, A), Dist(C, B));
        ASSERT_EQ(std::memcmp(&area, &sides, sizeof area), 0);
    }
}

}  // namespace
