// Tests of the planar layout: polygon, linear systems, elimination, back
// substitution, the whole layout and the tanh pull.
#include "baricentre.h"
#include "baricentre_steps.h"
#include "dense_layout.h"
#include "planar_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

namespace {

void ExpectPoint(PointR2 p, double x, double y) {
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(CreateNPolygon, CornersCounterClockwiseFromTheXAxis) {
    const std::vector<PointR2> p = CreateNPolygon(4, 2.0);
    ASSERT_EQ(p.size(), 4u);
    ExpectPoint(p[0], 2.0, 0.0);
    EXPECT_NEAR(p[1].x, 0.0, 1e-15);  // cos(pi/2) is not exactly 0 in doubles
    EXPECT_EQ(p[1].y, 2.0);
    EXPECT_EQ(p[2].x, -2.0);
    EXPECT_TRUE(CreateNPolygon(0, 1.0).empty());
    EXPECT_TRUE(CreateNPolygon(-3, 1.0).empty());

    const std::vector<PointR2> e = CreateNPolygon2(4, 3.0, 1.0);
    ASSERT_EQ(e.size(), 4u);
    ExpectPoint(e[0], 3.0, 0.0);
    EXPECT_EQ(e[1].y, 1.0);
    EXPECT_EQ(e[2].x, -3.0);
}

// Square boundary (N = 4, R = 1) and two interior vertices 4 and 5, each
// joined to three corners and to the other:
//   4: neighbours 0, 1, 2, 5   ->  4 u4 - u5 = U0 + U1 + U2
//   5: neighbours 2, 3, 0, 4   ->  4 u5 - u4 = U2 + U3 + U0
// Corners (1,0), (0,1), (-1,0), (0,-1): x gives u4 = u5 = 0; y gives
// 4a - b = 1, 4b - a = -1, so a = 0.2, b = -0.2.
const std::vector<Triangle> kTwoInterior = {{0, 1, 4}, {1, 2, 4}, {2, 5, 4},
                                            {2, 3, 5}, {3, 0, 5}, {0, 4, 5}};

TEST(CreateMatrixesK, OneRowPerInteriorVertexAppended) {
    GaussMatrix M = {{9.0, 9.0, 9.0}};  // not cleared
    EXPECT_EQ(CreateMatrixesK(M, kTwoInterior, {0.0, 1.0, 0.0, -1.0}, 4, 6), 0);
    ASSERT_EQ(M.size(), 3u);
    EXPECT_EQ(M[1], (std::vector<double>{4.0, -1.0, 1.0}));
    EXPECT_EQ(M[2], (std::vector<double>{-1.0, 4.0, -1.0}));

    // Vertex 6 is in no triangle: it is pinned to the origin.
    GaussMatrix L;
    CreateMatrixesK(L, kTwoInterior, {0.0, 1.0, 0.0, -1.0}, 4, 7);
    ASSERT_EQ(L.size(), 3u);
    EXPECT_EQ(L[2], (std::vector<double>{0.0, 0.0, 1.0, 0.0}));

    GaussMatrix none;
    CreateMatrixesK(none, kTwoInterior, {}, 6, 6);
    EXPECT_TRUE(none.empty());
}

// The rows as first written: every coefficient and every boundary term
// decided by its own scan of the triangle list. The indexed rows must equal
// them to the last bit.
GaussMatrix ScannedRows(const std::vector<Triangle>& vt, const std::vector<double>& res, int N,
                        int m) {
    GaussMatrix M;
    const auto edge = [&vt](int a, int b) {
        int t1 = 0;
        int t2 = 0;
        return FindTrianglesWithTheEdge(vt, a, b, t1, t2) > 0;
    };
    for (int i = N; i < m; ++i) {
        std::vector<double> row(static_cast<std::size_t>(m - N) + 1, 0.0);
        const std::vector<int> nb = FindNeighbours(vt, i);
        if (nb.empty()) {
            row[static_cast<std::size_t>(i - N)] = 1.0;
            M.push_back(row);
            continue;
        }
        for (int j = N; j < m; ++j) {
            if (j != i && edge(i, j)) {
                row[static_cast<std::size_t>(j - N)] = -1.0;
            }
        }
        row[static_cast<std::size_t>(i - N)] = static_cast<double>(nb.size());
        double rhs = 0.0;
        for (int j = 0; j < N && j < static_cast<int>(res.size()); ++j) {
            if (edge(i, j)) {
                rhs += res[static_cast<std::size_t>(j)];
            }
        }
        row[static_cast<std::size_t>(m - N)] = rhs;
        M.push_back(row);
    }
    return M;
}

// Boundary values whose sums depend on the order of addition.
std::vector<double> UnevenValues(int N) {
    std::vector<double> res;
    for (int j = 0; j < N; ++j) {
        res.push_back(std::sin(1.0 + j) * std::pow(10.0, (j % 7) - 3));
    }
    return res;
}

struct RowsCase {
    const char* name;
    std::vector<Triangle> vt;
    int N;
    int m;
    int res_size;
};

const RowsCase kRowsCases[] = {
    {"two interior vertices", kTwoInterior, 4, 6, 4},
    {"a vertex in no triangle", kTwoInterior, 4, 7, 4},
    {"a triangle holding a vertex twice, one with a vertex beyond m, one with a negative index",
     {{0, 1, 5}, {5, 5, 2}, {1, 2, 5}, {2, 3, 6}, {3, 0, 6}, {5, 6, 9}, {6, -1, 5}, {0, 5, 6}},
     4,
     7,
     4},
    {"fewer boundary values than boundary vertices", kTwoInterior, 4, 6, 2},
    {"no interior vertex", kTwoInterior, 6, 6, 6},
};

TEST(CreateMatrixesK, IndexedRowsEqualTheScannedOnes) {
    for (const RowsCase& c : kRowsCases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> res = UnevenValues(c.res_size);
        GaussMatrix M;
        CreateMatrixesK(M, c.vt, res, c.N, c.m);
        EXPECT_EQ(M, ScannedRows(c.vt, res, c.N, c.m));
    }
    for (const auto& loop : {std::make_pair(30, 51), std::make_pair(5, 55)}) {
        const PlanarCase real = RealSurface("2ptc_I.txt", loop.first, loop.second);
        const int m = static_cast<int>(real.layout.size());
        ASSERT_GT(m, real.N);
        const std::vector<double> res = UnevenValues(real.N);
        const TriangleIndex idx = BuildTriangleIndex(real.vt, static_cast<std::size_t>(m));
        GaussMatrix M;
        CreateMatrixesK(M, real.vt, idx, res, real.N, m);
        EXPECT_EQ(M, ScannedRows(real.vt, res, real.N, m));
    }
}

struct GaussCase {
    const char* name;
    GaussMatrix in;
    int result;
    GaussMatrix out;
};

const GaussCase kGaussCases[] = {
    {"no rows", {}, 0, {}},
    {"first usable row is exchanged up, not the largest",
     {{0, 1, 1, 1}, {2, 0, 0, 4}, {5, 0, 1, 6}},
     0,
     {{2, 0, 0, 4}, {0, 1, 1, 1}, {0, 0, 1, -4}}},
    {"an entry of exactly 1e-5 below the pivot is left unreduced",
     {{1, 1, 2}, {1e-5, 1, 3}},
     0,
     {{1, 1, 2}, {1e-5, 1, 3}}},
    {"a pivot candidate of exactly 1e-5 is refused",
     {{1e-5, 1, 1}, {-1e-5, 2, 1}},
     -1,
     {{1e-5, 1, 1}, {-1e-5, 2, 1}}},
    {"a later column without a pivot stops the elimination half done",
     {{1, 1, 1}, {1, 1, 2}},
     -1,
     {{1, 1, 1}, {0, 0, 1}}},
    {"a row of the wrong length is refused", {{1, 2}, {3, 4, 5}}, -1, {{1, 2}, {3, 4, 5}}},
};

TEST(Gauss, EliminatesWithTheFirstUsablePivot) {
    for (const GaussCase& c : kGaussCases) {
        SCOPED_TRACE(c.name);
        GaussMatrix M = c.in;
        EXPECT_EQ(Gauss(M), c.result);
        EXPECT_EQ(M, c.out);
    }
}

TEST(ReadGaussSolutions, BackSubstitutes) {
    // The unreduced 1e-5 below the diagonal is ignored: x1 = 3, x0 = 2 - 3.
    EXPECT_EQ(ReadGaussSolutions({{1, 1, 2}, {1e-5, 1, 3}}), (std::vector<double>{-1.0, 3.0}));
    EXPECT_TRUE(ReadGaussSolutions({}).empty());
}

TEST(ReadGaussSolutions, ReportsTheFirstZeroOnTheDiagonal) {
    std::ostringstream msg;
    EXPECT_TRUE(ReadGaussSolutions({{1, 0, 0, 1}, {0, 5e-6, 0, 1}, {0, 0, 0, 1}}, msg).empty());
    EXPECT_EQ(msg.str(), "ZERO in Gauss Matrix (1).\n");
}

// The compact elimination must give the dense one's solutions to the last
// bit: the same return, and solution values that compare equal (a zero may
// differ in its sign).
void ExpectSameAsDense(const GaussMatrix& dense, SparseSystem sparse) {
    GaussMatrix M = dense;
    const int g = Gauss(M);
    ASSERT_EQ(GaussSparse(sparse, 1LL << 40), g);
    if (g == 0) {
        std::ostringstream denseMessages;
        const std::vector<double> v = ReadGaussSolutions(M, denseMessages);
        std::ostringstream sparseMessages;
        EXPECT_EQ(ReadSparseSolutions(sparse, 0, sparseMessages), v);
        EXPECT_EQ(sparseMessages.str(), denseMessages.str());
    }
}

// A matrix of n rows with about four entries each, drawn by a fixed linear
// congruential sequence: zeros and entries at or just below 1e-5 on the
// diagonal force row exchanges, entries far off the diagonal make fill, and
// small entries below the diagonal stay unreduced.
GaussMatrix DrawnMatrix(unsigned seed, int n) {
    unsigned x = seed;
    const auto next = [&x]() {
        x = x * 1664525u + 1013904223u;
        return x >> 8;
    };
    const double kinds[] = {0.0, 1e-5, -1e-5, 9e-6, 1.0, -1.0, 3.0, 0.25};
    GaussMatrix M(static_cast<std::size_t>(n),
                  std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
    for (int i = 0; i < n; ++i) {
        std::vector<double>& row = M[static_cast<std::size_t>(i)];
        row[static_cast<std::size_t>(i)] = kinds[next() % 8] + static_cast<double>(next() % 3);
        for (int k = 0; k < 3; ++k) {
            const int j = static_cast<int>(next() % static_cast<unsigned>(n));
            row[static_cast<std::size_t>(j)] = kinds[next() % 8] * (1.0 + (next() % 100) / 7.0);
        }
        row[static_cast<std::size_t>(n)] = (static_cast<double>(next() % 2001) - 1000.0) / 3.0;
    }
    return M;
}

TEST(GaussSparse, SolvesAsTheDenseElimination) {
    for (const GaussCase& c : kGaussCases) {
        if (c.in.empty() || c.in[0].size() != c.in.size() + 1) {
            continue;  // no rows, or not a square system
        }
        SCOPED_TRACE(c.name);
        ExpectSameAsDense(c.in, ToSparse(c.in));
    }
    int solved = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const GaussMatrix M = DrawnMatrix(seed, 25);
        ExpectSameAsDense(M, ToSparse(M));
        GaussMatrix D = M;
        solved += Gauss(D) == 0 ? 1 : 0;
    }
    EXPECT_GT(solved, 5);  // the drawn matrices do reach the substitution
    for (const RowsCase& c : kRowsCases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> res = UnevenValues(c.res_size);
        GaussMatrix M;
        CreateMatrixesK(M, c.vt, res, c.N, c.m);
        const TriangleIndex idx = BuildTriangleIndex(c.vt, static_cast<std::size_t>(c.m));
        ExpectSameAsDense(M, CreateSparseK(c.vt, idx, {res}, c.N, c.m));
    }
    for (const auto& loop : {std::make_pair(30, 51), std::make_pair(5, 55)}) {
        const PlanarCase real = RealSurface("2ptc_I.txt", loop.first, loop.second);
        const int m = static_cast<int>(real.layout.size());
        const std::vector<double> res = UnevenValues(real.N);
        const TriangleIndex idx = BuildTriangleIndex(real.vt, static_cast<std::size_t>(m));
        GaussMatrix M;
        CreateMatrixesK(M, real.vt, idx, res, real.N, m);
        ExpectSameAsDense(M, CreateSparseK(real.vt, idx, {res}, real.N, m));
    }
}

TEST(LayoutBlockBytes, SizeWithHeaderRoundedToSixteenAtLeast32) {
    const std::pair<std::size_t, long long> cases[] = {
        {0, 0}, {1, 32}, {24, 32}, {25, 48}, {40, 48}, {41, 64}, {100, 112}, {4096, 4112}};
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutBlockBytes(c.first), c.second) << c.first;
    }
}

