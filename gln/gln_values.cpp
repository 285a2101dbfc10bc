// The definitions every linking-number writer shares: the segment classes,
// the loop polyline, the per-segment and cumulative values, their extremes,
// the two colour scales and the rounding of the lists.
#include "GLN.h"

#include <cmath>

namespace {

// Assumes lo <= hi, which GlnLayoutOf keeps, since tail1_segments never exceeds segments.
std::size_t Clamp(long v, std::size_t lo, std::size_t hi) {
    if (v < static_cast<long>(lo)) {
        return lo;
    }
    if (v > static_cast<long>(hi)) {
        return hi;
    }
    return static_cast<std::size_t>(v);
}

}  // namespace

// Segment i joins ac[i] and ac[i+1], so S residues give S-1 segments. For example, S=10, n1=3 and
// n2=4 give segments 9, tail 1 as segments 0..1, the loop as 2..5 and tail 2 as 6..8. Clamping
// tail2_begin to at least tail1_segments keeps the three ranges ordered even when n1 and n2
// overlap.
GlnLayout GlnLayoutOf(std::size_t S, int n1, int n2) {
    GlnLayout layout;
    layout.segments = S >= 2 ? S - 1 : 0;
    layout.tail1_segments = Clamp(static_cast<long>(n1) - 1, 0, layout.segments);
    layout.tail2_begin = Clamp(static_cast<long>(S) - n2, layout.tail1_segments, layout.segments);
    return layout;
}

GlnSegmentKind GlnKindOf(const GlnLayout& layout, std::size_t i) {
    if (i < layout.tail1_segments) {
        return GLN_TAIL1_SEGMENT;
    }
    if (i < layout.tail2_begin) {
        return GLN_LOOP_SEGMENT;
    }
    return GLN_TAIL2_SEGMENT;
}

std::vector<PointR3> GlnLoopPolyline(const std::vector<ChainAtom>& ac, const GlnLayout& layout) {
    // From the residue after the first bridge residue (ac[n1]) up to and
    // including the second bridge residue (ac[S-n2]).
    std::vector<PointR3> loop;
    if (ac.empty()) {
        return loop;
    }
    // With the example layout, k runs from 3 to 6. When the loop has no segment, the bounds leave
    // zero or one point, and GlnOfSegment then adds nothing.
    for (std::size_t k = layout.tail1_segments + 1; k <= layout.tail2_begin; ++k) {
        loop.push_back(ac[k].A);
    }
    return loop;
}

double GlnOfSegment(const std::vector<ChainAtom>& ac, std::size_t i,
                    const std::vector<PointR3>& loop) {
    double gln = 0.0;
    // The loop is treated as an open polyline: only consecutive pairs are summed, and there is no
    // closing edge from the last point back to the first.
    for (std::size_t k = 1; k < loop.size(); ++k) {
        gln += linking_oneSegment(ac[i].A, ac[i + 1].A, loop[k - 1], loop[k]);
    }
    return gln;
}

namespace {

// Both tails feed one min and one max, so the scale of the colours covers both tails. Because of
// the else, a value that lowers min is not compared with max.
void UpdateExtremes(double g, GlnTailValues& values) {
    if (g < values.min) {
        values.min = g;
    } else if (g > values.max) {
        values.max = g;
    }
}

}  // namespace

GlnTailValues GlnTailValuesOf(const std::vector<ChainAtom>& ac, const GlnLayout& layout,
                              const std::vector<PointR3>& loop) {
    GlnTailValues values;
    for (std::size_t i = 0; i < layout.tail1_segments; ++i) {
        values.t1_gln.push_back(GlnOfSegment(ac, i, loop));
        UpdateExtremes(values.t1_gln.back(), values);
    }
    for (std::size_t i = layout.tail2_begin; i < layout.segments; ++i) {
        values.t2_gln.push_back(GlnOfSegment(ac, i, loop));
        UpdateExtremes(values.t2_gln.back(), values);
    }
    return values;
}

double GlnScaleOf(const GlnTailValues& values) {
    // Gives the larger of |min| and max; for example, min -0.3 and max 0.2 give 0.3.
    return -values.min > values.max ? -values.min : values.max;
}

