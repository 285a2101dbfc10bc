// The run driver: chain and trajectory input, chain checks, the loop polygon
// and tails, the per-frame pipeline, the smoothed run and the command line.
#pragma once

// Every function of the headers below that prints a message (an ERROR or
// WARNING line, or another line about the input) takes the message sink as
// its last parameter, which defaults to StandardMessages(). Where a function
// also has a form with another parameter list (ChainRead without the refusal
// flag at the end of its source file; ObrobJednaKlatke,
// CalculateSmoothChainAndSurface and WriteToFiles with every setting or name
// a parameter of their own, together in wide_forms.h), that form forwards to
// the other.
// Report lines are no messages: the functions that write them take the
// stream they write to (standard output or the trajectory table, handed down
// by the two roads of run_modes.h), never the message sink.

#include "chain_checks.h"
#include "command_line.h"
#include "output_files.h"
#include "output_names.h"
#include "pipeline.h"
#include "polygon.h"
#include "readers.h"
#include "run_modes.h"
#include "wide_forms.h"
