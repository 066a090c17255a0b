#include "tests/vidlay/direct3d9/contract/TestWindow.h"

#ifndef _WIN32
#include "platform/direct3d9/StandIn.h"
#endif

#ifdef _WIN32
namespace
{
const char* const className = "YarrimTestWindow";

HWND makeWindow(unsigned width, unsigned height)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    // Registered by the first window; later registrations fail harmlessly.
    RegisterClassA(&windowClass);
    // A popup has neither border nor caption, so its client area is as large as the size asked
    // for.
    HWND made = CreateWindowExA(0, className, "Yarrim", WS_POPUP | WS_VISIBLE, 0, 0, static_cast<int>(width),
                                static_cast<int>(height), nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(made);
    SetActiveWindow(made);
    return made;
}
}

TestWindow::TestWindow()
    : window(makeWindow(width, height))
{
}

TestWindow::~TestWindow()
{
    DestroyWindow(window);
}

void TestWindow::setSize(unsigned width, unsigned height)
{
    SetWindowPos(window, nullptr, 0, 0, static_cast<int>(width), static_cast<int>(height), SWP_NOMOVE | SWP_NOZORDER);
    // Keeps the client size Windows really gave, which can differ from the one asked for.
    RECT client = {};
    GetClientRect(window, &client);
    this->width = static_cast<unsigned>(client.right - client.left);
    this->height = static_cast<unsigned>(client.bottom - client.top);
}
#else
namespace
{
// Stands for a window handle; the stand-in only passes it on.
char windowStandIn;
}

TestWindow::TestWindow()
    : window(reinterpret_cast<HWND>(&windowStandIn))
{
    YarrimD3D9::StandIn::enable();
    YarrimD3D9::StandIn::reset();
    YarrimD3D9::StandIn::setActiveWindow(window);
}

TestWindow::~TestWindow()
{
    YarrimD3D9::StandIn::reset();
    YarrimD3D9::StandIn::disable();
}

void TestWindow::setSize(unsigned width, unsigned height)
{
    // There is no real window to resize, so the size is taken as given.
    this->width = width;
    this->height = height;
}
#endif
