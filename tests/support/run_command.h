// Runs an external program for the tests that check generated files with the
// real tools (tclsh, Jmol, python3), bounded in time.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

struct CommandResult {
    int status = -1;     // exit status; 124 after the time limit; -1 when not run
    std::string output;  // standard output and standard error together
};

// RunCommand: runs command under /bin/sh with "timeout seconds" in front of it
// and returns its exit status and everything it printed.
inline CommandResult RunCommand(const std::string& command, int seconds = 120) {
    CommandResult result;
    const std::string line = "timeout " + std::to_string(seconds) + " " + command + " 2>&1";
    std::FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, n);
    }
    const int raw = pclose(pipe);
    result.status = (raw != -1 && WIFEXITED(raw)) ? WEXITSTATUS(raw) : -1;
    return result;
}

// ShellQuote: a word for /bin/sh that stays one word whatever it holds.
inline std::string ShellQuote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}
