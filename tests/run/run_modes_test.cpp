// Tests of the two roads of a run: their failures are messages on the sink
// that the run passes, and nothing of them reaches standard output.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"
#include "messages_of.h"
#include "stream_capture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh working directory for one test, left and removed at its end.
class InScratchDirectory : public testing::Test {
  protected:
    InScratchDirectory() {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    ~InScratchDirectory() override {
        fs::current_path(before_);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

  private:
    fs::path before_ = fs::current_path();
    fs::path dir_ =
        before_ /
        ("run_modes_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

struct FailureCase {
    const char* name;
    bool trajectory;
    const char* content;  // nullptr: no input file
    const char* messages;
};

TEST_F(InScratchDirectory, FailuresAreMessagesOnTheSink) {
    const FailureCase cases[] = {
        {"missing structure", false, nullptr,
         "ERROR(0): We couldn't open the file: in.txt. The end.\n"},
        {"missing trajectory", true, nullptr,
         "ERROR(0): We couldn't open the file: in.txt. The end.\n"},
        {"empty structure", false, "",
         "ERROR(4): Empty file in.txt or two identical atoms in the chain. The end.\n"},
        {"unknown trajectory format", true, "1 0 0 0 ALA\n",
         "ERROR(4): Empty file in.txt or it has wrong format. The end.\n"},
        {"decreasing ids", false, "2 0 0 0 ALA\n1 3.8 0 0 ALA\n",
         "ERROR(3): problem with data - id 1 is following id 2. The end.\n"},
        {"record that does not read in a trajectory", true, "t 0\n1 0 0 0\nx 1 1 1\n2 1 1 1\n",
         "ERROR(13): Problem with data - line 3 does not read as a record, and records follow "
         "it: \"x 1 1 1\". The end.\n"
         "ERROR(22): Coś pochrzanionego przy czytaniu trajektorii.\n"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("in.txt");
        if (c.content != nullptr) {
            std::ofstream("in.txt") << c.content;
        }
        RunSettings s;
        s.begin = 1;
        s.end = 2;
        s.protein = "in_1_2";
        s.traj = c.trajectory ? 1 : 0;
        int status = 0;
        std::string messages;
        const std::string out = StandardOutputOf([&] {
            messages = MessagesOf([&](MessageSink& m) {
                status = c.trajectory ? RunTrajectory("in.txt", s, m)
                                      : RunSingleStructure("in.txt", s, m);
            });
        });
        EXPECT_EQ(status, -1);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(out, "");
    }
}

}  // namespace
