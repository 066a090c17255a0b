#pragma once

// Prints with printf the verdict line for a result of _heapchk; prints
// nothing for a result that is none of the four it knows.
void printHeapVerdict(int heapCheckResult);
