// Tests of the definitions shared by the linking-number writers: segment
// classes, loop polyline, per-segment and cumulative values, colour scales,
// rounding.
#include "GLN.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

ChainAtom Atom(int id, double x, double y, double z) {
    return ChainAtom{id, "ALA", PointR3{x, y, z}};
}

struct LayoutCase {
    const char* name;
    std::size_t S;
    int n1, n2;
    std::size_t segments, tail1_segments, tail2_begin;
};

const LayoutCase kLayoutCases[] = {
    {"tails of 3 and 2 in 10", 10, 3, 2, 9, 2, 8},
    {"tails of their bridge residues only", 10, 1, 1, 9, 0, 9},
    {"loop of one residue", 6, 3, 4, 5, 2, 2},
    {"empty chain", 0, 1, 1, 0, 0, 0},
    {"one residue", 1, 1, 1, 0, 0, 0},
    // Sizes no chain of S residues has: clamped inside the chain.
    {"tail 1 longer than the chain", 5, 9, 2, 4, 4, 4},
    {"tail 2 longer than the chain", 5, 2, 9, 4, 1, 1},
    {"non-positive sizes", 5, 0, -3, 4, 0, 4},
};

TEST(GlnLayoutOf, PlacesTheSegmentClasses) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        const GlnLayout l = GlnLayoutOf(c.S, c.n1, c.n2);
        EXPECT_EQ(l.segments, c.segments);
        EXPECT_EQ(l.tail1_segments, c.tail1_segments);
        EXPECT_EQ(l.tail2_begin, c.tail2_begin);
    }
    const GlnLayout l = GlnLayoutOf(10, 3, 2);
    EXPECT_EQ(GlnKindOf(l, 1), GLN_TAIL1_SEGMENT);  // ends at the first bridge residue ac[2]
    EXPECT_EQ(GlnKindOf(l, 2), GLN_LOOP_SEGMENT);
    EXPECT_EQ(GlnKindOf(l, 7), GLN_LOOP_SEGMENT);  // ends at the second bridge residue ac[8]
    EXPECT_EQ(GlnKindOf(l, 8), GLN_TAIL2_SEGMENT);
}

TEST(GlnLoopPolyline, RunsFromAfterTheFirstBridgeResidueToTheSecond) {
    std::vector<ChainAtom> ac;
    for (int i = 0; i < 10; ++i) {
        ac.push_back(Atom(i + 1, i, 0, 0));
    }
    const std::vector<PointR3> loop = GlnLoopPolyline(ac, GlnLayoutOf(10, 3, 2));
    ASSERT_EQ(loop.size(), 6u);  // ac[3] .. ac[8]
    EXPECT_EQ(loop.front().x, 3.0);
    EXPECT_EQ(loop.back().x, 8.0);
    EXPECT_EQ(GlnLoopPolyline(ac, GlnLayoutOf(10, 3, 8)).size(), 0u);  // n1 > S - n2
    EXPECT_EQ(GlnLoopPolyline(ac, GlnLayoutOf(10, 3, 7)).size(), 1u);
    EXPECT_EQ(GlnLoopPolyline({}, GlnLayoutOf(0, 1, 1)).size(), 0u);
}

TEST(GlnOfSegment, SumsOverTheLoopPolylineAndIsZeroWithoutIt) {
    // Tail segment 0 pierces the square polyline (2 of its 4 sides would do
    // for a closed one; the open polyline gives the sum of its 3 sides).
    const std::vector<ChainAtom> ac{Atom(1, 0.5, 0.5, 3), Atom(2, 0.5, 0.5, -3)};
    const std::vector<PointR3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    double expected = 0.0;
    for (std::size_t k = 1; k < loop.size(); ++k) {
        expected += linking_oneSegment(ac[0].A, ac[1].A, loop[k - 1], loop[k]);
    }
    EXPECT_EQ(GlnOfSegment(ac, 0, loop), expected);
    EXPECT_NE(expected, 0.0);
    EXPECT_EQ(GlnOfSegment(ac, 0, {{0, 0, 0}}), 0.0);
    EXPECT_EQ(GlnOfSegment(ac, 0, {}), 0.0);
}

TEST(GlnTailValuesOf, ExtremesAndScale) {
    GlnTailValues v;
    v.min = -0.3;
    v.max = 0.2;
    EXPECT_EQ(GlnScaleOf(v), 0.3);
    v.max = 0.4;
    EXPECT_EQ(GlnScaleOf(v), 0.4);
    EXPECT_EQ(GlnScaleOf(GlnTailValues{}), 0.0);
}

