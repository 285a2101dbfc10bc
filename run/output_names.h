// The output files of one analysed structure, in one table, and the names of
// every file that a run writes in the working directory.
#pragma once

#include "command_line.h"

#include <string>
#include <vector>

// What a row's writer reads: the analysed structure, the files' streams for
// messages and the values that several writers share (output_files.cpp).
struct FileWriting;

// One output file of an analysed structure. The rows of OutputFileTable stand
// in the order in which the files are written; a file is added by adding its
// row there, with its writer.
struct OutputFileRow {
    // The file's name among the name parameters of the fixed form of
    // WriteToFiles ("fnameBariPySvg"), by which that form hands it over.
    const char* key;
    // The lowest level of -f that writes the file; 1: every level, those
    // below 1 included.
    int level;
    // The name is prefix + stem + infix + suffix + extension, the suffix ""
    // or "_smooth".
    const char* prefix;
    const char* infix;
    const char* extension;
    // Writes the file named names[0] (a writer that fills two files opened
    // together also names[1], the file of the next row, which then has no
    // writer of its own). Returns the number of files lost: not made, or not
    // created or written to the end, each named on standard error.
    int (*write)(FileWriting& w, const std::string* names);
};

// OutputFileTable: the files of an analysed structure, one row each, in the
// order in which they are written (the picture files of level 1 first, the
// PDB file last); the table and its writers are in output_files.cpp.
const std::vector<OutputFileRow>& OutputFileTable();

// WrittenAtLevel: whether level files (option -f) writes the file of row: a
// level of 1 or below writes the rows of level 1.
bool WrittenAtLevel(const OutputFileRow& row, int files);

// OutputFileIndex: the index in OutputFileTable of the row whose key is key;
// -1 when no row has it.
int OutputFileIndex(const std::string& key);

// The output file names of one analysed structure: files[i] is the name of
// the file of row i of OutputFileTable.
struct OutputNames {
    std::vector<std::string> files;
};

// MakeOutputNames: the names of the rows for the stem protein, with suffix
// just before each extension ("" for the analysis of a structure or frame,
// "_smooth" for the smoothed run: "surface_<stem>_GLN1_smooth.nb").
OutputNames MakeOutputNames(const std::string& protein, const std::string& suffix);

// OutputFilesOfLevel: the names of names that WriteToFiles writes at level
// files, in the order it writes them (the rows that WrittenAtLevel gives).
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
