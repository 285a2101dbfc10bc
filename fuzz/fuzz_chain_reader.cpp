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
    // The refusals: a record that does not read before others (13), the end
    // of the file inside a record (17), input that is not text (18), records
    // of four words (20), a last line that begins as a record and does not
    // read (27). A refused file gives no records, and every refusal says why.
    const bool said = msg.str().find("ERROR(13)") != std::string::npos ||
                      msg.str().find("ERROR(17)") != std::string::npos ||
                      msg.str().find("ERROR(18)") != std::string::npos ||
                      msg.str().find("ERROR(20)") != std::string::npos ||
                      msg.str().find("ERROR(27)") != std::string::npos;
    if (refused && (!chain.empty() || !said)) {
        Finding("ChainRead refused a file without its message or kept records", msg.str());
    }
    if (said && !refused) {
        Finding("ChainRead printed a refusal and did not refuse the file", msg.str());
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
