// Asks the heap before the program allocates anything: it must report empty.
#include "platform/debugheap/DebugHeap.h"

int main()
{
    return _heapchk() == _HEAPEMPTY ? 0 : 1;
}
