// Test helper of the readers' tests (tests/run/): a whole trajectory read frame
// by frame.
#pragma once

#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// One call of a frame reader: what it returned, end, and the frame.
struct Frame {
    std::string time;  // t format: the returned word; xyz format: the returned status
    bool end;
    std::vector<ChainAtom> chain;
    bool failed;  // t format only
};

// Reads a whole trajectory after T_ChainReadFirst, one frame per call, until
// end is set; stops after max_frames calls so that a reader that never sets
// end fails the test instead of hanging it.
inline std::vector<Frame> ReadAllFrames(InputText& in, int type, int nr_of_atoms, int max_frames,
                                        MessageSink& msg) {
    std::vector<Frame> frames;
    bool end = false;
    while (!end && static_cast<int>(frames.size()) < max_frames) {
        std::vector<ChainAtom> chain{ChainAtom{99, "stale", {}}};
        Frame f;
        f.failed = false;
        if (type == 0) {
            f.time = T_ChainRead0(in, end, chain, f.failed, msg);
        } else {
            f.time = std::to_string(T_ChainRead1(in, end, chain, nr_of_atoms, msg));
        }
        f.end = end;
        f.chain = chain;
        frames.push_back(f);
    }
    EXPECT_TRUE(end) << "reader did not end within " << max_frames << " frames";
    return frames;
}
