// Test helper: what a statement prints on a message sink.
#pragma once

#include "messages.h"

#include <sstream>
#include <string>
#include <utility>

// Runs statement(sink) with a fresh string sink and returns what it printed:
//   EXPECT_EQ(MessagesOf([&](MessageSink& m) { Laplasian(vp, vt, N, m); }), "");
template <class Statement> std::string MessagesOf(Statement&& statement) {
    std::ostringstream sink;
    std::forward<Statement>(statement)(sink);
    return sink.str();
}
