#pragma once

// Keeps memory that the program frees for its next allocations instead of
// giving it back to the system at once. The driver frees and allocates
// megabytes in every frame; handed back and faulted in again each time, that
// churn costs more than the frame's drawing. Call once, first thing in main.
void retainFreedHeapMemory();
