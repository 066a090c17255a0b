/*
 * Lets a test make the window's event polling report a close after a set number of polls; a mutex
 * guards the shared count.
 */
#include "foundation/os/WindowTestSeam.h"

#include <climits>
#include <mutex>

#include "platform/os/WindowPollCount.h"

namespace YarrimOS
{

namespace
{
std::mutex seamMutex;
// Negative turns the seam off, and polls are then not counted.
int closeAtPoll = -1;
int pollsSinceSeam = 0;
}   // namespace

void closeWindowAfterPolls(int polls)
{
    std::lock_guard<std::mutex> lock(seamMutex);
    closeAtPoll = polls;
    pollsSinceSeam = 0;
}

bool countPollAndCheckClose()
{
    std::lock_guard<std::mutex> lock(seamMutex);
    if (closeAtPoll < 0)
        return false;
    if (pollsSinceSeam < INT_MAX)
        ++pollsSinceSeam;
    // With 3, the third poll and each later one return true; with 0, the first already does.
    return pollsSinceSeam >= closeAtPoll;
}

}   // namespace YarrimOS
