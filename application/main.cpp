#include <cstdio>

#include "application/HeapRetention.h"
#include "application/HeapVerdict.h"
#include "corvane/YarrimEngine.h"
#include "platform/debugheap/DebugHeap.h"

int main()
{
    retainFreedHeapMemory();
    _CrtSetDbgFlag(_CRTDBG_ALLOC_MEM_DF | _CRTDBG_LEAK_CHECK_DF);
    YarrimYE::YarrimEngine engine;
    engine.start();
    engine.stop();
    printHeapVerdict(_heapchk());
    // The verdict must be seen before the wait, also when stdout is a pipe.
    std::fflush(stdout);
    std::getchar();
    return 0;
}
