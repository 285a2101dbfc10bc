// Tests of the report lines: the stem, made of the input's name, keeps its
// line in every form that prints it.
#include "report_line.h"
#include "stream_capture.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// One kept crossing of tail 1 at residue 3, against the normal.
LoopAnalysis OneCrossing() {
    LoopAnalysis a;
    Intersection x;
    x.B = 3;
    x.dir = -1;
    a.vi1 = {x};
    a.vi1R = a.vi1;
    a.inters1 = 1;
    a.orient = 1;
    a.cl = "L-1N";
    return a;
}

const LoopMeasures kMeasures{111.104, 38.0, 5.5};

// A stem whose file name held a line end, an escape sequence and a DEL.
RunSettings Settings(int output, int traj) {
    RunSettings s;
    s.begin = 7;
    s.end = 16;
    s.protein = "t\nr\x1b[1m\x7f_7_16";
    s.output = output;
    s.traj = traj;
    return s;
}

const std::string kStem = "t\\x0ar\\x1b[1m\\x7f_7_16";

struct ReportCase {
    const char* name;
    int output;
    int traj;
    bool smoothed;
    std::string out;    // standard output
    std::string table;  // the trajectory table
};

const ReportCase kReportCases[] = {
    {"full line", 0, 0, false,
     kStem + " 7 16 XX 1 0 1 X -3 X XX 1 0 1 X -3 X XX L-1N XX 111.104 38\n\n", ""},
    {"N and R lines", 1, 0, false,
     "N " + kStem + " 7 16 XX 1 0 1 X -3 X XX 1 0 1 X -3 X XX L-1N XX 111.104 38\nR " + kStem +
         " 7 16 XX 1 0 1 X -3 X XX 1 0 1 X -3 X XX L-1N XX 111.104 38\n\n",
     ""},
    {"negative -traj: the stem on standard output, the rest in the table", 0, -1, false,
     kStem + " 7 16 XX ", "1 0 1 X -3 X XX 1 0 X -3 X XX L-1N XX 5.5\n"},
    {"smoothed full line", 0, 0, true,
     "SMOOTH_" + kStem + " 7 16 XX 1 0 1 X -3 X XX 1 0 1 X -3 X XX L-1N XX 111.104 38\n\n", ""},
};

// Each line on the stream it belongs to; nothing reaches standard output
// itself.
TEST(ReportLines, StemKeepsItsLine) {
    const LoopAnalysis a = OneCrossing();
    for (const ReportCase& c : kReportCases) {
        SCOPED_TRACE(c.name);
        const RunSettings s = Settings(c.output, c.traj);
        std::ostringstream out;
        std::ostringstream table;
        const std::string written = StandardOutputOf([&] {
            if (c.smoothed) {
                PrintSmoothedReport(s, out, a, kMeasures);
            } else {
                PrintFrameReport(s, out, table, a, kMeasures);
            }
        });
        EXPECT_EQ(written, "");
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(table.str(), c.table);
    }
}

}  // namespace