TEST(GlnCumulativeStep, RestartsAtTheLoopAndAtTail2) {
    const GlnLayout l = GlnLayoutOf(10, 3, 3);  // tail 1: 0, 1; loop 2..6; tail 2: 7, 8
    double running = 0.0;
    running = GlnCumulativeStep(l, 0, running, 0.25);
    running = GlnCumulativeStep(l, 1, running, 0.5);
    EXPECT_EQ(running, 0.75);
    EXPECT_EQ(GlnCumulativeStep(l, 2, running, 0.5), 0.0);
    EXPECT_EQ(GlnCumulativeStep(l, 7, 0.75, -0.125), -0.125);  // whatever came before
    EXPECT_EQ(GlnCumulativeStep(l, 8, -0.125, 0.5), 0.375);
    // Without loop segments tail 2 still starts afresh.
    const GlnLayout adjacent = GlnLayoutOf(4, 2, 3);  // tail 1: 0; tail 2: 1, 2
    EXPECT_EQ(GlnCumulativeStep(adjacent, 1, 0.5, 0.25), 0.25);
}

struct ColourCase {
    const char* name;
    double G, M;
    double r, g, b;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const ColourCase kRelativeCases[] = {
    {"zero", 0, 0.4, 1, 1, 1},
    {"-M/2", -0.2, 0.4, 1, 0, 0},
    {"-M", -0.4, 0.4, 0.25, 0, 0},
    {"M/2", 0.2, 0.4, 0, 0, 1},
    {"M", 0.4, 0.4, 0, 0, 0.25},
    {"-0.1 of 0.4", -0.1, 0.4, 1, 0.5, 0.5},
    {"-0.3 of 0.4", -0.3, 0.4, 0.625, 0, 0},
    {"0.1 of 0.4", 0.1, 0.4, 0.5, 0.5, 1},
    // A zero scale (every value 0) would divide 0 by 0: white, also for a
    // scale of -0.0.
    {"zero scale", 0, 0, 1, 1, 1},
    {"negative-zero scale", 0, -0.0, 1, 1, 1},
    {"negative-zero value", -0.0, 0.0, 1, 1, 1},
    {"not a number", kNaN, 0.4, 1, 1, 1},
};

TEST(GlnRelativeColour, MatchesTable) {
    for (const ColourCase& c : kRelativeCases) {
        SCOPED_TRACE(c.name);
        const ColourRGB col = GlnRelativeColour(c.G, c.M);
        // Slack: the band formulas round in the last place (0.625 comes out
        // as 0.6250000000000001).
        EXPECT_NEAR(col.r, c.r, 1e-15);
        EXPECT_NEAR(col.g, c.g, 1e-15);
        EXPECT_NEAR(col.b, c.b, 1e-15);
    }
}

const ColourCase kAbsoluteCases[] = {
    {"zero", 0, 0, 1, 1, 1},
    {"-1", -1, 0, 1, 0, 0},
    {"1", 1, 0, 0, 0, 1},
    {"-2", -2, 0, 0.25, 0, 0},
    {"2", 2, 0, 0, 0, 0.25},
    {"0.5", 0.5, 0, 0.5, 0.5, 1},
    {"-0.25", -0.25, 0, 1, 0.75, 0.75},
    {"far beyond 1", 1000, 0, 0, 0, 1e-06},
    {"not a number", kNaN, 0, 1, 1, 1},
};

TEST(GlnAbsoluteColour, MatchesTable) {
    for (const ColourCase& c : kAbsoluteCases) {
        SCOPED_TRACE(c.name);
        const ColourRGB col = GlnAbsoluteColour(c.G);
        EXPECT_EQ(col.r, c.r);
        EXPECT_EQ(col.g, c.g);
        EXPECT_EQ(col.b, c.b);
    }
}

struct RoundCase {
    double x, expected;
};

const RoundCase kRoundCases[] = {
    {1.0 / 3.0, 0.333}, {2.0 / 3.0, 0.667}, {0.0625, 0.063},  // 62.5: halves away from zero
    {0.0005, 0.001},                                          // 0.5
    {-0.0625, -0.063},  // truncating -62.5 + 0.5 toward zero would give -0.062
    {1.0, 1.0},         {0.0, 0.0},         {6.25e-06, 0.0},
};

TEST(GlnRoundThousandth, HalvesAwayFromZero) {
    for (const RoundCase& c : kRoundCases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(GlnRoundThousandth(c.x), c.expected);
    }
}

}  // namespace
