// Tests of the mesh repairs: long-edge splitting, short-edge collapsing,
// removal of flat triangles and caps, the irregular-edge listings and the
// triangles adjacent to a triangle.
#include "surface_expectations.h"
#include "surface_extras.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every edge (x, y) with x or y at N or above is at most maxL long (or, with
// shorter = true, not shorter than minL).
void ExpectInnerEdges(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt, int N,
                      double limit, bool shorter) {
    for (const Triangle& t : vt) {
        const int x[3] = {t.pa, t.pa, t.pb};
        const int y[3] = {t.pb, t.pc, t.pc};
        for (int k = 0; k < 3; ++k) {
            if (x[k] < N && y[k] < N) {
                continue;
            }
            const double d = Dist(vp[x[k]], vp[y[k]]);
            if (shorter) {
                EXPECT_FALSE(limit > d) << x[k] << "-" << y[k];
            } else {
                EXPECT_LE(d, limit) << x[k] << "-" << y[k];
            }
        }
    }
}

// ---- DivideLongEdges ----

TEST(DivideLongEdges, SplitsTheOneLongEdge) {
    // Two triangles on the edge 0-1 (length 4); all other edges sqrt(5).
    std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {2, 1, 0}, {2, -1, 0}};
    std::vector<Triangle> vt = {{0, 1, 2}, {1, 0, 3}};
    std::vector<int> empty;
    std::ostringstream msg;
    ASSERT_EQ(DivideLongEdges(vp, vt, 0, 3.0, empty, msg), 0);
    EXPECT_EQ(msg.str(), "Na poczatku divide - Single edges:\n"
                         "Edge (0,2) only in T0=(0,2,1).\n"
                         "Edge (1,2) only in T0=(1,2,0).\n"
                         "Edge (1,3) only in T1=(1,3,0).\n"
                         "Edge (0,3) only in T1=(0,3,1).\n"
                         "All edges: 3, too long: 1\n"
                         "HEJ Dziele:1. Podzielilam:1 * Dziele:2. Podzielilam:0 * \n"
                         "#\n"
                         "Na koncu divide - Single edges:\n"
                         "Edge (0,2) only in T0=(0,2,4).\n"
                         "Edge (1,2) only in T1=(1,2,4).\n"
                         "Edge (0,3) only in T2=(0,3,4).\n"
                         "Edge (1,3) only in T3=(1,3,4).\n");
    ASSERT_EQ(vp.size(), 5u);
    ExpectSamePoint(vp[4], {2, 0, 0});
    ASSERT_EQ(vt.size(), 4u);
    ExpectTriangle(vt[0], 0, 2, 4);
    ExpectTriangle(vt[1], 1, 2, 4);
    ExpectTriangle(vt[2], 0, 3, 4);
    ExpectTriangle(vt[3], 1, 3, 4);
    EXPECT_TRUE(empty.empty());
}

// A square boundary 0..3 of side 4 around one interior vertex 4.
struct SquareFan {
    std::vector<PointR3> vp{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 2, 0}};
    std::vector<Triangle> vt{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
};

TEST(DivideLongEdges, BoundaryEdgesStayAndTheAreaIsKept) {
    SquareFan s;
    std::vector<int> empty;
    std::ostringstream msg;
    ASSERT_EQ(DivideLongEdges(s.vp, s.vt, 4, 2.6, empty, msg), 0);
    const std::string out = msg.str();
    EXPECT_EQ(out.find("Problem"), std::string::npos);
    // Every split adds one vertex and two triangles.
    EXPECT_GT(s.vp.size(), 5u);
    EXPECT_EQ(s.vt.size(), 4 + 2 * (s.vp.size() - 5));
    ExpectInnerEdges(s.vp, s.vt, 4, 2.6, false);
    EXPECT_NEAR(MeshArea(s.vp, s.vt), 16.0, 1e-9);
    // The boundary edges (length 4) are still single edges of one triangle each.
    for (int j = 0; j < 4; ++j) {
        int t1 = -1;
        int t2 = -1;
        EXPECT_EQ(FindTrianglesWithTheEdge(s.vt, j, (j + 1) % 4, t1, t2), 1);
    }
}

