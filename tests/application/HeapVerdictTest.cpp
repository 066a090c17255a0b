#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "application/HeapVerdict.h"

namespace
{
struct VerdictCase
{
    int heapCheckResult;
    const char* printed;
};

// Names each case by its result in test listings.
void PrintTo(const VerdictCase& verdictCase, std::ostream* out)
{
    *out << verdictCase.heapCheckResult;
}

class HeapVerdict : public ::testing::TestWithParam<VerdictCase>
{
};
}

TEST_P(HeapVerdict, PrintsTheLineOfEachResult)
{
    testing::internal::CaptureStdout();
    printHeapVerdict(GetParam().heapCheckResult);
    EXPECT_EQ(GetParam().printed, testing::internal::GetCapturedStdout());
}

INSTANTIATE_TEST_SUITE_P(HeapCheckResults, HeapVerdict,
                         ::testing::Values(VerdictCase{-1, " OK - heap is empty\n"},
                                           VerdictCase{-2, " OK - heap is fine\n"},
                                           VerdictCase{-3, "ERROR - bad start of heap\n"},
                                           VerdictCase{-4, "ERROR - bad node in heap\n"}, VerdictCase{-5, ""},
                                           VerdictCase{-6, ""}, VerdictCase{0, ""}, VerdictCase{1, ""}),
                         [](const ::testing::TestParamInfo<VerdictCase>& info)
                         {
                             int result = info.param.heapCheckResult;
                             return result < 0 ? "Minus" + std::to_string(-result) : std::to_string(result);
                         });
