// The two roads of a run: one structure with its report on standard output,
// or a trajectory with one table line per analysed frame.
#include "run_modes.h"

#include "chain_checks.h"
#include "line_text.h"
#include "output_files.h"
#include "output_names.h"
#include "pipeline.h"
#include "readers.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The name of the first of outputs that is the input file itself (the same
// file of the file system, also through a link or another path to it), or
// "" when none is. A name that does not exist yet cannot be the input.
std::string OutputThatIsInput(const std::string& file, const std::vector<std::string>& outputs) {
    namespace fs = std::filesystem;
    for (const std::string& name : outputs) {
        std::error_code ec;
        if (fs::equivalent(fs::path(file), fs::path(name), ec)) {
            return name;
        }
    }
    return "";
}

// Creating or truncating an output file that is the input would destroy the
// input: such a run is refused before it reads or writes anything. Returns
// -1 after ERROR(21) on err (the run's standard error), else 0.
int RefuseInputAsOutput(const std::string& file, const RunSettings& s, std::ostream& err) {
    const std::string name = OutputThatIsInput(file, RunOutputFiles(s));
    if (name.empty()) {
        return 0;
    }
    err << "ERROR(21): Wrong arguments - the input file " << LineText(file)
        << " is also the output file " << LineText(name) << " of this run. The end.\n";
    return -1;
}

void PrintCannotOpen(const std::string& file, MessageSink& msg) {
    msg << "ERROR(0): We couldn't open the file: " << LineText(file) << ". The end.\n";
}

// The header lines of the trajectory table that follow the chain ids; they
// describe the settings of the run.
void WriteTableSettings(std::ostream& f, const RunSettings& s) {
    f << "#More detailed algorithm: " << (s.traj == 1 ? "False" : "True") << std::endl;
    f << "#More detailed output: " << (s.trajout != 0 ? "True" : "False") << std::endl;
    f << "#Checked distances in the chain: " << (s.control_dist != 0 ? "True" : "False")
      << std::endl;
    f << "#Minimal distance between crossings (not to be reduced): " << s.uMIN_AMINO_DIST
      << std::endl;
    f << "#Minimal distance between crossing and tail end (not to be reduced): "
      << s.uMIN_AMINO_DIST_FROM_TAIL << std::endl;
    f << "#Minimal distance between crossing and loop (not to be reduced): "
      << s.uMIN_AMINO_DIST_FROM_BRIDGE << std::endl;
}

// The start of a frame's table line: the time word and a tab (t format), or
// the frame number, a tab and a blank (xyz format).
void WriteTimePrefix(std::ostream& table, int type, const std::string& timeS, double time) {
    if (type == 0) {
        table << timeS << "\t";
    } else {
        table << time << "\t ";
    }
}

// The message of an analysed frame without records: a t-format "t" line
// followed by the next one (or by the end of the file, or by lines that are
// no records), or an xyz frame whose atom count is 0 or less.
void PrintEmptyFrame(int type, int count, MessageSink& msg) {
    msg << "ERROR(19): Problem with data - this frame has no records";
    if (type == 0) {
        msg << " (nothing readable between its \"t\" line and the next \"t\" or the end of the "
               "file)";
    } else {
        msg << " (its atom count is " << count << ")";
    }
    msg << ". The end.\n";
}

}  // namespace

int RunSingleStructure(const std::string& file, const RunSettings& s, std::ostream& err,
                       MessageSink& msg) {
    if (RefuseInputAsOutput(file, s, err) < 0) {
        return -1;
    }
    bool unable = false;
    bool refused = false;
    const std::vector<ChainAtom> allchain = ChainRead(file, unable, refused, msg);
    if (unable) {
        PrintCannotOpen(file, msg);
        return -1;
    }
    if (refused) {
        return -1;  // a record that does not read: the reader has named its line
    }
    if (allchain.empty()) {
        msg << "ERROR(4): Empty file " << LineText(file)
            << " or two identical atoms in the chain. The end.\n";
        return -1;
    }
    if (ChainControl(allchain, s.control_dist, msg) < 0 ||
        !BridgeResiduesInChain(allchain, s.begin, s.end, msg)) {
        return -1;
    }
    std::string cl;
    // A picture file that cannot be written (named on standard error) lets
    // the run go on and makes its status -1 at the end.
    bool lost = false;
    {
        // The pipeline needs a report stream; a single structure reports on
        // standard output, so this file stays empty, and nothing is said when
        // it cannot be created.
        std::ofstream dummy(SingleStructureTableName());
        const int r = ObrobJednaKlatke(allchain, s, std::cout, dummy, cl, msg);
        if (r < 0) {
            return -1;
        }
        lost = r > 0;
    }
    if (s.smooth > 0 || s.smoothing_number > 0) {
        const int r = CalculateSmoothChainAndSurface(allchain, s, std::cout, cl, msg);
        if (r < 0) {
            return -1;
        }
    }
    return lost ? -1 : 0;
}

