#include "platform/direct3d9/ObjectRegistry.h"

#include <map>

#include "platform/direct3d9/ComObject.h"

namespace YarrimD3D9
{

namespace
{

// Built on first use, so an object created during static initialisation elsewhere still finds a
// ready map.
std::map<const void*, ComObjectBase*>& objects()
{
    static std::map<const void*, ComObjectBase*> registered;
    return registered;
}

std::map<std::string, unsigned>& serials()
{
    static std::map<std::string, unsigned> lastSerial;
    return lastSerial;
}

}   // namespace

void ObjectRegistry::add(const void* interfacePointer, ComObjectBase* object)
{
    objects()[interfacePointer] = object;
}

void ObjectRegistry::remove(const void* interfacePointer)
{
    objects().erase(interfacePointer);
}

ComObjectBase* ObjectRegistry::find(const void* interfacePointer)
{
    auto found = objects().find(interfacePointer);
    return found == objects().end() ? nullptr : found->second;
}

bool ObjectRegistry::isKind(const void* interfacePointer, const char* kind)
{
    ComObjectBase* object = find(interfacePointer);
    return object && object->kind() == kind;
}

bool ObjectRegistry::isTexture(const void* interfacePointer)
{
    return isKind(interfacePointer, "Texture") || isKind(interfacePointer, "VolumeTexture") ||
           isKind(interfacePointer, "CubeTexture");
}

std::string ObjectRegistry::label(const void* interfacePointer)
{
    if (!interfacePointer)
        return "null";
    ComObjectBase* object = find(interfacePointer);
    return object ? object->label() : "unknown";
}

std::size_t ObjectRegistry::count()
{
    return objects().size();
}

unsigned ObjectRegistry::nextSerial(const std::string& kind)
{
    // A missing kind starts at 0, so its first serial is 1. Serials are not given back when an
    // object dies, which keeps labels from repeating: after Texture#1 is destroyed, the next
    // texture is Texture#2.
    return ++serials()[kind];
}

// The label is built from kindName, and members are initialised in the order of their declaration,
// so kindName must be declared before labelText.
ComObjectBase::ComObjectBase(const char* kind, const void* interfacePointer)
    : key(interfacePointer)
    , kindName(kind)
    , labelText(kindName + "#" + std::to_string(ObjectRegistry::nextSerial(kindName)))
{
    ObjectRegistry::add(key, this);
}

// Uses the stored key, since the map is keyed by the interface pointer and not by this.
ComObjectBase::~ComObjectBase()
{
    ObjectRegistry::remove(key);
}

}   // namespace YarrimD3D9