TEST(GaussSparse, StopsBeforeTheByteBound) {
    const PlanarCase real = RealSurface("2ptc_I.txt", 5, 55);
    const int m = static_cast<int>(real.layout.size());
    const TriangleIndex idx = BuildTriangleIndex(real.vt, static_cast<std::size_t>(m));
    const SparseSystem S = CreateSparseK(real.vt, idx, {UnevenValues(real.N)}, real.N, m);
    // Every copy below has the same blocks (a copied row's block fits its
    // entries), those of this one.
    const SparseSystem copy = S;
    const long long stored = LayoutStoreBytes(copy);

    SparseSystem ample = S;
    long long peak = 0;
    ASSERT_EQ(GaussSparse(ample, 1LL << 40, peak), 0);
    // The elimination fills: the peak is above the store, and at least the
    // final rows' entries.
    long long entries = 0;
    for (const std::vector<SparseEntry>& row : ample.rows) {
        entries += static_cast<long long>(row.size());
    }
    EXPECT_GT(peak, stored);
    EXPECT_GE(peak, entries * static_cast<long long>(sizeof(SparseEntry)));

    std::ostringstream msg;
    const std::vector<double> solution = ReadSparseSolutions(ample, 0, msg);
    EXPECT_EQ(solution.size(), static_cast<std::size_t>(m - real.N));

    // Exactly the peak is enough, and gives the same solution; a byte less
    // stops the elimination when its last growth would pass the bound.
    SparseSystem exact = S;
    long long again = 0;
    EXPECT_EQ(GaussSparse(exact, peak, again), 0);
    EXPECT_EQ(again, peak);
    EXPECT_EQ(ReadSparseSolutions(exact, 0, msg), solution);
    // The refused growth counts in the peak.
    SparseSystem filled = S;
    EXPECT_EQ(GaussSparse(filled, peak - 1, again), -2);
    EXPECT_EQ(again, peak);
    EXPECT_TRUE(ReadSparseSolutions(filled, 0, msg).empty());
    // Below the store itself: refused before any step.
    SparseSystem below = S;
    EXPECT_EQ(GaussSparse(below, stored - 1, again), -2);
    EXPECT_EQ(again, stored);
    EXPECT_TRUE(ReadSparseSolutions(below, 0, msg).empty());
    EXPECT_EQ(msg.str(), "");
}

