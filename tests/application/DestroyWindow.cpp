// DestroyWindow <window id>: destroys a window of another X client on the
// display named by DISPLAY, as a misbehaving client or window manager might.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: DestroyWindow <window id>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "DestroyWindow: cannot open the display\n");
        return 1;
    }
    XDestroyWindow(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)));
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
