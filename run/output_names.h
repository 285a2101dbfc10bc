// The names of every file that a run writes in the working directory.
#pragma once

#include "command_line.h"

#include <string>
#include <vector>

// The twelve output file names of one analysed structure, as WriteToFiles
// names its parameters.
struct OutputNames {
    std::string fnameBariPySvg;   // "F_PYsvgBari_" stem ".py"
    std::string fnameJSMOL;       // "surface_" stem ".jms"
    std::string fnameMathSurf;    // "surface_" stem ".m"
    std::string fnameMathBari;    // "barycentric_" stem ".m"
    std::string fnameTCL;         // "surface_" stem ".tcl"
    std::string fnamePDB;         // stem ".pdb"
    std::string fnameGLN1_Math;   // "surface_" stem "_GLN1.nb"
    std::string fnameGLNt_Math;   // "surface_" stem "_GLNt.nb"
    std::string fnameGLN1_list;   // "surface_" stem "_GLN1.txt"
    std::string fnameGLNt_list;   // "surface_" stem "_GLNt.txt"
    std::string fnameGLNmatrix1;  // "matrixGLN_" stem "_t1.py"
    std::string fnameGLNmatrix2;  // "matrixGLN_" stem "_t2.py"
};

// MakeOutputNames: the names above for the stem protein, with suffix just
// before each extension ("" for the analysis of a structure or frame,
// "_smooth" for the smoothed run: "surface_<stem>_GLN1_smooth.nb").
OutputNames MakeOutputNames(const std::string& protein, const std::string& suffix);

// OutputFilesOfLevel: the names of names that WriteToFiles writes at level
// files, in the order it writes them: the drawing script and the JSmol script
// at every level (1 and below), from level 2 on also the Mathematica 3-D
// scene, at level 3 and above the six linking-number files, and then the
// Mathematica planar scene, the VMD script and the PDB file.
std::vector<std::string> OutputFilesOfLevel(const OutputNames& names, int files);

// TrajectoryTableName: the table of a trajectory run, "traj_<stem>.txt" for
// the stem protein.
std::string TrajectoryTableName(const std::string& protein);

// SingleStructureTableName: "niewaznypliczek.txt", the report stream of a
// single structure, which reports on standard output and leaves it empty.
std::string SingleStructureTableName();

// RunOutputFiles: every file in the working directory that a run of s may
// write: "niewaznypliczek.txt" for a single structure (traj 0), else the
// trajectory table "traj_<stem>.txt"; the files of level s.files when it is
// above 0 (every frame of a negative -traj writes the same ones); for a
// single structure with smooth or smoothing_number above 0 the smoothed
// run's "_smooth" files of level s.files (those of level 1 at 1 and below).
std::vector<std::string> RunOutputFiles(const RunSettings& s);