// The count of a small elimination, block by block, and a growth refused
// leaving the row it was for as it was. The buckets of columns 0, 1 and 2
// take 32 bytes each (the smallest block). Column 0 reduces row 1 by row 0
// (a spare block of 2 entries, 48 bytes); column 1 reduces row 2 by row 1,
// whose merged columns take a spare block of 3 entries (64 bytes) while the
// one of 2 is still held, and the bucket of column 0 is given up by then:
// the largest count. Every reduced row fits its own block.
TEST(GaussSparse, CountsASmallEliminationBlockByBlock) {
    const GaussMatrix M = {{2, 1, 0, 0, 1}, {1, 0, 0, 1, 1}, {0, 1, 1, 1, 1}, {0, 0, 1, 2, 1}};
    // Every run below takes a copy, whose row blocks fit their entries.
    const SparseSystem original = ToSparse(M);
    const SparseSystem copy = original;
    const long long store = LayoutStoreBytes(copy);
    SparseSystem ample = original;
    long long peak = 0;
    ASSERT_EQ(GaussSparse(ample, 1LL << 40, peak), 0);
    EXPECT_EQ(peak, store + 2 * 32 + 48 + 64);

    // A bound reached exactly is not passed: with the buckets the run goes on
    // to the first spare block.
    SparseSystem stored = original;
    long long count = 0;
    EXPECT_EQ(GaussSparse(stored, store, count), -2);
    EXPECT_EQ(count, store + 3 * 32);
    SparseSystem bucketed = original;
    EXPECT_EQ(GaussSparse(bucketed, store + 3 * 32, count), -2);
    EXPECT_EQ(count, store + 3 * 32 + 48);

    // Refused at the second spare block: row 1 is reduced (-0.5 in column 1,
    // 1 in column 3), row 2 is not.
    SparseSystem refused = original;
    EXPECT_EQ(GaussSparse(refused, peak - 1, count), -2);
    EXPECT_EQ(count, peak);
    ASSERT_EQ(refused.rows[1].size(), 2u);
    EXPECT_EQ(refused.head[1], 0u);
    EXPECT_EQ(refused.rows[1][0].col, 1);
    EXPECT_EQ(refused.rows[1][0].value, -0.5);
    EXPECT_EQ(refused.head[2], 0u);
    ASSERT_EQ(refused.rows[2].size(), original.rows[2].size());
    for (std::size_t a = 0; a < original.rows[2].size(); ++a) {
        EXPECT_EQ(refused.rows[2][a].col, original.rows[2][a].col);
        EXPECT_EQ(refused.rows[2][a].value, original.rows[2][a].value);
    }
    EXPECT_EQ(refused.rhs[0][2], 1.0);
}

