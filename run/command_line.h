// The command line: every setting of a run, the name stem and the chain
// letter.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <ostream>
#include <string>

// Every setting of the command line, with its default. Built once per run;
// the per-frame analysis and the smoothed run read their settings from it.
struct RunSettings {
    int files = 0;            // -f
    int print_acids = 0;      // -pa
    int option = 1;           // -l
    unsigned int m = 1;       // -d
    double min_lenght = 0.0;  // -cl, first value
    double max_lenght = 5.0;  // -cl, second value
    bool check_lenghts_edges = false;
    int output = 0;                                                // -o
    int control_dist = 1;                                          // -cd
    int traj = 0;                                                  // -traj
    int sframe = 0;                                                // -sframe
    int step = 1;                                                  // -step
    int trajout = 0;                                               // -trajout
    int smooth = 0;                                                // -sm
    int smoothing_number = 0;                                      // -sm_nr
    int uMIN_AMINO_DIST = MIN_AMINO_DIST;                          // -redAC
    int uMIN_AMINO_DIST_FROM_BRIDGE = MIN_AMINO_DIST_FROM_BRIDGE;  // -redBr
    int uMIN_AMINO_DIST_FROM_TAIL = MIN_AMINO_DIST_FROM_TAIL;      // -redEnd
    int adv = 0;                                                   // -adv, read and unused
    int begin = 0;        // first bridge residue (after ordering)
    int end = 0;          // second bridge residue
    std::string protein;  // output name stem
    char ch = ' ';        // chain letter
};

// ParseCommandLine: turns argv into settings, the stem and the chain letter.
// Returns 1 when the run goes on; 0 when it must end with exit status 0 after
// the usage text (on out); -1 when it must end with exit status 255 after an
// ERROR(9) message (on err).
// The two bridge residue arguments must read completely as ints; white space
// around the number is allowed and left out of the stem ("+51" and "051"
// stay as typed there), anything else ("51.9", "5l", "1e2", "") is an
// ERROR(9).
// A word in the place of an option name that is none is skipped alone (the
// next word is then read as a name) after "WARNING(24): '<word>' is not an
// option; skipped.\n" on err, a last word as well; a last word that is an
// option name, left without its value, gets "WARNING(25): option '<name>'
// has no value; ignored.\n", and -cl with its first value as the last word
// "WARNING(25): option '-cl' has no second value; the maximum <max> is
// kept.\n". A value that reads as the option's number only in part (a word
// after the number: "0.5" or "1e0" for an integer option), or that is none
// of the values the option knows (a minus sign before a -d value that is not
// 0 included), gets "WARNING(26): option '<name>' value '<word>' is not
// <known values>; used as <value>.\n", the value being the known one with
// the same effect ("-f 7" is used as 3, "-d -1" as 1); the setting itself is
// what the scan gives without the warning. The run goes on after each of
// these.
int ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                     RunSettings& s);

// MakeStem: the name stem and chain letter from the three typed arguments.
// Any '/' or '\' of the two residue arguments becomes '_', so every output
// file stays in the working directory.
std::string MakeStem(const std::string& file, const std::string& arg2, const std::string& arg3,
                     char& ch);
