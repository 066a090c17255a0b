#pragma once

// A checking debug heap in place of the Windows runtime's: every block that
// the program's operator new hands out carries guard bytes on both sides and
// sits in one list, which _heapchk walks.

// Flags of _CrtSetDbgFlag.
#define _CRTDBG_ALLOC_MEM_DF 0x01
#define _CRTDBG_LEAK_CHECK_DF 0x20
#define _CRTDBG_REPORT_FLAG (-1)

// Results of _heapchk.
#define _HEAPEMPTY (-1)
#define _HEAPOK (-2)
#define _HEAPBADBEGIN (-3)
#define _HEAPBADNODE (-4)

// Sets the flags and returns the previous ones; _CRTDBG_REPORT_FLAG only
// reports them. With _CRTDBG_LEAK_CHECK_DF the blocks still allocated when
// the process ends are summed up in one line on standard error, split into
// those the program's static data still reaches (kept for the process's
// life) and those nothing reaches any more (lost).
int _CrtSetDbgFlag(int newFlags);

// _HEAPEMPTY when nothing was ever allocated, _HEAPOK when every block and
// guard is intact, _HEAPBADBEGIN when the list's head is damaged and
// _HEAPBADNODE when a block's guard or links are, or were when it was
// deleted, or when a delete was handed a pointer that is no live block (a
// block deleted twice, or memory that never came from operator new). Each
// such delete says so in one line on standard error and leaves that memory
// alone.
int _heapchk();