TEST(DivideLongEdges, NonPositiveMaximumChangesNothing) {
    const struct {
        double maxL;
        const char* text;
    } cases[] = {{0.0, "0"}, {-1.0, "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SquareFan s;
        const SquareFan before;
        std::vector<int> empty;
        std::ostringstream msg;
        EXPECT_EQ(DivideLongEdges(s.vp, s.vt, 4, c.maxL, empty, msg), -1);
        EXPECT_EQ(msg.str(), std::string("Problem in DivideLongEdges(): maximal length ") + c.text +
                                 " is not above 0.\n");
        EXPECT_EQ(s.vp.size(), before.vp.size());
        ASSERT_EQ(s.vt.size(), before.vt.size());
        for (std::size_t i = 0; i < s.vt.size(); ++i) {
            ExpectTriangle(s.vt[i], before.vt[i].pa, before.vt[i].pb, before.vt[i].pc);
        }
    }
}

TEST(DivideLongEdges, LoopEdgeThatCannotBeDividedAway) {
    // A loop edge of 4 beside an interior vertex: with maxL below 2 one of
    // the other two edges of its triangle is always too long. Nothing changes.
    SquareFan s;
    std::vector<int> empty;
    std::ostringstream msg;
    EXPECT_EQ(DivideLongEdges(s.vp, s.vt, 4, 1.5, empty, msg), -1);
    EXPECT_EQ(msg.str(),
              "Problem in DivideLongEdges(): edge (0,1) between loop vertices is longer than "
              "twice 1.5, so the division would not end.\n");
    EXPECT_EQ(s.vp.size(), 5u);
    EXPECT_EQ(s.vt.size(), 4u);

    // With maxL 2.3 the triangles on the loop edges keep splitting too; the
    // division stops after its last allowed pass.
    std::ostringstream msg2;
    EXPECT_EQ(DivideLongEdges(s.vp, s.vt, 4, 2.3, empty, msg2), -1);
    const std::string out = msg2.str();
    EXPECT_NE(out.find("Dziele:1000. "), std::string::npos);
    EXPECT_EQ(out.find("Dziele:1001."), std::string::npos);
    const std::string tail = " * \nProblem in DivideLongEdges(): edges still longer than 2.3 after "
                             "1000 passes.\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST(DivideLongEdges, LongEdgeOfOneTriangleFails) {
    std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {2, 1, 0}};
    std::vector<Triangle> vt = {{0, 1, 2}};
    std::vector<int> empty;
    std::ostringstream msg;
    EXPECT_EQ(DivideLongEdges(vp, vt, 0, 3.0, empty, msg), -1);
    const std::string out = msg.str();
    const std::string tail = "HEJ Dziele:1. N=0,a1,a2=0,1, i=0\n"
                             "Ile znalezionych T=1\n"
                             "Problem in DivideLongEdges().\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(vp.size(), 3u);
}

TEST(DivideLongEdges, EmptyList) {
    std::vector<PointR3> vp;
    std::vector<Triangle> vt;
    std::vector<int> empty;
    std::ostringstream msg;
    EXPECT_EQ(DivideLongEdges(vp, vt, 0, 1.0, empty, msg), 0);
    EXPECT_EQ(msg.str(), "Na poczatku divide - Single edges:\n"
                         "All edges: 0, too long: 0\n"
                         "HEJ Dziele:1. Podzielilam:0 * \n"
                         "#\n"
                         "Na koncu divide - Single edges:\n");
}

// ---- JoinShortEdges ----

// A square boundary 0..3 of side 4; interior vertices 4 and 5 0.2 apart on
// the edge 4-5, held by triangles 1 and 3.
struct SquareWithShortEdge {
    std::vector<PointR3> vp{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1.9, 2, 0}, {2.1, 2, 0}};
    std::vector<Triangle> vt{{0, 1, 5}, {0, 5, 4}, {1, 2, 5}, {5, 2, 4}, {2, 3, 4}, {3, 0, 4}};
};

