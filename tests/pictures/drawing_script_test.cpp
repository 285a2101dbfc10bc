// Tests of the Python cairo script of the planar layout: the golden script of
// a hand-made surface, the label rules, the faults it guards against, and
// real scripts run by Debian's python3 with cairo.
#include "pictures.h"
#include "planar_fixtures.h"
#include "scratch_directory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

std::string Script(PlanarCase c, const std::string& stem) {
    std::ostringstream f;
    EXPECT_EQ(PrintBari_ToPySvg(c.layout, c.vt, f, c.N, c.endbr, c.n1, c.n2, c.kept, stem), 0);
    return f.str();
}

// The lines of text, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Golden text checked by hand against the format, among others: the vertex-4
// y of -3e-06 written as 0; d = 1.1 * 2; the loop edges at ramp positions
// k = 6 and 7 with interval 3, (0, 1, 0) and (0, 1, 1/3); T0 and T1 share the
// centroid y 1/3, so their labels keep list order and T2 (the lowest) comes
// last; three labels sit at y = 1 - (i + 0.5) / 3.
TEST(PrintBariToPySvg, GoldenScriptOfASmallSurface) {
    PlanarCase c = SmallSquare();
    std::ostringstream f;
    std::ostringstream msg;
    EXPECT_EQ(PrintBari_ToPySvg(c.layout, c.vt, f, c.N, c.endbr, c.n1, c.n2, c.kept, "small", msg),
              0);
    EXPECT_EQ(msg.str(), "");
    const std::string golden = ReadDataFile("pictures/F_PYsvgBari_small.py");
    ASSERT_FALSE(golden.empty());
    const std::vector<std::string> got = Lines(f.str());
    const std::vector<std::string> want = Lines(golden);
    for (std::size_t i = 0; i < got.size() && i < want.size(); ++i) {
        ASSERT_EQ(got[i], want[i]) << "first difference at line " << i + 1;
    }
    EXPECT_EQ(f.str(), golden);
    // The caller's layout is snapped in place.
    EXPECT_EQ(c.layout[4].y, 0.0);
    EXPECT_EQ(c.layout[4].x, 2.5e-05);
}

struct LabelCase {
    int n;
    const char* firstSlot;
    const char* fs;
    const char* width;
};

// fs: 0.05 until 0.05 * n exceeds 0.6 (12 * 0.05 does, in doubles); arrow
// width by the number of labels; slot i at 1 - (i + 0.5) / n from three on.
const LabelCase kLabelCases[] = {
    {1, "ctx.line_to(1.0625,0.8)", "fs=0.05", "0.0065"},
    {3, "ctx.line_to(1,0.833333)", "fs=0.05", "0.0065"},
    {4, "ctx.line_to(1,0.875)", "fs=0.05", "0.0055"},
    {6, "ctx.line_to(1,0.916667)", "fs=0.05", "0.0055"},
    {7, "ctx.line_to(1,0.928571)", "fs=0.05", "0.0045"},
    {11, "ctx.line_to(1,0.954545)", "fs=0.05", "0.0045"},
    {12, "ctx.line_to(1,0.958333)", "fs=0.045", "0.0045"},
    {13, "ctx.line_to(1,0.961538)", "fs=0.045", "0.0045"},
    {14, "ctx.line_to(1,0.964286)", "fs=0.04", "0.0045"},
};

TEST(PrintBariToPySvg, LabelSlotsTextShiftAndArrowWidth) {
    for (const LabelCase& lc : kLabelCases) {
        SCOPED_TRACE(lc.n);
        PlanarCase c = SmallSquare();
        c.kept.assign(static_cast<std::size_t>(lc.n), Crossing(0, 5, 1));
        const std::string s = Script(c, "labels");
        const std::vector<std::string> lines = Lines(s);
        std::size_t arrow0 = 0;
        while (arrow0 < lines.size() && lines[arrow0] != "#Arrow0") {
            ++arrow0;
        }
        ASSERT_LT(arrow0 + 2, lines.size());
        EXPECT_EQ(lines[arrow0 + 2], lc.firstSlot);
        EXPECT_EQ(Count(s, std::string("\n") + lc.fs + "\n"), static_cast<std::size_t>(lc.n));
        EXPECT_EQ(Count(s, std::string("ctx.set_line_width (") + lc.width + ")\n"),
                  static_cast<std::size_t>(lc.n));
    }
}

TEST(PrintBariToPySvg, TwoLabelsTheLowerTriangleFirst) {
    PlanarCase c = SmallSquare();
    c.kept = {Crossing(2, 30, -1), Crossing(0, 12, 1)};  // T2 lies lower in the picture
    const std::string s = Script(c, "two");
    const std::size_t upper = s.find("ctx.line_to(1,0.8)\n");
    const std::size_t lower = s.find("ctx.line_to(1,0.2)\n");
    ASSERT_NE(upper, std::string::npos);
    ASSERT_NE(lower, std::string::npos);
    EXPECT_LT(upper, lower);
    EXPECT_LT(s.find("ctx.show_text(\"12\")"), s.find("ctx.show_text(\"30\")"));
}

