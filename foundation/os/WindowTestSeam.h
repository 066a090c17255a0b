#pragma once

namespace YarrimOS
{

// For tests: from the polls-th call of IWindow::processEvents after this
// call on (counting from here; 0 and 1 mean the next call), processEvents
// answers true, as if the window had been asked to close. A negative value
// switches this off. It lasts across OS::releaseInterface.
void closeWindowAfterPolls(int polls);

}   // namespace YarrimOS
