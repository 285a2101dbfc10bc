// Where the library's messages go: the ERROR, WARNING and other lines that the
// analysis prints while it runs, as opposed to the report and the files.
#pragma once

#include <iostream>
#include <ostream>

// A message sink is the stream a function prints its messages on. The run
// passes StandardMessages() (standard output, where the tool's messages have
// always gone); a test passes a string stream and reads what was printed.
//
// A function that prints takes the sink as its last parameter. Where the
// function is called by its fixed name and argument list, the parameter
// defaults to StandardMessages(), so such a call prints where it always has.
// Deeper helpers take the sink from their caller.
using MessageSink = std::ostream;

// The sink of a run of the tool: standard output.
inline MessageSink& StandardMessages() {
    return std::cout;
}
