/*
 * Looks a heap check result up in a fixed table and prints the text of each matching row.
 */
#include "application/HeapVerdict.h"

#include <cstdio>

#include "platform/debugheap/DebugHeap.h"

namespace
{
struct Verdict
{
    int heapCheckResult;
    // Ends in its own newline, because the print format adds none.
    const char* line;
};

const Verdict verdicts[] = {
    {_HEAPEMPTY, " OK - heap is empty\n"},
    {_HEAPOK, " OK - heap is fine\n"},
    {_HEAPBADBEGIN, "ERROR - bad start of heap\n"},
    {_HEAPBADNODE, "ERROR - bad node in heap\n"},
};
}

void printHeapVerdict(int heapCheckResult)
{
    for (const Verdict& verdict : verdicts)
        if (verdict.heapCheckResult == heapCheckResult)
            std::printf("%s", verdict.line);
}