// The peaks of real loops: every block that the elimination takes, grows or gives up is in them
// (the store, the buckets, the spare block, rows moved to larger blocks), so one block miscounted,
// or grown to another size, moves the bound at which a surface gets no layout.
TEST(GaussSparse, PeakCountsEveryBlock) {
    struct PeakCase {
        const char* file;
        int begin, end;
        long long peak;
    };
    const PeakCase kLoops[] = {
        {"2ptc_I.txt", 30, 51, 8752}, {"2ptc_I.txt", 5, 55, 16640}, {"1aki_A.txt", 6, 127, 39408}};
    for (const PeakCase& c : kLoops) {
        SCOPED_TRACE(c.begin);
        const PlanarCase real = RealSurface(c.file, c.begin, c.end);
        const int m = static_cast<int>(real.layout.size());
        const TriangleIndex idx = BuildTriangleIndex(real.vt, static_cast<std::size_t>(m));
        SparseSystem S = CreateSparseK(real.vt, idx, {UnevenValues(real.N)}, real.N, m);
        long long peak = 0;
        EXPECT_EQ(GaussSparse(S, 1LL << 40, peak), 0);
        EXPECT_EQ(peak, c.peak);
    }
}

TEST(PrepareBaricentre, SquareWithOneCentralVertex) {
    // Vertex 4 is joined to all four corners: 4 u = sum of the corners = 0.
    const std::vector<Triangle> fan = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    std::ostringstream msg;
    const std::vector<PointR2> p = PrepareBaricentre(fan, 4, 5, MAX_LAYOUT_BYTES, msg);
    EXPECT_EQ(msg.str(), "");
    ASSERT_EQ(p.size(), 5u);
    // R = 1 / sin(pi/2) = 1; the cosines and sines of multiples of pi/2 that
    // should be 0 are snapped to exactly 0.
    ExpectPoint(p[0], 1.0, 0.0);
    ExpectPoint(p[1], 0.0, 1.0);
    ExpectPoint(p[2], -1.0, 0.0);
    ExpectPoint(p[3], 0.0, -1.0);
    ExpectPoint(p[4], 0.0, 0.0);
}

