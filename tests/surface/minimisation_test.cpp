// Tests of the minimisation steps: edge flips, removal of duplicate triangles,
// Laplacian sweeps, area-minimising sweeps and the phases of the whole run.
#include "messages_of.h"
#include "surface.h"
#include "surface_expectations.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(EdgeSwapping, FlipsToTheShorterDiagonal) {
    // a, b, c, d: both triangles on a-b have area 2*sqrt(2) (5.657 in all),
    // the two on c-d have area sqrt(5) (4.472 in all).
    std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {2, 1, 1}, {2, -1, 1}};
    std::vector<Triangle> vt = {{0, 1, 2}, {0, 1, 3}};
    EXPECT_EQ(EdgeSwapping(vp, vt, 4), 1);
    ASSERT_EQ(vt.size(), 2u);
    ExpectTriangle(vt[0], 2, 3, 0);
    ExpectTriangle(vt[1], 2, 3, 1);
    EXPECT_EQ(EdgeSwapping(vp, vt, 4), 0);
}

TEST(EdgeSwapping, EqualSumsDoNotFlip) {
    // Both diagonals give 2 * sqrt(2).
    std::vector<PointR3> vp = {{0, 0, 0}, {2, 0, 0}, {1, 1, 1}, {1, -1, 1}};
    std::vector<Triangle> vt = {{0, 1, 2}, {0, 1, 3}};
    EXPECT_EQ(EdgeSwapping(vp, vt, 4), 0);
    ExpectTriangle(vt[0], 0, 1, 2);
    ExpectTriangle(vt[1], 0, 1, 3);
}

TEST(EdgeSwapping, ExchangeStaysWithoutFlip) {
    // The only shared edge is 1-2, (pb, pc) of the first triangle and (pb, pc)
    // of the second; both get pa and pc exchanged. The new diagonal 0-3 would
    // run through vertex 2, so nothing flips.
    std::vector<PointR3> vp = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    std::vector<Triangle> vt = {{0, 1, 2}, {3, 2, 1}};
    EXPECT_EQ(EdgeSwapping(vp, vt, 4), 0);
    ExpectTriangle(vt[0], 2, 1, 0);
    ExpectTriangle(vt[1], 1, 2, 3);
}

TEST(EdgeSwapping, NeverFlipsBoundaryOrTripleEdges) {
    // Every triangle on a-b would gain from a flip to a short diagonal, but
    // a-b is held by three triangles and the other edges by one.
    std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {2, 1, 1}, {2, -1, 1}, {2, 1, -1}};
    std::vector<Triangle> vt = {{0, 1, 2}, {0, 1, 3}, {1, 0, 4}};
    EXPECT_EQ(EdgeSwapping(vp, vt, 5), 0);
    ASSERT_EQ(vt.size(), 3u);
    ExpectTriangle(vt[0], 0, 1, 2);
    ExpectTriangle(vt[1], 0, 1, 3);
    ExpectTriangle(vt[2], 1, 0, 4);
}