TEST(JoinShortEdges, CollapsesTheShortEdge) {
    SquareWithShortEdge s;
    std::vector<int> empty;
    std::ostringstream msg;
    ASSERT_EQ(JoinShortEdges(s.vp, s.vt, 4, 0.5, empty, msg), 0);
    EXPECT_EQ(msg.str(), "Na poczatku join - Single edges:\n"
                         "Na poczatku join - edges with >2 triangles:\n"
                         "All edges: 9, too short: 1\n"
                         "Na koncu join - Single edges:\n"
                         "Na koncu join - edges with >2 triangles:\n");
    EXPECT_EQ(empty, std::vector<int>{5});
    ExpectSamePoint(s.vp[4], {2, 2, 0});  // the midpoint of 4 and 5
    ExpectSamePoint(s.vp[5], {-1, -1, -1});
    ASSERT_EQ(s.vt.size(), 4u);
    ExpectTriangle(s.vt[0], 0, 1, 4);
    ExpectTriangle(s.vt[1], 1, 2, 4);
    ExpectTriangle(s.vt[2], 2, 3, 4);
    ExpectTriangle(s.vt[3], 3, 0, 4);
}

TEST(JoinShortEdges, CollapseInTheLastTwoTriangles) {
    // The short edge's triangles end the list: after erasing them the pass
    // ends at the new end of the list. A boundary vertex as keep stays.
    std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0.1, 0.1, 0}};
    std::vector<Triangle> vt = {{1, 2, 4}, {2, 3, 4}, {0, 1, 4}, {3, 0, 4}};
    std::vector<int> empty;
    std::ostringstream msg;
    ASSERT_EQ(JoinShortEdges(vp, vt, 4, 0.5, empty, msg), 0);
    EXPECT_EQ(empty, std::vector<int>{4});
    ExpectSamePoint(vp[0], {0, 0, 0});
    ASSERT_EQ(vt.size(), 2u);
    ExpectTriangle(vt[0], 1, 2, 0);
    ExpectTriangle(vt[1], 2, 3, 0);
}

TEST(JoinShortEdges, ManyCollapsesLeaveNoShortInnerEdge) {
    // A ring-and-fan surface on 12 boundary points of radius 1 with three
    // rings: the innermost ring (radius 0.25) has edges of about 0.13.
    const double kPi = 3.14159265358979323846;
    std::vector<PointR3> vp;
    for (int j = 0; j < 12; ++j) {
        vp.push_back({std::cos(2 * kPi * j / 12), std::sin(2 * kPi * j / 12), 0.05 * (j % 3)});
    }
    std::vector<Triangle> vt;
    ASSERT_EQ(Initialize(vp, vt, 12, 3), 0);
    std::vector<int> empty;
    std::ostringstream msg;
    const int res = JoinShortEdges(vp, vt, 12, 0.2, empty, msg);
    const std::string out = msg.str();
    ASSERT_EQ(res, 0) << out;
    ASSERT_FALSE(empty.empty());
    ExpectInnerEdges(vp, vt, 12, 0.2, true);
    for (int d : empty) {
        EXPECT_TRUE(FindTrianglesWithThePoint(vt, d).empty()) << d;
        ExpectSamePoint(vp[d], {-1, -1, -1});
    }
}

TEST(JoinShortEdges, ShortEdgeOfOneTriangleFails) {
    std::vector<PointR3> vp = {{0, 0, 0}, {4, 0, 0}, {0.1, 0, 0}};
    std::vector<Triangle> vt = {{0, 1, 2}};
    std::vector<int> empty;
    std::ostringstream msg;
    EXPECT_EQ(JoinShortEdges(vp, vt, 2, 0.5, empty, msg), -1);
    const std::string out = msg.str();
    EXPECT_NE(out.find("too short: 0\nProblem in JoinShortEdges().\n"), std::string::npos) << out;
    EXPECT_EQ(vt.size(), 1u);
    EXPECT_TRUE(empty.empty());
}