namespace {

// What the trajectory run carries from one frame to the next.
struct TrajectoryRun {
    std::ifstream in;                 // the input file, opened by OpenTrajectory
    InputText text{in};               // the input, read forward only
    int type = 0;                     // 0 t format, 1 xyz format
    std::string timeS;                // t format: the time word of the frame read now
    double time = 0.0;                // xyz format: the number of the frame read now
    int nr_of_atoms = 0;              // xyz format: the atom count of the frame read next
    std::vector<ChainAtom> allchain;  // the frame read now
    std::string cl;                   // the classification of the last analysed frame
    // The residue numbers of the first frame that holds records: every
    // analysed frame must have them.
    std::vector<int> reference_ids;
    bool have_reference = false;
    int which_step = 1;  // frames read since the last analysed one, this one included
    bool first = true;   // the frame read now is the file's first
    bool stop = false;   // the frame read now is the file's last
    bool lost = false;   // a picture file of a frame (negative -traj) was lost
};

// What reading one frame gave.
struct FrameRead {
    std::string nextTime;  // t format: the time word of the next frame
    bool failed = false;   // the file does not read from this frame on
    int count = 0;         // xyz format: the atom count of this frame
};

// Opens the trajectory (read forward only, so that a pipe or a FIFO reads as
// a file does) and recognises its format from the first words. The first
// atom count of an xyz file becomes the count of the frame read next, and its
// frames are numbered from 1. Returns 0, or -1 after ERROR(0), ERROR(4) or
// the reader's own message.
int OpenTrajectory(const std::string& file, TrajectoryRun& r, MessageSink& msg) {
    r.in.open(file);
    if (!r.in.is_open()) {
        PrintCannotOpen(file, msg);
        return -1;
    }
    r.type = T_ChainReadFirst(r.text, r.timeS, r.time, msg);
    if (InputReadFailed(r.text)) {
        PrintCannotOpen(file, msg);  // a directory, say
        return -1;
    }
    if (r.type == -1) {
        msg << "ERROR(4): Empty file " << LineText(file) << " or it has wrong format. The end.\n";
        return -1;
    }
    if (r.type < 0) {
        return -1;  // not text: the reader has said so
    }
    if (r.type == 1) {
        r.nr_of_atoms = DoubleToInt(r.time);  // the first frame's atom count
        r.time = 1.0;
    }
    return 0;
}

// Creates the table tableName and writes its first header lines, the second
// one up to the residue numbers that the first frame gives. Returns 0, or -1
// after naming the table on err when it cannot be created.
int OpenTable(const std::string& file, const std::string& tableName, std::ofstream& table,
              std::ostream& err) {
    errno = 0;
    table.open(tableName);
    if (!table.is_open()) {
        PrintCannotWrite(tableName, errno, err);
        return -1;
    }
    // Control bytes of the path are escaped, so that every header line
    // starts with '#' and no header line passes for a frame line.
    table << "#Path to the analyzed file: " << LineText(file) << std::endl;
    table << "#Id_begin_chain id_end_chain id_begin_loop id_end_loop: ";
    return 0;
}

// The rest of the header, once the first frame is read: its first and last
// residue numbers (0 and 0 for an empty frame), the bridge residues and the
// settings.
void FinishTableHeader(std::ostream& table, const std::vector<ChainAtom>& allchain,
                       const RunSettings& s) {
    const int firstId = allchain.empty() ? 0 : allchain.front().id;
    const int lastId = allchain.empty() ? 0 : allchain.back().id;
    table << firstId << " " << lastId << " " << s.begin << " " << s.end << std::endl;
    WriteTableSettings(table, s);
}

// Reads the next frame into r.allchain; sets r.stop at the file's last.
FrameRead ReadFrame(TrajectoryRun& r, MessageSink& msg) {
    FrameRead f;
    f.count = r.nr_of_atoms;
    if (r.type == 0) {
        f.nextTime = T_ChainRead0(r.text, r.stop, r.allchain, f.failed, msg);
    } else if (T_ChainRead1(r.text, r.stop, r.allchain, r.nr_of_atoms, msg) == -1) {
        f.failed = true;
    }
    return f;
}

// The file does not read from the frame read now on: its line says so,
// whether or not the step would analyse it, and the run ends. Returns -1.
int EndAtUnreadableFrame(const std::string& file, const TrajectoryRun& r, std::ofstream& table,
                         const std::string& tableName, std::ostream& err, MessageSink& msg) {
    if (InputReadFailed(r.text)) {
        PrintCannotOpen(file, msg);
    }
    WriteTimePrefix(table, r.type, r.timeS, r.time);
    table << "ERROR" << std::endl;
    msg << "ERROR(22): Coś pochrzanionego przy czytaniu trajektorii.\n";
    CloseOutput(table, tableName, err);
    return -1;
}

// The first frame read that holds records gives the residue numbers that
// every analysed frame must have.
void KeepReferenceIds(TrajectoryRun& r) {
    if (r.have_reference || r.allchain.empty()) {
        return;
    }
    for (const ChainAtom& atom : r.allchain) {
        r.reference_ids.push_back(atom.id);
    }
    r.have_reference = true;
}

// The table line of the frame read now (count atoms announced, xyz format):
// its time, then what the analysis writes, or ERROR when the frame has no
// records, fails a check or cannot be analysed.
void AnalyseFrame(TrajectoryRun& r, int count, const RunSettings& s, std::ostream& table,
                  MessageSink& msg) {
    WriteTimePrefix(table, r.type, r.timeS, r.time);
    int result = -1;
    if (r.allchain.empty()) {
        PrintEmptyFrame(r.type, count, msg);
    } else if (SameResidueNumbers(r.allchain, r.reference_ids, msg) &&
               ChainControl(r.allchain, s.control_dist, msg) >= 0 &&
               BridgeResiduesInChain(r.allchain, s.begin, s.end, msg)) {
        result = ObrobJednaKlatke(r.allchain, s, std::cout, table, r.cl, msg);
    }
    if (result < 0) {
        table << "ERROR" << std::endl;
    } else if (result > 0) {
        r.lost = true;
    }
}

// Moves on past the frame read now: the next frame's time (t format: the
// word read with this frame; xyz format: the next number) and step count.
void NextFrame(TrajectoryRun& r, const std::string& nextTime) {
    if (!r.stop) {
        if (r.type == 0) {
            r.timeS = nextTime;
        } else {
            r.time += 1.0;
        }
        ++r.which_step;
    }
    r.first = false;
}

}  // namespace

int RunTrajectory(const std::string& file, const RunSettings& s, std::ostream& err,
                  MessageSink& msg) {
    if (RefuseInputAsOutput(file, s, err) < 0) {
        return -1;
    }
    TrajectoryRun r;
    if (OpenTrajectory(file, r, msg) < 0) {
        return -1;
    }
    // The table is the run's result: when it cannot be created, no frame is
    // read at all.
    const std::string tableName = TrajectoryTableName(s.protein);
    std::ofstream table;
    if (OpenTable(file, tableName, table, err) < 0) {
        return -1;
    }
    while (!r.stop) {
        const FrameRead f = ReadFrame(r, msg);
        if (r.first) {
            FinishTableHeader(table, r.allchain, s);
        }
        if (f.failed) {
            return EndAtUnreadableFrame(file, r, table, tableName, err, msg);
        }
        KeepReferenceIds(r);
        if (r.which_step == s.step) {
            AnalyseFrame(r, f.count, s, table, msg);
            r.which_step = 0;
        }
        NextFrame(r, f.nextTime);
    }
    // A table that could not be written to the end (a full disk) fails the
    // run, as does a lost picture file.
    if (CloseOutput(table, tableName, err) < 0 || r.lost) {
        return -1;
    }
    return 0;
}