TEST(EdgeSwapping, FlipRecreatingATriangleRemovesBothCopies) {
    // Vertex 3 high above the triangle 0-1-2 with three steep side triangles:
    // flipping its edge 0-3 recreates (1, 2, 3), and the pass removes both
    // copies, leaving vertex 3 in no triangle.
    const double h = std::sqrt(3.0) / 2;
    std::vector<PointR3> vp = {{0, 0, 0}, {1, 0, 0}, {0.5, h, 0}, {0.5, h / 3, 10}};
    const PointR3 top = vp[3];
    std::vector<Triangle> vt = {{0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    EXPECT_EQ(EdgeSwapping(vp, vt, 3), 1);
    ASSERT_EQ(vt.size(), 1u);
    ExpectTriangle(vt[0], 1, 2, 0);
    EXPECT_TRUE(FindTrianglesWithThePoint(vt, 3).empty());
    EXPECT_TRUE(FindNeighbours(vt, 3).empty());
    for (int option = 0; option <= 3; ++option) {
        SCOPED_TRACE(option);
        EXPECT_EQ(Laplasian(vp, vt, 3, option), 0);
        ExpectSamePoint(vp[3], top);
    }
    EXPECT_EQ(AreaMinimazing(vp, vt, 3), 0);
    ExpectSamePoint(vp[3], top);
}

struct DoubleCase {
    const char* name;
    std::vector<Triangle> in;
    int pairs;
    std::vector<Triangle> out;
};

TEST(RemoveDoubleTriangles, RemovesBothCopiesOfAPair) {
    const DoubleCase cases[] = {
        {"empty list", {}, 0, {}},
        {"single triangle", {{1, 2, 3}}, 0, {{1, 2, 3}}},
        {"pair in another order", {{1, 2, 3}, {4, 5, 6}, {3, 1, 2}}, 1, {{4, 5, 6}}},
        {"three copies keep the third", {{1, 2, 3}, {2, 3, 1}, {3, 2, 1}}, 1, {{3, 2, 1}}},
        {"two pairs", {{1, 2, 3}, {7, 8, 9}, {4, 5, 6}, {9, 7, 8}, {3, 2, 1}}, 2, {{4, 5, 6}}},
        {"shared edge is no duplicate", {{1, 2, 3}, {1, 2, 4}}, 0, {{1, 2, 3}, {1, 2, 4}}},
        {"order kept around a pair",
         {{0, 1, 2}, {5, 6, 7}, {2, 3, 4}, {7, 5, 6}, {4, 5, 6}},
         1,
         {{0, 1, 2}, {2, 3, 4}, {4, 5, 6}}},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Triangle> vt = c.in;
        EXPECT_EQ(RemoveDoubleTriangles(vt), c.pairs);
        ASSERT_EQ(vt.size(), c.out.size());
        for (std::size_t i = 0; i < vt.size(); ++i) {
            ExpectTriangle(vt[i], c.out[i].pa, c.out[i].pb, c.out[i].pc);
        }
    }
}

// Boundary 0..3 around vertex 4 at start; triangles in one of two vertex orders.
struct SquareFan {
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
};

SquareFan MakeSquareFan(const PointR3 corners[4], PointR3 start, bool centreLast) {
    SquareFan f;
    f.vp = {corners[0], corners[1], corners[2], corners[3], start};
    for (int j = 0; j < 4; ++j) {
        const int j1 = (j + 1) % 4;
        f.vt.push_back(centreLast ? Triangle{j, j1, 4} : Triangle{4, j, j1});
    }
    return f;
}

TEST(Laplasian, WeightOptions) {
    const PointR3 square[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    const PointR3 off = {0.3, 0.2, 0.5};
    struct Row {
        const char* name;
        int option;
        PointR3 start;
        bool moves;
    };
    const Row rows[] = {
        // equal weights: sqrt(4 * 3) for every neighbour, or 1
        {"valence", 2, off, true},
        {"uniform", 3, off, true},
        // equal weights by symmetry above the centre
        {"area", 0, {0, 0, 1}, true},
        {"cotangent", 1, {0, 0, 1}, true},
        {"unknown option 5", 5, off, false},
        {"unknown option -1", -1, off, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SquareFan f = MakeSquareFan(square, r.start, true);
        EXPECT_EQ(Laplasian(f.vp, f.vt, 4, r.option), 0);
        if (r.moves) {
            EXPECT_NEAR(f.vp[4].x, 0.0, 1e-15);
            EXPECT_NEAR(f.vp[4].y, 0.0, 1e-15);
            EXPECT_NEAR(f.vp[4].z, 0.0, 1e-15);
        } else {
            ExpectSamePoint(f.vp[4], r.start);
        }
        for (int j = 0; j < 4; ++j) {
            ExpectSamePoint(f.vp[j], square[j]);
        }
    }
}

TEST(Laplasian, UndoneWhenATriangleGetsFlat) {
    // Uniform target: the origin. With the centre as stored third vertex the
    // angles there are 90 degrees and the move stays; with the boundary vertex
    // (-2,0,0) as third vertex of (4, 1, 2) its angle would be 26.6 degrees.
    const PointR3 kite[4] = {{2, 0, 0}, {0, 1, 0}, {-2, 0, 0}, {0, -1, 0}};
    const PointR3 start = {0.5, 0.25, 0.5};
    SquareFan moves = MakeSquareFan(kite, start, true);
    EXPECT_EQ(Laplasian(moves.vp, moves.vt, 4, 3), 0);
    ExpectSamePoint(moves.vp[4], {0, 0, 0});
    SquareFan stays = MakeSquareFan(kite, start, false);
    EXPECT_EQ(Laplasian(stays.vp, stays.vt, 4, 3), 0);
    ExpectSamePoint(stays.vp[4], start);
}

TEST(Laplasian, TargetsFromOldPositionsChecksOnTheCopy) {
    // Two interior vertices 4 and 5 in the square of side 8, uniform weights.
    // 4 goes to the mean of 1, 0, 5, 3: (3, 3). 5's target uses 4's old
    // position: the mean of 1, 4, 2, 3 is (5.5, 4.75). Its undo check sees 4
    // already at (3, 3) and passes; with 4 still at (6, 3) the triangle
    // (1, 5, 4) would have an angle of about 162 degrees at 4 and the move
    // would be undone.
    std::vector<PointR3> vp = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}, {6, 3, 0}, {4, 4, 0}};
    std::vector<Triangle> vt = {{0, 1, 4}, {1, 5, 4}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {3, 0, 4}};
    EXPECT_EQ(Laplasian(vp, vt, 4, 3), 0);
    ExpectSamePoint(vp[4], {3, 3, 0});
    ExpectSamePoint(vp[5], {5.5, 4.75, 0});
}

TEST(AreaMinimazing, MovesToTheMinimiser) {
    const PointR3 square[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    SquareFan f = MakeSquareFan(square, {0, 0, 1}, false);
    EXPECT_EQ(AreaMinimazing(f.vp, f.vt, 4), 0);
    EXPECT_NEAR(f.vp[4].x, 0.0, 1e-15);
    EXPECT_NEAR(f.vp[4].y, 0.0, 1e-15);
    EXPECT_NEAR(f.vp[4].z, 0.0, 1e-15);
}

TEST(AreaMinimazing, StaysWhereNoSoundMoveExists) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        std::vector<PointR3> vp;
        std::vector<Triangle> vt;
    };
    const Row rows[] = {
        // one triangle: C has rank 2; d^2 from Dist differs from e.e in the
        // last bit, so the determinant is tiny rather than 0
        {"single triangle", {{0, 0, 0}, {3, 1, 2}, {1, 2, 3}}, {{0, 1, 2}}},
        // opposite edges 0-1 and 2-3 parallel
        {"parallel opposite edges",
         {{0, 0, 0}, {3, 1, 2}, {1, 5, 1}, {7, 7, 5}, {1, 2, 3}},
         {{0, 1, 4}, {3, 2, 4}}},
        // the vertex on the edge 0-1: a triangle of area 0 in the fan
        {"degenerate triangle",
         {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0.5, 0.5, 0}},
         {{4, 0, 1}, {4, 1, 2}, {4, 2, 3}, {4, 3, 0}}},
        {"non-finite boundary",
         {{1, 0, 0}, {0, 1, 0}, {nan, 0, 0}, {0, inf, 0}, {0, 0, 1}},
         {{4, 0, 1}, {4, 1, 2}, {4, 2, 3}, {4, 3, 0}}},
        {"overflowing coordinates",
         {{1e200, 0, 0}, {0, 1e200, 0}, {-1e200, 0, 0}, {0, -1e200, 0}, {0, 0, 1e200}},
         {{4, 0, 1}, {4, 1, 2}, {4, 2, 3}, {4, 3, 0}}},
        {"vertex in no triangle", {{0, 0, 0}, {3, 1, 2}, {1, 2, 3}, {4, 4, 4}}, {{0, 1, 2}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<PointR3> vp = r.vp;
        std::vector<Triangle> vt = r.vt;
        const int N = static_cast<int>(vp.size()) - 1;
        EXPECT_EQ(AreaMinimazing(vp, vt, N), 0);
        ExpectSamePoint(vp.back(), r.vp.back());
    }
}

// A saddle-shaped loop of n points and its initial triangulation.
void SaddleSurface(int n, std::vector<PointR3>& vp, std::vector<Triangle>& vt) {
    const double pi = 3.14159265358979323846;
    vp.clear();
    for (int j = 0; j < n; ++j) {
        const double a = 2 * pi * j / n;
        vp.push_back({10 * std::cos(a), 10 * std::sin(a), 4 * std::sin(2 * a)});
    }
    ASSERT_EQ(Initialize_DiffMiddle(vp, vt, static_cast<unsigned int>(n), 1, 6), 0);
}

TEST(SwapEdgesUntilStable, StopsAtTheCapWithAWarning) {
    struct Row {
        const char* name;
        int maxPasses;
        int passes;
        const char* message;
    };
    // The two triangles need one flipping pass and one quiet pass.
    const Row rows[] = {
        {"settles within the cap", 1000, 2, ""},
        {"settles on the last allowed pass", 2, 2, ""},
        {"cap hit", 1, 1,
         "WARNING(23): Edge flips still change the surface after 1 passes; going on with the "
         "triangles as they are.\n"},
        {"no pass allowed", 0, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {2, 1, 1}, {2, -1, 1}};
        std::vector<Triangle> vt = {{0, 1, 2}, {0, 1, 3}};
        EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                      EXPECT_EQ(SwapEdgesUntilStable(vp, vt, 4, r.maxPasses, m), r.passes);
                  }),
                  r.message);
        if (r.passes > 0) {
            ExpectTriangle(vt[0], 2, 3, 0);
        }
    }
}