TEST(JoinShortEdges, WatchedVertexDiagnostics) {
    // SquareWithShortEdge renumbered: 2 -> 1005, 4 -> 566, 5 -> 1067, with a
    // fin (1005, 1067, 7) that leaves the edge 566-1005 in three triangles.
    std::vector<PointR3> vp(1068);
    vp[1] = {4, 0, 0};
    vp[1005] = {4, 4, 0};
    vp[3] = {0, 4, 0};
    vp[566] = {1.9, 2, 0};
    vp[1067] = {2.1, 2, 0};
    vp[7] = {2, 10, 5};
    std::vector<Triangle> vt = {{0, 1, 1067},   {0, 1067, 566}, {1, 1005, 1067}, {1067, 1005, 566},
                                {1005, 3, 566}, {3, 0, 566},    {1005, 1067, 7}};
    std::vector<int> empty;
    std::ostringstream msg;
    ASSERT_EQ(JoinShortEdges(vp, vt, 4, 0.5, empty, msg), 0);
    const std::string out = msg.str();
    const std::string around =
        "\nTrojkaty z 566 PRZED:\n"
        "T1=(0,1067,566), T3=(1067,1005,566), T4=(1005,3,566), T5=(3,0,566), "
        "\nTrojkaty z 1067 PRZED:\n"
        "T0=(0,1,1067), T1=(0,1067,566), T2=(1,1005,1067), T3=(1067,1005,566), "
        "T6=(1005,1067,7), "
        "\nTrojkaty z 1005 PRZED:\n"
        "T2=(1,1005,1067), T3=(1067,1005,566), T4=(1005,3,566), T6=(1005,1067,7), "
        "\nTrojkaty z 566 PO:\n"
        "T0=(0,1,566), T1=(1,1005,566), T2=(1005,3,566), T3=(3,0,566), T4=(1005,566,7), "
        "\nTrojkaty z 1067 PO:\n"
        "\nTrojkaty z 1005 PO:\n"
        "T1=(1,1005,566), T2=(1005,3,566), T4=(1005,566,7), "
        "**Pierwszy raz >2 trojkaty po skasowaniu krawedzi=(566,1067).\n";
    EXPECT_NE(out.find(around), std::string::npos) << out;
    // The fin's edge is listed once per triangle holding it, before and after.
    EXPECT_NE(out.find("Na poczatku join - edges with >2 triangles:\n"
                       "Edge (1005,1067) in 3 triangles.\n"
                       "Edge (1067,1005) in 3 triangles.\n"
                       "Edge (1005,1067) in 3 triangles.\n"),
              std::string::npos)
        << out;
}

// ---- RemoveTrianglesOneLines, DeleteCaps ----

TEST(RemoveTrianglesOneLines, RemovesConsecutiveFlatTriangles) {
    const std::vector<PointR3> vp = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 0, 0}};
    // (0,1,3) collinear, (0,4,2) with two coinciding points
    std::vector<Triangle> vt = {{0, 1, 2}, {0, 1, 3}, {0, 4, 2}, {1, 2, 3}};
    std::ostringstream msg;
    EXPECT_EQ(RemoveTrianglesOneLines(vp, vt, msg), 2);
    EXPECT_EQ(msg.str(), "RemovedOneLine---\nRemovedOneLine---\n");
    ASSERT_EQ(vt.size(), 2u);
    ExpectTriangle(vt[0], 0, 1, 2);
    ExpectTriangle(vt[1], 1, 2, 3);

    std::vector<Triangle> none;
    EXPECT_EQ(RemoveTrianglesOneLines(vp, none), 0);
}

// Base 0, 1, 2 (boundary, N = 3), apex 3 above it, vertex 4 far away.
const std::vector<PointR3> kCapPoints = {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {1, 0.7, 1}, {100, 0, 0}};

