// The two roads of a run: one structure, or a trajectory frame by frame.
#pragma once

#include "command_line.h"
#include "messages.h"

#include <ostream>
#include <string>

// RunSingleStructure / RunTrajectory: the two roads of a run. Return the
// process's status: 0, or -1 (exit status 255) on every failure: the input
// file is one of the files that the run may write (RunOutputFiles: the same
// file, also through a link or another path; "ERROR(21): Wrong arguments -
// the input file <file> is also the output file <name> of this run. The
// end.\n" on err before anything is read or written), the input
// file cannot be opened (ERROR(0)) or holds no chain or no known format
// (ERROR(4)), the chain or the analysis fails, or an output file that the
// run writes (the trajectory table, a picture or linking-number file) could
// not be created or written to the end. Such a file is named on standard
// error (the trajectory table on err) and the run goes on with the rest,
// except for a trajectory table that cannot be created: the run then ends
// before any frame is read. The empty
// "niewaznypliczek.txt" of a single structure is not checked. Every message
// and table line that names the input file or an output file writes the
// name's control bytes as \xNN (LineText), so that the name stays on its
// line; the files themselves are created under the names' own bytes.
// err is the run's standard error: main hands std::cerr, as it does to
// ParseCommandLine.
int RunSingleStructure(const std::string& file, const RunSettings& s, std::ostream& err,
                       MessageSink& msg = StandardMessages());
int RunTrajectory(const std::string& file, const RunSettings& s, std::ostream& err,
                  MessageSink& msg = StandardMessages());