TEST(MinimalizeSurface, ThresholdOneOnlyFlips) {
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
    SaddleSurface(20, vp, vt);
    std::vector<PointR3> flippedVp = vp;
    std::vector<Triangle> flippedVt = vt;
    int passes = 0;
    while (EdgeSwapping(flippedVp, flippedVt, 20) > 0) {
        ++passes;
    }
    ASSERT_GT(passes, 0);
    EXPECT_EQ(MinimalizeSurface(vp, vt, 20, 1, 1.0, 1.0, false, 0.0, 0.0), 0);
    ASSERT_EQ(vp.size(), flippedVp.size());
    for (std::size_t i = 0; i < vp.size(); ++i) {
        ExpectSamePoint(vp[i], flippedVp[i]);
    }
    ASSERT_EQ(vt.size(), flippedVt.size());
    for (std::size_t i = 0; i < vt.size(); ++i) {
        ExpectTriangle(vt[i], flippedVt[i].pa, flippedVt[i].pb, flippedVt[i].pc);
    }
}

TEST(MinimalizeSurface, StopsEverySweepPhaseAtTheCap) {
    // With a negative threshold no sweep phase ends by itself: each of the
    // three cycles' two sweep phases stops at the cap and says so.
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
    SaddleSurface(20, vp, vt);
    const std::vector<PointR3> boundary(vp.begin(), vp.begin() + 20);
    const std::string printed = MessagesOf([&](MessageSink& m) {
        EXPECT_EQ(MinimalizeSurface(vp, vt, 20, 1, -1.0, -1.0, false, 0.0, 0.0, m), 0);
    });
    std::string expected;
    for (int i = 0; i < 6; ++i) {
        expected += "WARNING(23): The surface area still falls after 3000 sweeps; going on with "
                    "the surface as it is.\n";
    }
    EXPECT_EQ(printed, expected);
    for (int i = 0; i < 20; ++i) {
        ExpectSamePoint(vp[i], boundary[i]);
    }
}

TEST(MinimalizeSurface, LowersTheAreaAndKeepsTheBoundary) {
    for (int option = 0; option <= 3; ++option) {
        SCOPED_TRACE(option);
        std::vector<PointR3> vp;
        std::vector<Triangle> vt;
        SaddleSurface(30, vp, vt);
        const std::vector<PointR3> before = vp;
        const double area = MeshArea(vp, vt);
        EXPECT_EQ(MessagesOf([&](MessageSink& m) {
                      EXPECT_EQ(
                          MinimalizeSurface(vp, vt, 30, option, 0.01, 0.01, true, 1.0, 2.0, m), 0);
                  }),
                  "");
        EXPECT_LT(MeshArea(vp, vt), area);
        ASSERT_EQ(vp.size(), before.size());
        for (int j = 0; j < 30; ++j) {
            ExpectSamePoint(vp[j], before[j]);
        }
    }
}

}  // namespace
