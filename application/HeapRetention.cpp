#include "application/HeapRetention.h"

// Any C library header says whether this is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void retainFreedHeapMemory()
{
#if defined(__GLIBC__)
    // Free memory at the top of a heap is given back only beyond this much.
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    // Fixing the trim threshold also fixes the threshold above which blocks
    // are mapped on their own (and unmapped when freed): raise it to glibc's
    // largest, so large blocks are reused from the heap as well.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}