TEST(PrepareBaricentre, TwoInteriorVertices) {
    const std::vector<PointR2> p = PrepareBaricentre(kTwoInterior, 4, 6);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[4].x, 0.0);
    EXPECT_DOUBLE_EQ(p[4].y, 0.2);
    EXPECT_EQ(p[5].x, 0.0);
    EXPECT_DOUBLE_EQ(p[5].y, -0.2);
}

TEST(PrepareBaricentre, FailuresGiveAnEmptyLayout) {
    // No interior vertex: nothing to solve, no message.
    std::ostringstream msg;
    EXPECT_TRUE(PrepareBaricentre({{0, 1, 2}, {0, 2, 3}}, 4, 4, MAX_LAYOUT_BYTES, msg).empty());
    EXPECT_EQ(msg.str(), "");

    // Interior vertices 4, 5, 6 form a triangle apart from the boundary: each
    // row is 2 u_i - u_j - u_k = 0, a singular system.
    std::ostringstream msg2;
    EXPECT_TRUE(PrepareBaricentre({{0, 1, 2}, {4, 5, 6}}, 4, 7, MAX_LAYOUT_BYTES, msg2).empty());
    EXPECT_EQ(msg2.str(), "Problem z Gaussem.\n");

    // A system that would take more memory than allowed.
    const std::vector<Triangle> fan = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    std::ostringstream msg3;
    EXPECT_TRUE(PrepareBaricentre(fan, 4, 5, 100, msg3).empty());
    EXPECT_EQ(msg3.str(), "The planar layout is not made: its linear system would take more than "
                          "MAX_LAYOUT_BYTES = 100 bytes.\n");
    std::ostringstream msg4;
    EXPECT_EQ(PrepareBaricentre(fan, 4, 5, MAX_LAYOUT_BYTES, msg4).size(), 5u);
    EXPECT_EQ(msg4.str(), "");
}

