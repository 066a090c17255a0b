#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "foundation/keel/BinaryData.h"
#include "foundation/os/IOS.h"
#include "foundation/os/IWindow.h"
#include "foundation/os/OS.h"
#include "vidlay/OpenGL/OpenGLGPU.h"
#include "vidlay/OpenGL/OpenGLTexture2D.h"

// One image file through the OpenGL texture loader and the check in front
// of it, on a GPU made once, as the engine makes it, on the OS library's
// window (run under scripts/with-xvfb without a display).
static YarrimVidlay::OpenGLGPU* gpu = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        __builtin_trap();
    YarrimOS::IWindow* window = YarrimOS::OS::getInterface()->getWindow();
    if (!window->getNativeWindow())
        __builtin_trap();
    gpu = new YarrimVidlay::OpenGLGPU(window, 3, 3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    YarrimKeel::BinaryData file;
    file.setContent(const_cast<std::uint8_t*>(data));
    file.setContentSize(size);
    YarrimVidlay::OpenGLTexture2D texture;
    texture.create(&file);
    texture.release();
    return 0;
}
