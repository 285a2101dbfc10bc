// libFuzzer target: recognition of the trajectory format and both frame
// readers (t and xyz), with the chain check on every frame.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    InputText text(in);
    std::ostringstream msg;
    std::string timeS;
    double time = 0.0;
    const int type = T_ChainReadFirst(text, timeS, time, msg);
    if (type < -2 || type > 1) {
        Finding("T_ChainReadFirst returned a value outside 0, 1, -1, -2", std::to_string(type));
    }
    if ((type == -2) != (msg.str().find("ERROR(18)") != std::string::npos)) {
        Finding("T_ChainReadFirst refused input as not text without its message, or the reverse",
                msg.str());
    }
    if (type < 0) {
        return 0;
    }
    int nr_of_atoms = type == 1 ? DoubleToInt(time) : 0;
    std::vector<ChainAtom> chain;
    bool end = false;
    // Every frame consumes at least one word of the input, so there are at
    // most as many frames as bytes.
    std::size_t frames = 0;
    while (!end) {
        if (++frames > size + 1) {
            Finding("the frame readers do not reach the end of the input",
                    std::to_string(frames) + " frames from " + std::to_string(size) + " bytes");
        }
        if (type == 0) {
            const std::size_t before = msg.str().size();
            bool failed = false;
            T_ChainRead0(text, end, chain, failed, msg);
            const std::string said = msg.str().substr(before);
            // The refusals of a t frame: a record that does not read before
            // others (13), the end of the input inside a record (17), input
            // that is not text (18), a last line that begins as a record and
            // does not read (27).
            const bool refusal = said.find("ERROR(13)") != std::string::npos ||
                                 said.find("ERROR(17)") != std::string::npos ||
                                 said.find("ERROR(18)") != std::string::npos ||
                                 said.find("ERROR(27)") != std::string::npos;
            if (failed && (!end || !refusal)) {
                Finding("T_ChainRead0 failed without ending or without its message", msg.str());
            }
            if (refusal && !failed) {
                Finding("T_ChainRead0 printed a refusal and did not fail the frame", msg.str());
            }
        } else {
            const std::size_t before = msg.str().size();
            const int r = T_ChainRead1(text, end, chain, nr_of_atoms, msg);
            if (r != 0 && r != -1) {
                Finding("T_ChainRead1 returned a value outside 0, -1", std::to_string(r));
            }
            if (r == -1 && (!end || msg.str().size() == before)) {
                Finding("T_ChainRead1 failed without ending or without its message", msg.str());
            }
            if (r == -1) {
                break;
            }
        }
        if (chain.size() > size / 8 + 1) {
            Finding("a frame holds more records than the input can hold",
                    std::to_string(chain.size()) + " records from " + std::to_string(size) +
                        " bytes");
        }
        for (int cd : {0, 1}) {
            const int r = ChainControl(chain, cd, msg);
            if (r != 1 && r != -1 && r != -2) {
                Finding("ChainControl returned a value outside 1, -1, -2", std::to_string(r));
            }
        }
    }
    return 0;
}