TEST(PrintBariToPySvg, NoCrossingsAndBridgeAtVertexZero) {
    PlanarCase c = SmallSquare();
    c.kept.clear();
    c.endbr = 0;
    const std::string s = Script(c, "plain");
    EXPECT_EQ(s.find("PRZECIETE"), std::string::npos);
    EXPECT_NE(s.find("ctx.set_line_width (0.01)\n\n# KOLA - DO MOSTKA\n"), std::string::npos);
    EXPECT_NE(
        s.find("\n# MOSTEK\nctx.move_to(0.5+1/DX,0.5+0/DY)\nctx.line_to(0.5+1/DX,0.5+0/DY)\n"),
        std::string::npos);
    const std::string end = "\n# LABELE - STRZALKI DO TROJKATOW PRZECIETYCH\nctx.show_page()\n";
    ASSERT_GE(s.size(), end.size());
    EXPECT_EQ(s.substr(s.size() - end.size()), end);
}

TEST(PrintBariToPySvg, RampIntervalZeroIsTakenAsOne) {
    // N + n1 + n2 = 3: the edges at k = 1 and 2 get (1, 1, 0) and (0, 1, 0).
    const std::string s = Script(LoneTriangle(), "short");
    EXPECT_NE(s.find("ctx.set_source_rgb (1, 1, 0)\nctx.stroke ()\n"), std::string::npos);
    EXPECT_NE(s.find("ctx.set_source_rgb (0, 1, 0)\nctx.stroke ()\n"), std::string::npos);
    const std::string end = "ctx.show_page()\n";
    ASSERT_GE(s.size(), end.size());
    EXPECT_EQ(s.substr(s.size() - end.size()), end);
}

TEST(PrintBariToPySvg, QuoteBackslashAndControlCharactersInTheStem) {
    const std::string s = Script(LoneTriangle(), std::string("a'b\\c\nd"));
    EXPECT_NE(s.find("cairo.SVGSurface('barycentric_a\\'b\\\\c\\x0ad.svg', WIDTH, HEIGHT)\n"),
              std::string::npos);
}

struct ShortLayoutCase {
    const char* name;
    std::vector<PointR2> layout;
    int N;
    int endbr;
    std::vector<Intersection> kept;
};

// Every case would read a layout point, or a triangle, that does not exist.
const ShortLayoutCase kShortLayoutCases[] = {
    {"empty layout (failed layout)", {}, 4, 2, {}},
    {"layout without the interior vertex", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 4, 2, {}},
    {"boundary longer than the layout", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}}, 6, 2, {}},
    {"bridge end beyond the layout", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}}, 4, 5, {}},
    {"crossing in no triangle",
     {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}},
     4,
     2,
     {Crossing(4, 1, 1)}},
};

TEST(PrintBariToPySvg, LayoutNotCoveringTheSurfaceWritesNothing) {
    for (const ShortLayoutCase& k : kShortLayoutCases) {
        SCOPED_TRACE(k.name);
        PlanarCase c = SmallSquare();
        std::vector<PointR2> layout = k.layout;
        std::ostringstream f;
        std::ostringstream msg;
        EXPECT_EQ(PrintBari_ToPySvg(layout, c.vt, f, k.N, k.endbr, 5, 4, k.kept, "x", msg), -1);
        EXPECT_EQ(msg.str(), "ERROR(23)\n");
        EXPECT_EQ(f.str(), "");
        EXPECT_EQ(layout.size(), k.layout.size());
    }
}

// Runs the drawing script of a real surface with Debian's python3 and cairo
// and checks the SVG picture it draws: 320 by 256 (cairo writes pt).
TEST(PrintBariToPySvg, RealScriptsDrawTheirPictureWithCairo) {
    const PlanarCase real = RealSurface("2ptc_I.txt", 30, 51);
    ASSERT_EQ(real.kept.size(), 1u);  // one crossing, -21: the arrow is drawn
    const std::string stems[] = {"2ptc_I_30_51", "it's\\here"};
    for (const std::string& stem : stems) {
        SCOPED_TRACE(stem);
        const ScratchDirectory scratch("drawing_script");
        const std::string& dir = scratch.path();
        ASSERT_FALSE(dir.empty());
        {
            std::ofstream f(dir + "/script.py");
            PlanarCase c = real;
            ASSERT_EQ(PrintBari_ToPySvg(c.layout, c.vt, f, c.N, c.endbr, c.n1, c.n2, c.kept, stem),
                      0);
        }
        const std::string run = "cd " + dir + " && /usr/bin/python3 script.py";
        EXPECT_EQ(std::system(run.c_str()), 0);
        std::ifstream svg(dir + "/barycentric_" + stem + ".svg");
        ASSERT_TRUE(svg.good()) << "no barycentric_" << stem << ".svg";
        std::ostringstream text;
        text << svg.rdbuf();
        EXPECT_TRUE(std::regex_search(text.str(), std::regex("width=\"320(pt|px)?\"")));
        EXPECT_TRUE(std::regex_search(text.str(), std::regex("height=\"256(pt|px)?\"")));
    }
}

}  // namespace