TEST(EvenBarricentre, PullsTowardsTheCentroidAlongTanh) {
    // Centroid (0, 0); the farthest boundary points end at tanh(1) from it;
    // the point at the centroid stays.
    std::vector<PointR2> p = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}};
    EXPECT_EQ(EvenBarricentre(p, 4), 0);
    EXPECT_DOUBLE_EQ(p[0].x, std::tanh(1.0));
    EXPECT_EQ(p[0].y, 0.0);
    EXPECT_DOUBLE_EQ(p[3].y, -std::tanh(1.0));
    ExpectPoint(p[4], 0.0, 0.0);

    // A point halfway out keeps tanh(0.5) of its distance.
    std::vector<PointR2> q = {{1, 0}, {-1, 0}, {0.5, 0}, {-0.5, 0}};
    EvenBarricentre(q, 2);
    EXPECT_DOUBLE_EQ(q[2].x, 0.5 * std::tanh(0.5));
}

TEST(EvenBarricentre, RefusesALayoutShorterThanTheBoundary) {
    std::vector<PointR2> empty;
    EXPECT_EQ(EvenBarricentre(empty, 3), -1);
    EXPECT_TRUE(empty.empty());
    std::vector<PointR2> two = {{1, 0}, {0, 1}};
    EXPECT_EQ(EvenBarricentre(two, 3), -1);
    ExpectPoint(two[0], 1.0, 0.0);
}

}  // namespace
