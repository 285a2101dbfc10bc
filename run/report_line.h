// The report of an analysed loop: its lines on standard output or in the
// trajectory table, in the forms of option -o.
#pragma once

#include "command_line.h"
#include "loop_analysis.h"

#include <ostream>

// Measures printed at the end of a report line: area and perimeter on
// standard output, radius of gyration in the trajectory table.
struct LoopMeasures {
    double area;       // MeshArea of the surface
    double perimeter;  // Length of the densified loop polygon
    double Rg;         // radius of gyration of the chain
};

// PrintFrameReport: the report of a structure or trajectory frame in the form
// s.output. out takes what goes to standard output, table is the trajectory
// table: for a single structure (traj 0) the whole report goes to out and
// table is not written; otherwise the table gets the frame's line after its
// time, in its table variant (the full line without the second orientation
// flag and with the radius of gyration in place of area and perimeter, the
// short line without the tab and the empty line), and out only "N ", the
// stem with the bridge residues and the "R " line apart from its token lists
// (forms 0 and 1, which only a negative traj keeps). An empty line follows a
// single structure's report unless the form is the short one (2 or 4). The
// stem's control bytes are written \xNN (LineText).
void PrintFrameReport(const RunSettings& s, std::ostream& out, std::ostream& table,
                      const LoopAnalysis& a, const LoopMeasures& n);

// PrintSmoothedReport: the report of the smoothed run's matching attempt on
// out (the run hands standard output), its full lines marked "SMOOTH_" (forms
// 0, 1 and 3; the others print no line), and an empty line after it when
// traj is 0; the stem is escaped as in PrintFrameReport.
void PrintSmoothedReport(const RunSettings& s, std::ostream& out, const LoopAnalysis& a,
                         const LoopMeasures& n);
