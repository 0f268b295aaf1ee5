// The main of every test program: each case starts over (engine/core/StartOver.h) before its fixture is set up,
// so that the cases of a program run in one process pass or fail as they do each in a process of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/StartOver.h"

namespace {

class EachCaseStartsOver : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::startOver(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachCaseStartsOver);
    return RUN_ALL_TESTS();
}