TEST(DeleteCaps, ReplacesTheCapByItsBase) {
    std::vector<PointR3> vp = kCapPoints;
    // {j,k,l} first, then {i,j,l}, {i,k,l}: the later slot is erased first.
    std::vector<Triangle> vt = {{2, 3, 1}, {3, 0, 1}, {0, 3, 2}, {0, 1, 4}};
    std::ostringstream msg;
    EXPECT_EQ(DeleteCaps(vp, vt, 3, 5.0, msg), 0);
    EXPECT_EQ(msg.str(), "\nSkasowalam daszek (3) nad (0,1,2).\n\n");
    ASSERT_EQ(vt.size(), 2u);
    ExpectTriangle(vt[0], 0, 1, 2);
    ExpectTriangle(vt[1], 0, 1, 4);
    EXPECT_EQ(vp.size(), 5u);  // the apex stays
}

TEST(DeleteCaps, LeavesClosedAndFarCaps) {
    struct Case {
        const char* name;
        std::vector<Triangle> vt;
        double maxL;
    };
    const Case cases[] = {
        {"base already a triangle", {{2, 3, 1}, {3, 0, 1}, {0, 3, 2}, {0, 1, 2}}, 5.0},
        {"points beyond 2 maxL", {{2, 3, 1}, {3, 0, 1}, {0, 3, 2}}, 0.5},
        {"empty list", {}, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PointR3> vp = kCapPoints;
        std::vector<Triangle> vt = c.vt;
        std::ostringstream msg;
        EXPECT_EQ(DeleteCaps(vp, vt, 3, c.maxL, msg), 0);
        EXPECT_EQ(msg.str(), "\n");
        ASSERT_EQ(vt.size(), c.vt.size());
        for (std::size_t i = 0; i < vt.size(); ++i) {
            ExpectTriangle(vt[i], c.vt[i].pa, c.vt[i].pb, c.vt[i].pc);
        }
    }
}

// ---- listings and adjacency ----

// (0,1,2) (2,1,3) (1,2,4) (5,3,2): edge 1-2 in three triangles, 2-3 in two.
const std::vector<Triangle> kIrregular = {{0, 1, 2}, {2, 1, 3}, {1, 2, 4}, {5, 3, 2}};

TEST(WriteSingleEdgesOutOfLoop, ListsEdgesNotInTwoTriangles) {
    std::ostringstream msg;
    EXPECT_EQ(WriteSingleEdgesOutOfLoop(kIrregular, 3, msg), 0);
    // Edges between vertices below 3 (0-1, 0-2, 1-2) are not listed.
    EXPECT_EQ(msg.str(), "Edge (1,3) only in T1=(1,3,2).\n"
                         "Edge (1,4) only in T2=(1,4,2).\n"
                         "Edge (2,4) only in T2=(2,4,1).\n"
                         "Edge (5,3) only in T3=(5,3,2).\n"
                         "Edge (5,2) only in T3=(5,2,3).\n");
}

TEST(WriteEdgesIn3Triangles, ListsTheEdgeOncePerTriangle) {
    std::ostringstream msg;
    EXPECT_EQ(WriteEdgesIn3Triangles(kIrregular, msg), 0);
    EXPECT_EQ(msg.str(), "Edge (1,2) in 3 triangles.\n"
                         "Edge (2,1) in 3 triangles.\n"
                         "Edge (1,2) in 3 triangles.\n");
}

TEST(FindNeighboursTriangles, TrianglesAcrossManifoldEdges) {
    const SquareFan s;
    // (0,1,4): boundary edge 0-1, then 0-4 (triangle 3) and 1-4 (triangle 1)
    EXPECT_EQ(FindNeighboursTriangles(s.vt, 0), (std::vector<int>{3, 1}));
    EXPECT_EQ(FindNeighboursTriangles(s.vt, 2), (std::vector<int>{1, 3}));
    // Edge 1-2 in three triangles gives none; 2-3 gives triangle 3.
    EXPECT_EQ(FindNeighboursTriangles(kIrregular, 1), (std::vector<int>{3}));
    EXPECT_EQ(FindNeighboursTriangles(kIrregular, 4), std::vector<int>{});
    EXPECT_EQ(FindNeighboursTriangles(kIrregular, -1), std::vector<int>{});
}

}  // namespace
