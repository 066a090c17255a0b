// A module the debug heap's tests load and unload again.
#include <cstddef>
#include <new>

extern "C" void* allocateInModule(std::size_t size)
{
    // Kept from being a tail call, so operator new returns into this module.
    void* volatile block = ::operator new(size);
    return block;
}
