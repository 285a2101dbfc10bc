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
    // Only a refusal (-2) prints a message, and it begins with ERROR.
    if ((type == -2) != (msg.str().rfind("ERROR", 0) == 0)) {
        Finding("T_ChainReadFirst refused input without an ERROR message, or printed one and "
                "went on",
                msg.str());
    }
    if (type != -2 && !msg.str().empty()) {
        Finding("T_ChainReadFirst printed a message without refusing the input", msg.str());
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
            // A frame that fails ends the reading and says why in an ERROR
            // message; one that reads prints no ERROR (its only note is the
            // rounded first number).
            const std::string said = msg.str().substr(before);
            const bool error =
                said.rfind("ERROR", 0) == 0 || said.find("\nERROR") != std::string::npos;
            if (failed != error || (failed && !end)) {
                Finding("T_ChainRead0 failed without ending or without an ERROR message, or "
                        "printed one and went on",
                        msg.str());
            }
        } else {
            const std::size_t before = msg.str().size();
            const int r = T_ChainRead1(text, end, chain, nr_of_atoms, msg);
            if (r != 0 && r != -1) {
                Finding("T_ChainRead1 returned a value outside 0, -1", std::to_string(r));
            }
            // A frame that fails ends the reading and says why; one that
            // reads prints nothing.
            if ((r == -1) != (msg.str().size() > before) || (r == -1 && !end)) {
                Finding("T_ChainRead1 failed without ending or without its message, or printed "
                        "one and went on",
                        msg.str());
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
