// The two roads of a run: one structure with its report on standard output,
// or a trajectory with one table line per analysed frame.
#include "run_modes.h"

#include "chain_checks.h"
#include "output_files.h"
#include "output_names.h"
#include "pipeline.h"
#include "readers.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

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
// -1 after ERROR(21) on standard error, else 0.
int RefuseInputAsOutput(const std::string& file, const RunSettings& s) {
    const std::string name = OutputThatIsInput(file, RunOutputFiles(s));
    if (name.empty()) {
        return 0;
    }
    std::cerr << "ERROR(21): Wrong arguments - the input file " << file
              << " is also the output file " << name << " of this run. The end.\n";
    return -1;
}

void PrintCannotOpen(const std::string& file, MessageSink& msg) {
    msg << "ERROR(0): We couldn't open the file: " << file << ". The end.\n";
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

int RunSingleStructure(const std::string& file, const RunSettings& s, MessageSink& msg) {
    if (RefuseInputAsOutput(file, s) < 0) {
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
        msg << "ERROR(4): Empty file " << file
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
        const int r = ObrobJednaKlatke(allchain, s, dummy, cl, msg);
        if (r < 0) {
            return -1;
        }
        lost = r > 0;
    }
    if (s.smooth > 0 || s.smoothing_number > 0) {
        const int r = CalculateSmoothChainAndSurface(allchain, s, cl, msg);
        if (r < 0) {
            return -1;
        }
    }
    return lost ? -1 : 0;
}

int RunTrajectory(const std::string& file, const RunSettings& s, MessageSink& msg) {
    if (RefuseInputAsOutput(file, s) < 0) {
        return -1;
    }
    std::ifstream in(file);
    if (!in.is_open()) {
        PrintCannotOpen(file, msg);
        return -1;
    }
    // Read forward only, so that a pipe or a FIFO reads as a file does.
    InputText text(in);
    std::string timeS;
    double time = 0.0;
    const int type = T_ChainReadFirst(text, timeS, time, msg);
    if (InputReadFailed(text)) {
        PrintCannotOpen(file, msg);  // a directory, say
        return -1;
    }
    if (type == -1) {
        msg << "ERROR(4): Empty file " << file << " or it has wrong format. The end.\n";
        return -1;
    }
    if (type < 0) {
        return -1;  // not text: the reader has said so
    }
    int nr_of_atoms = 0;
    if (type == 1) {
        nr_of_atoms = DoubleToInt(time);  // the first frame's atom count
        time = 1.0;
    }
    // The table is the run's result: when it cannot be created, no frame is
    // read at all.
    const std::string tableName = TrajectoryTableName(s.protein);
    errno = 0;
    std::ofstream table(tableName);
    if (!table.is_open()) {
        PrintCannotWrite(tableName, errno);
        return -1;
    }
    table << "#Path to the analyzed file: " << file << std::endl;
    table << "#Id_begin_chain id_end_chain id_begin_loop id_end_loop: ";

    std::vector<ChainAtom> allchain;
    std::string cl;
    bool lost = false;  // a picture file of a frame (negative -traj) was lost
    // The residue numbers of the first frame that holds records: every
    // analysed frame must have them.
    std::vector<int> reference_ids;
    bool have_reference = false;
    int which_step = 1;
    bool first = true;
    bool stop = false;
    while (!stop) {
        std::string nextTime;
        bool failed = false;
        const int frame_count = nr_of_atoms;  // xyz: the count of the frame read now
        if (type == 0) {
            nextTime = T_ChainRead0(text, stop, allchain, failed, msg);
        } else if (T_ChainRead1(text, stop, allchain, nr_of_atoms, msg) == -1) {
            failed = true;
        }
        if (first) {
            // An empty first frame has no ids to show: 0 and 0 stand for them.
            const int firstId = allchain.empty() ? 0 : allchain.front().id;
            const int lastId = allchain.empty() ? 0 : allchain.back().id;
            table << firstId << " " << lastId << " " << s.begin << " " << s.end << std::endl;
            WriteTableSettings(table, s);
        }
        if (failed) {
            // The file does not read from this frame on: its line says so,
            // whether or not the step would analyse it, and the run ends.
            if (InputReadFailed(text)) {
                PrintCannotOpen(file, msg);
            }
            WriteTimePrefix(table, type, timeS, time);
            table << "ERROR" << std::endl;
            msg << "ERROR(22): Coś pochrzanionego przy czytaniu trajektorii.\n";
            CloseOutput(table, tableName);
            return -1;
        }
        if (!have_reference && !allchain.empty()) {
            for (const ChainAtom& atom : allchain) {
                reference_ids.push_back(atom.id);
            }
            have_reference = true;
        }
        if (which_step == s.step) {
            WriteTimePrefix(table, type, timeS, time);
            int r = -1;
            if (allchain.empty()) {
                PrintEmptyFrame(type, frame_count, msg);
            } else if (SameResidueNumbers(allchain, reference_ids, msg) &&
                       ChainControl(allchain, s.control_dist, msg) >= 0 &&
                       BridgeResiduesInChain(allchain, s.begin, s.end, msg)) {
                r = ObrobJednaKlatke(allchain, s, table, cl, msg);
            }
            if (r < 0) {
                table << "ERROR" << std::endl;
            } else if (r > 0) {
                lost = true;
            }
            which_step = 0;
        }
        if (!stop) {
            if (type == 0) {
                timeS = nextTime;
            } else {
                time += 1.0;
            }
            ++which_step;
        }
        first = false;
    }
    // A table that could not be written to the end (a full disk) fails the
    // run, as does a lost picture file.
    if (CloseOutput(table, tableName) < 0 || lost) {
        return -1;
    }
    return 0;
}
