// libFuzzer target: the chain-file reader and the chain check on arbitrary
// file contents.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    WriteFile("chain.txt", text);

    std::ostringstream msg;
    bool unable = true;
    bool refused = false;
    const std::vector<ChainAtom> chain = ChainRead("chain.txt", unable, refused, msg);
    if (unable) {
        Finding("ChainRead cannot open a file that exists", "");
    }
    // A refusal says why, in a message of its own that begins with ERROR and
    // ends its line, and keeps no record; a chain that comes back with
    // records comes without any message (ERROR(1) of two identical atoms
    // gives an empty chain). Whatever the refusals are, none is silent.
    const std::string said = msg.str();
    const bool error = said.rfind("ERROR", 0) == 0 || said.find("\nERROR") != std::string::npos;
    if (refused && (!chain.empty() || !error || said.back() != '\n')) {
        Finding("ChainRead refused a file without its message or kept records", said);
    }
    if (!chain.empty() && !said.empty()) {
        Finding("ChainRead printed a message and returned records", said);
    }
    // The one error that empties the chain without refusing the file is
    // ERROR(1); any other is a refusal and must be flagged as one.
    if (error && !refused && said.rfind("ERROR(1): ", 0) != 0) {
        Finding("ChainRead printed a refusal and did not refuse the file", said);
    }
    // A chain of n records needs n * 5 words, each at least one byte and a separator.
    if (chain.size() > size / 10 + 1) {
        Finding("ChainRead returned more records than the file can hold",
                std::to_string(chain.size()) + " records from " + std::to_string(size) + " bytes");
    }
    for (int cd : {0, 1}) {
        const std::size_t before = msg.str().size();
        const int r = ChainControl(chain, cd, msg);
        const bool printed = msg.str().size() > before;
        if (r != 1 && r != -1 && r != -2) {
            Finding("ChainControl returned a value outside 1, -1, -2", std::to_string(r));
        }
        if ((r != 1) != printed) {
            Finding("ChainControl failed without a message or printed on success", msg.str());
        }
    }
    return 0;
}
