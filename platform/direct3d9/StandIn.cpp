#include "platform/direct3d9/StandIn.h"

#include "platform/direct3d9/Buffer.h"
#include "platform/direct3d9/Device.h"
#include "platform/direct3d9/Direct3D.h"
#include "platform/direct3d9/Effect.h"
#include "platform/direct3d9/Machine.h"
#include "platform/direct3d9/ObjectRegistry.h"
#include "platform/direct3d9/VertexDeclaration.h"

namespace YarrimD3D9
{

namespace
{

// The kind check must come first, because a static_cast from a void pointer verifies nothing. The
// cast goes through ID3DXEffect, the type the pointer was handed out as, so that the step down to
// Effect can adjust the address if needed.
const Effect* effectOf(const void* effect)
{
    if (!ObjectRegistry::isKind(effect, "Effect"))
        return nullptr;
    return static_cast<const Effect*>(static_cast<const ID3DXEffect*>(effect));
}

}   // namespace

void StandIn::enable()
{
    Machine::instance().enabled = true;
}

void StandIn::disable()
{
    Machine::instance().enabled = false;
}

bool StandIn::isEnabled()
{
    return Machine::instance().enabled;
}

// Leaves the enabled switch as it is, and does not touch living objects or their serial numbers,
// so labels go on counting after a reset.
void StandIn::reset()
{
    Machine& machine = Machine::instance();
    machine.adapters = Machine::defaultAdapters();
    machine.attempts.clear();
    machine.records.clear();
    machine.activeWindow = Machine::defaultWindow();
}

void StandIn::setAdapters(const std::vector<AdapterScript>& adapters)
{
    Machine::instance().adapters = adapters;
}

void StandIn::scriptDeviceAttempts(const std::vector<DeviceAttemptScript>& attempts)
{
    // Replaces outcomes still waiting from an earlier script instead of adding to them.
    Machine::instance().attempts.assign(attempts.begin(), attempts.end());
}

// Refers to the live record, which reset empties; copy it to keep the attempts beyond that.
const std::vector<DeviceAttempt>& StandIn::deviceAttempts()
{
    return Machine::instance().records;
}

void StandIn::setActiveWindow(HWND window)
{
    Machine::instance().activeWindow = window;
}

// An unrecognised device gives an empty list, which looks the same as a device with no logged
// calls.
std::vector<std::string> StandIn::callLog(IDirect3DDevice9* device)
{
    Device* standIn = Device::from(device);
    return standIn ? standIn->state()->log.lines() : std::vector<std::string>();
}

void StandIn::clearCallLog(IDirect3DDevice9* device)
{
    if (Device* standIn = Device::from(device))
        standIn->state()->log.clear();
}

std::string StandIn::label(const void* object)
{
    return ObjectRegistry::label(object);
}

// Looks the pointer up before using it, so it can be asked about an object that has already been
// freed; 0 then means that the object is gone.
ULONG StandIn::references(const void* object)
{
    ComObjectBase* found = ObjectRegistry::find(object);
    return found ? found->references() : 0;
}

std::size_t StandIn::livingObjects()
{
    return ObjectRegistry::count();
}

IDirect3DSurface9* StandIn::renderTarget(IDirect3DDevice9* device, DWORD index)
{
    Device* standIn = Device::from(device);
    return standIn ? standIn->renderTarget(index) : nullptr;
}

IDirect3DVertexBuffer9* StandIn::streamSource(IDirect3DDevice9* device, UINT stream, UINT* stride)
{
    Device* standIn = Device::from(device);
    // The range check guards the array access below. On this path the stride is left unwritten, so
    // the caller should give it a value beforehand.
    if (!standIn || stream >= Bindings::streamCount)
        return nullptr;
    const StreamBinding& binding = *standIn->state()->current.streams[stream];
    if (stride)
        *stride = binding.stride;
    // Null when the stream has no buffer, though the stride has been written by then.
    return binding.buffer.get();
}

IDirect3DIndexBuffer9* StandIn::indices(IDirect3DDevice9* device)
{
    Device* standIn = Device::from(device);
    return standIn ? standIn->state()->current.indices->get() : nullptr;
}

IDirect3DVertexDeclaration9* StandIn::vertexDeclaration(IDirect3DDevice9* device)
{
    Device* standIn = Device::from(device);
    return standIn ? standIn->state()->current.declaration->get() : nullptr;
}

IDirect3DBaseTexture9* StandIn::texture(IDirect3DDevice9* device, DWORD stage)
{
    Device* standIn = Device::from(device);
    // Stages run from 0 to stageCount - 1; a higher one answers null, just like an empty stage.
    if (!standIn || stage >= Bindings::stageCount)
        return nullptr;
    return standIn->state()->current.textures[stage]->get();
}

TextureInfo StandIn::textureInfo(const void* texture)
{
    // DescribedTexture is a separate base beside ComObject, so it takes a dynamic_cast to cross
    // over to it. The cast also gives null for a null lookup result or an object that is no
    // described texture, and both end in a default TextureInfo.
    const DescribedTexture* described = dynamic_cast<const DescribedTexture*>(ObjectRegistry::find(texture));
    return described ? described->info() : TextureInfo();
}

std::vector<D3DVERTEXELEMENT9> StandIn::declarationElements(IDirect3DVertexDeclaration9* declaration)
{
    if (!ObjectRegistry::isKind(declaration, "VertexDeclaration"))
        return {};
    return static_cast<VertexDeclaration*>(declaration)->elements();
}

// The registered kind decides which interface the void pointer is cast back to before the step
// down to the buffer class. A pointer of any other kind gives an empty vector, as an unknown one
// does.
std::vector<unsigned char> StandIn::bufferContents(const void* buffer)
{
    if (ObjectRegistry::isKind(buffer, "VertexBuffer"))
        return static_cast<const VertexBuffer*>(static_cast<const IDirect3DVertexBuffer9*>(buffer))->contents();
    if (ObjectRegistry::isKind(buffer, "IndexBuffer"))
        return static_cast<const IndexBuffer*>(static_cast<const IDirect3DIndexBuffer9*>(buffer))->contents();
    return {};
}

std::vector<unsigned char> StandIn::effectValue(ID3DXEffect* effect, const std::string& parameter)
{
    const Effect* standIn = effectOf(effect);
    return standIn ? standIn->value(parameter) : std::vector<unsigned char>();
}

// Null stands for an effect that is not recognised, so it does not by itself prove that the
// parameter is unset.
IDirect3DBaseTexture9* StandIn::effectTexture(ID3DXEffect* effect, const std::string& parameter)
{
    const Effect* standIn = effectOf(effect);
    return standIn ? standIn->texture(parameter) : nullptr;
}

}   // namespace YarrimD3D9

IDirect3D9* WINAPI Direct3DCreate9(UINT sdkVersion)
{
    if (!YarrimD3D9::StandIn::isEnabled() || sdkVersion != D3D_SDK_VERSION)
        return nullptr;
    // Ownership passes to the caller, who gives the object up through Release.
    return new YarrimD3D9::Direct3D();
}

// Answers with the scripted window instead of asking a window system, so a window given to
// setActiveWindow is what callers see here.
HWND WINAPI GetActiveWindow()
{
    return YarrimD3D9::Machine::instance().activeWindow;
}