double GlnTailValueAt(const GlnTailValues& values, const GlnLayout& layout, std::size_t i) {
    switch (GlnKindOf(layout, i)) {
    case GLN_TAIL1_SEGMENT:
        return values.t1_gln[i];
    case GLN_TAIL2_SEGMENT:
        // Tail 2 values are stored from index 0, so the segment index is shifted by tail2_begin.
        return values.t2_gln[i - layout.tail2_begin];
    case GLN_LOOP_SEGMENT:
        break;
    }
    return 0.0;
}

double GlnCumulativeStep(const GlnLayout& layout, std::size_t i, double running, double g1) {
    switch (GlnKindOf(layout, i)) {
    case GLN_TAIL1_SEGMENT:
        return running + g1;
    case GLN_LOOP_SEGMENT:
        // A loop segment resets the sum, so tail 2 starts again from 0 even when no loop segment
        // separates the tails.
        return 0.0;
    case GLN_TAIL2_SEGMENT:
        // Tail 2 accumulates from the second bridge residue on.
        return i == layout.tail2_begin ? g1 : running + g1;
    }
    return 0.0;
}

ColourRGB GlnRelativeColour(double G, double M) {
    // A zero scale would divide 0 by 0; every value is then 0, and 0 is white
    // on every scale. The test is on the value: M may be -0.0.
    if (M == 0.0) {
        return {1.0, 1.0, 1.0};
    }
    // Negative values fade from white towards red down to -M/2, then darken. For example, M=0.4
    // and G=-0.1 give (1, 0.5, 0.5), and G=-0.4 gives red 1 - 0.75 = 0.25. Positive values mirror
    // this in blue.
    if (-M / 2 <= G && G <= 0) {
        const double c = 1 + (2 * G) / M;
        return {1.0, c, c};
    }
    if (G < -M / 2) {
        return {1 + ((G + M / 2) * 1.5) / M, 0.0, 0.0};
    }
    if (0 < G && G <= M / 2) {
        const double c = 1 - (2 * G) / M;
        return {c, c, 1.0};
    }
    if (G > M / 2) {
        return {0.0, 0.0, 1 - ((G - M / 2) * 1.5) / M};
    }
    return {1.0, 1.0, 1.0};  // G is not a number
}

// A fixed scale, continuous at ±1: linear to white inside [-1, 1], and 1/G² beyond. For example,
// G=-2 gives (0.25, 0, 0).
ColourRGB GlnAbsoluteColour(double G) {
    if (G < -1) {
        return {1 / (G * G), 0.0, 0.0};
    }
    if (-1 <= G && G <= 0) {
        return {1.0, 1 + G, 1 + G};
    }
    if (0 < G && G <= 1) {
        return {1 - G, 1 - G, 1.0};
    }
    if (G > 1) {
        return {0.0, 0.0, 1 / (G * G)};
    }
    return {1.0, 1.0, 1.0};  // G is not a number
}

double GlnRoundThousandth(double x) {
    // std::round rounds halves away from zero; for example, 0.4567 becomes 0.457.
    return std::round(1000 * x) / 1000;
}

ColourRGB GlnPerSegmentColourAt(const GlnTailValues& values, const GlnLayout& layout, double M,
                                std::size_t i) {
    if (GlnKindOf(layout, i) == GLN_LOOP_SEGMENT) {
        return GLN_LOOP_GREY;
    }
    return GlnRelativeColour(GlnTailValueAt(values, layout, i), M);
}

GlnValues GlnValuesOf(const std::vector<ChainAtom>& ac, int n1, int n2) {
    GlnValues g;
    // The order matters: the loop needs the layout, and the tail values need both.
    g.layout = GlnLayoutOf(ac.size(), n1, n2);
    g.loop = GlnLoopPolyline(ac, g.layout);
    g.tails = GlnTailValuesOf(ac, g.layout, g.loop);
    return g;
}

// running carries the sum between calls, so the caller must start it at 0 and visit the segments
// in increasing order, as the list and notebook writers do. A loop segment passes 0.0 because the
// step resets the sum anyway.
ColourRGB GlnCumulativeColourAt(const GlnValues& g, std::size_t i, double& running) {
    if (GlnKindOf(g.layout, i) == GLN_LOOP_SEGMENT) {
        running = GlnCumulativeStep(g.layout, i, running, 0.0);
        return GLN_LOOP_GREY;
    }
    running = GlnCumulativeStep(g.layout, i, running, GlnTailValueAt(g.tails, g.layout, i));
    return GlnAbsoluteColour(running);
}
