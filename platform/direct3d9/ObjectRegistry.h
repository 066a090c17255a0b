#pragma once

#include <cstddef>
#include <string>

namespace YarrimD3D9
{

class ComObjectBase;

// Every living stand-in object by its interface pointer, so that the
// stand-in can tell its own objects from stray pointers.
class ObjectRegistry
{
public:
    static void add(const void* interfacePointer, ComObjectBase* object);
    static void remove(const void* interfacePointer);
    // Null for a pointer that is no living stand-in object.
    static ComObjectBase* find(const void* interfacePointer);
    static bool isKind(const void* interfacePointer, const char* kind);
    // A living texture of any of the three kinds.
    static bool isTexture(const void* interfacePointer);
    // The object's label, "null" for null and "unknown" for a stray pointer.
    static std::string label(const void* interfacePointer);
    static std::size_t count();
    // 1, 2, 3 ... per kind, over the whole process.
    static unsigned nextSerial(const std::string& kind);
};

}   // namespace YarrimD3D9
