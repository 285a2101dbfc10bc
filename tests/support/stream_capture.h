// Test helper: what a statement writes on std::cout or std::cerr, caught by
// swapping the stream's buffer for a string's while the statement runs.
#pragma once

#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

// Runs statement() with stream writing into a string and returns the string;
// the stream gets its own buffer back however the statement ends.
template <class Statement> std::string WrittenTo(std::ostream& stream, Statement&& statement) {
    struct Restore {
        std::ostream& stream;
        std::streambuf* saved;
        ~Restore() {
            stream.rdbuf(saved);
        }
    };
    std::ostringstream text;
    const Restore restore{stream, stream.rdbuf(text.rdbuf())};
    std::forward<Statement>(statement)();
    return text.str();
}

// What statement() writes on standard output, where the report goes.
template <class Statement> std::string StandardOutputOf(Statement&& statement) {
    return WrittenTo(std::cout, std::forward<Statement>(statement));
}

// What statement() writes on standard error, where the messages about the
// command line and about output files go.
template <class Statement> std::string StandardErrorOf(Statement&& statement) {
    return WrittenTo(std::cerr, std::forward<Statement>(statement));
}
