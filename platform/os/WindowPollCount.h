#pragma once

namespace YarrimOS
{

// Counts one IWindow::processEvents call for the test seam of
// WindowTestSeam.h; true when that seam says the window should close.
bool countPollAndCheckClose();

}   // namespace YarrimOS
