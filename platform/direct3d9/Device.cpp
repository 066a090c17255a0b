/*
 * Answers the device calls by checking arguments, updating bookkeeping and logging the outcome;
 * nothing is drawn. Interface calls build a log line, test their preconditions and return through
 * logged(), so the log and the return value agree. Set calls for streams, indices, textures and
 * declarations write to shared->target(), while the Get calls for bindings, the draw check and
 * CreateStateBlock read shared->current. Render targets and the scene flag live in the device
 * itself, outside those bindings. Drawing needs an open scene, and Present needs it closed again.
 */
#include "platform/direct3d9/Device.h"

#include <cstdio>
#include <sstream>

#include "platform/direct3d9/Buffer.h"
#include "platform/direct3d9/MipChain.h"
#include "platform/direct3d9/ObjectRegistry.h"
#include "platform/direct3d9/StateBlock.h"
#include "platform/direct3d9/Surface.h"
#include "platform/direct3d9/Texture.h"
#include "platform/direct3d9/VertexDeclaration.h"

namespace YarrimD3D9
{

namespace
{

// Longest vertex declaration, end marker excluded.
const unsigned maxDeclarationLength = 64;
const UINT defaultBackBufferWidth = 640;
const UINT defaultBackBufferHeight = 480;

std::string nameOf(const void* object)
{
    return ObjectRegistry::label(object);
}

// The digits argument is a minimum width, filled with zeros: hex(255, 8) gives 0x000000FF and
// hex(255, 0) gives 0xFF. Eight digits with prefix and terminator take 11 of the 16 bytes.
std::string hex(DWORD value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

// Null unbinds; anything else must be a living object of that kind.
bool bindable(const void* object, const char* kind)
{
    return !object || ObjectRegistry::isKind(object, kind);
}

// What a Get call hands out: the object with a reference added.
template <class T>
T* referenced(T* object)
{
    // Null passes through, so an empty binding is reported as null. For anything else the caller
    // owes one Release.
    if (object)
        object->AddRef();
    return object;
}

}   // namespace

// The kind given to the base is the text that from() looks for, so the two must stay equal.
Device::Device(const D3DDEVICE_CREATION_PARAMETERS& creation, const D3DPRESENT_PARAMETERS& parameters,
               DWORD pixelShaderVersion)
    : ComObject<IDirect3DDevice9>("Device")
    , creation(creation)
    , pixelShaderVersion(pixelShaderVersion)
    , shared(std::make_shared<DeviceState>())
{
    makeBackBuffer(parameters);
}

void Device::makeBackBuffer(const D3DPRESENT_PARAMETERS& parameters)
{
    D3DSURFACE_DESC description = {};
    description.Format = parameters.BackBufferFormat;
    description.Type = D3DRTYPE_SURFACE;
    description.Usage = D3DUSAGE_RENDERTARGET;
    description.Pool = D3DPOOL_DEFAULT;
    description.Width = parameters.BackBufferWidth ? parameters.BackBufferWidth : defaultBackBufferWidth;
    description.Height = parameters.BackBufferHeight ? parameters.BackBufferHeight : defaultBackBufferHeight;
    // A new object starts with a count of one, which adopt takes over; reset would add a second
    // reference that nobody releases. Adopting also drops the device's hold on the previous back
    // buffer, which then lives on only while someone else references it.
    backBufferSurface.adopt(new Surface(description, nullptr));
    for (ComRef<IDirect3DSurface9>& target : renderTargets)
        target.reset(nullptr);
    renderTargets[0].reset(backBufferSurface.get());
}

Device::~Device()
{
    // State blocks and effects are handed the same state, so it can outlive the device. Emptying
    // the bindings and any open recording here releases the bound objects with the device instead
    // of with the state's last holder.
    shared->current = Bindings::unbound();
    shared->recording.reset();
}

Device* Device::from(const void* device)
{
    // The registry is keyed by interface pointer, so the void pointer has to go back to
    // IDirect3DDevice9 first and only then down to Device. The kind is tested before the cast
    // because the pointer may belong to another class.
    if (!ObjectRegistry::isKind(device, "Device"))
        return nullptr;
    return static_cast<Device*>(static_cast<IDirect3DDevice9*>(const_cast<void*>(device)));
}

HRESULT Device::logged(const std::string& line, HRESULT result)
{
    return shared->log.add(line, result);
}

IDirect3DSurface9* Device::renderTarget(DWORD index) const
{
    return index < renderTargetCount ? renderTargets[index].get() : nullptr;
}

HRESULT Device::GetDeviceCaps(D3DCAPS9* caps)
{
    if (!caps)
        return logged("GetDeviceCaps", D3DERR_INVALIDCALL);
    *caps = D3DCAPS9();
    caps->DeviceType = creation.DeviceType;
    caps->AdapterOrdinal = creation.AdapterOrdinal;
    caps->PixelShaderVersion = pixelShaderVersion;
    return logged("GetDeviceCaps", S_OK);
}

HRESULT Device::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* parameters)
{
    if (!parameters)
        return logged("GetCreationParameters", D3DERR_INVALIDCALL);
    *parameters = creation;
    return logged("GetCreationParameters", S_OK);
}

HRESULT Device::BeginScene()
{
    // Scenes do not nest: a second BeginScene fails and leaves the first scene open.
    if (inScene)
        return logged("BeginScene", D3DERR_INVALIDCALL);
    inScene = true;
    return logged("BeginScene", S_OK);
}

HRESULT Device::EndScene()
{
    if (!inScene)
        return logged("EndScene", D3DERR_INVALIDCALL);
    inScene = false;
    return logged("EndScene", S_OK);
}

HRESULT Device::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil)
{
    std::ostringstream line;
    line << "Clear " << count << (rects ? " rects " : " null ") << flags << " " << hex(color, 8) << " " << z << " "
         << stencil;
    // A zero count goes with a null list and a nonzero count with a list; either mix fails.
    bool rectsMatchCount = (count == 0) == (rects == nullptr);
    // At least one flag is needed, and no bit outside the three: 0x3 passes, 0 and 0x9 fail.
    bool knownFlags = flags != 0 && (flags & ~(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) == 0;
    return logged(line.str(), rectsMatchCount && knownFlags ? S_OK : D3DERR_INVALIDCALL);
}

HRESULT Device::Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                        const RGNDATA* dirtyRegion)
{
    // The arguments change only the log text; the result depends on the scene alone.
    bool whole = !sourceRect && !destRect && !destWindowOverride && !dirtyRegion;
    return logged(whole ? "Present" : "Present partial", inScene ? D3DERR_INVALIDCALL : S_OK);
}

HRESULT Device::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offsetInBytes, UINT stride)
{
    std::ostringstream line;
    line << "SetStreamSource " << stream << " " << nameOf(buffer) << " " << offsetInBytes << " " << stride;
    if (stream >= Bindings::streamCount || !bindable(buffer, "VertexBuffer"))
        return logged(line.str(), D3DERR_INVALIDCALL);
    // The three values are gathered first and stored as one, so a stream never pairs a new buffer
    // with an old stride. The local reference goes at the end of the scope, while the stored copy
    // keeps its own.
    StreamBinding binding;
    binding.buffer.reset(buffer);
    binding.offset = offsetInBytes;
    binding.stride = stride;
    shared->target().streams[stream] = binding;
    return logged(line.str(), S_OK);
}

HRESULT Device::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    std::string line = "SetIndices " + nameOf(buffer);
    if (!bindable(buffer, "IndexBuffer"))
        return logged(line, D3DERR_INVALIDCALL);
    // Null is stored as an entry holding a null reference, not as a missing entry: GetIndices and
    // indexRangeFits dereference the entry without testing that it is there.
    shared->target().indices.emplace(buffer);
    return logged(line, S_OK);
}

HRESULT Device::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    std::string line = "SetTexture " + std::to_string(stage) + " " + nameOf(texture);
    if (stage >= Bindings::stageCount || (texture && !ObjectRegistry::isTexture(texture)))
        return logged(line, D3DERR_INVALIDCALL);
    shared->target().textures[stage].emplace(texture);
    return logged(line, S_OK);
}

HRESULT Device::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    std::string line = "SetRenderTarget " + std::to_string(index) + " " + nameOf(surface);
    // Slot 0 can be replaced but not emptied; slots 1 to 3 accept null.
    if (index >= renderTargetCount || (index == 0 && !surface) || !bindable(surface, "Surface"))
        return logged(line, D3DERR_INVALIDCALL);
    if (surface && !(static_cast<Surface*>(surface)->description().Usage & D3DUSAGE_RENDERTARGET))
        return logged(line, D3DERR_INVALIDCALL);
    renderTargets[index].reset(surface);
    return logged(line, S_OK);
}

HRESULT Device::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** declaration)
{
    if (!elements || !declaration)
        return logged("CreateVertexDeclaration", D3DERR_INVALIDCALL);
    std::vector<D3DVERTEXELEMENT9> table;
    // The end marker is recognised by its Stream alone and is not copied. A table of 64 elements
    // plus marker is accepted, since the marker ends the loop before the limit is tested; a 65th
    // element is refused, which also ends the walk over a table that has no marker.
    for (unsigned i = 0; elements[i].Stream != 0xFF; ++i)
    {
        if (i == maxDeclarationLength)
            return logged("CreateVertexDeclaration", D3DERR_INVALIDCALL);
        table.push_back(elements[i]);
    }
    // The size has to be read before the table is moved into the declaration.
    std::string line = "CreateVertexDeclaration " + std::to_string(table.size());
    *declaration = new VertexDeclaration(std::move(table));
    return logged(line + " -> " + nameOf(*declaration), S_OK);
}

HRESULT Device::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    std::string line = "SetVertexDeclaration " + nameOf(declaration);
    if (!bindable(declaration, "VertexDeclaration"))
        return logged(line, D3DERR_INVALIDCALL);
    shared->target().declaration.emplace(declaration);
    return logged(line, S_OK);
}

HRESULT Device::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** buffer,
                                   HANDLE* sharedHandle)
{
    std::ostringstream line;
    line << "CreateVertexBuffer " << length << " " << usage << " " << hex(fvf, 0) << " " << pool;
    if (!buffer || length == 0 || sharedHandle)
        return logged(line.str(), D3DERR_INVALIDCALL);
    *buffer = new VertexBuffer("VertexBuffer", length, fvf);
    return logged(line.str() + " -> " + nameOf(*buffer), S_OK);
}

HRESULT Device::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                  IDirect3DIndexBuffer9** buffer, HANDLE* sharedHandle)
{
    std::ostringstream line;
    line << "CreateIndexBuffer " << length << " " << usage << " " << format << " " << pool;
    // Admitting just these two formats is what lets indexRangeFits count four bytes for anything
    // but D3DFMT_INDEX16.
    if (!buffer || length == 0 || sharedHandle || (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32))
        return logged(line.str(), D3DERR_INVALIDCALL);
    *buffer = new IndexBuffer("IndexBuffer", length, format);
    return logged(line.str() + " -> " + nameOf(*buffer), S_OK);
}

HRESULT Device::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DTexture9** texture, HANDLE* sharedHandle)
{
    std::ostringstream line;
    line << "CreateTexture " << width << " " << height << " " << levels << " " << usage << " " << format << " " << pool;
    bool renderTargetInDefaultPool = !(usage & D3DUSAGE_RENDERTARGET) || pool == D3DPOOL_DEFAULT;
    // The zero tests stand before fullMipChain, so it is never asked about an empty side. A full
    // chain for 256 by 128 has nine levels, so 9 passes and 10 fails; 0 passes too.
    if (!texture || width == 0 || height == 0 || levels > fullMipChain(width, height) || sharedHandle ||
        !renderTargetInDefaultPool)
        return logged(line.str(), D3DERR_INVALIDCALL);
    Texture* made = new Texture(width, height, levels, usage, format, pool);
    // Textures in this pool are counted in the shared state because Reset refuses to run while the
    // count is above zero.
    if (pool == D3DPOOL_DEFAULT)
        made->countIn(shared);
    *texture = made;
    return logged(line.str() + " -> " + nameOf(*texture), S_OK);
}

bool Device::indexRangeFits(D3DPRIMITIVETYPE type, UINT startIndex, UINT primitiveCount) const
{
    const IndexBuffer* buffer = static_cast<const IndexBuffer*>(shared->current.indices->get());
    if (!buffer)
        return false;
    unsigned long long perPrimitive = type == D3DPT_TRIANGLELIST ? 3 : type == D3DPT_LINELIST ? 2 : 1;
    unsigned long long indexBytes = buffer->layout() == D3DFMT_INDEX16 ? 2 : 4;
    // Worked in 64 bits so that large counts cannot wrap. Two triangles from index 6 with 16-bit
    // indices need (6 + 3 * 2) * 2 = 24 bytes.
    unsigned long long needed = (startIndex + perPrimitive * primitiveCount) * indexBytes;
    return needed <= buffer->contents().size();
}

HRESULT Device::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertexIndex, UINT minVertexIndex, UINT numVertices,
                                     UINT startIndex, UINT primitiveCount)
{
    std::ostringstream line;
    line << "DrawIndexedPrimitive " << type << " " << baseVertexIndex << " " << minVertexIndex << " " << numVertices
         << " " << startIndex << " " << primitiveCount;
    const Bindings& bound = shared->current;
    bool knownType = type == D3DPT_TRIANGLELIST || type == D3DPT_LINELIST || type == D3DPT_POINTLIST;
    bool inputBound = bound.streams[0]->buffer.get() && bound.declaration->get();
    // The type is tested before the index range, because indexRangeFits would count an unknown
    // type as one index per primitive. The base vertex and vertex range are logged but not
    // checked.
    bool drawable =
        inScene && knownType && inputBound && primitiveCount > 0 && indexRangeFits(type, startIndex, primitiveCount);
    return logged(line.str(), drawable ? S_OK : D3DERR_INVALIDCALL);
}

HRESULT Device::GetBackBuffer(UINT swapChain, UINT backBuffer, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** surface)
{
    std::ostringstream line;
    line << "GetBackBuffer " << swapChain << " " << backBuffer << " " << type;
    if (!surface || swapChain != 0 || backBuffer != 0 || type != D3DBACKBUFFER_TYPE_MONO)
        return logged(line.str(), D3DERR_INVALIDCALL);
    *surface = referenced(backBufferSurface.get());
    return logged(line.str() + " -> " + nameOf(*surface), S_OK);
}

HRESULT Device::CreateStateBlock(D3DSTATEBLOCKTYPE type, IDirect3DStateBlock9** block)
{
    std::string line = "CreateStateBlock " + std::to_string(type);
    // A snapshot is refused while a recording is open, so the two ways of making a block cannot
    // overlap.
    if (!block || type != D3DSBT_ALL || shared->recording)
        return logged(line, D3DERR_INVALIDCALL);
    *block = new StateBlock(shared, shared->current);
    return logged(line + " -> " + nameOf(*block), S_OK);
}

HRESULT Device::BeginStateBlock()
{
    if (shared->recording)
        return logged("BeginStateBlock", D3DERR_INVALIDCALL);
    shared->recording.emplace();
    return logged("BeginStateBlock", S_OK);
}

HRESULT Device::EndStateBlock(IDirect3DStateBlock9** block)
{
    if (!block || !shared->recording)
        return logged("EndStateBlock", D3DERR_INVALIDCALL);
    *block = new StateBlock(shared, *shared->recording);
    // Cleared only after the block has been built from it.
    shared->recording.reset();
    return logged("EndStateBlock -> " + nameOf(*block), S_OK);
}

HRESULT Device::GetStreamSource(UINT stream, IDirect3DVertexBuffer9** buffer, UINT* offsetInBytes, UINT* stride)
{
    if (stream >= Bindings::streamCount || !buffer || !offsetInBytes || !stride)
        return logged("GetStreamSource", D3DERR_INVALIDCALL);
    // Dereferenced without a test, so current must keep an entry for each stream, bound or not.
    const StreamBinding& binding = *shared->current.streams[stream];
    *buffer = referenced(binding.buffer.get());
    *offsetInBytes = binding.offset;
    *stride = binding.stride;
    return logged("GetStreamSource " + std::to_string(stream) + " -> " + nameOf(*buffer), S_OK);
}

HRESULT Device::GetIndices(IDirect3DIndexBuffer9** buffer)
{
    if (!buffer)
        return logged("GetIndices", D3DERR_INVALIDCALL);
    *buffer = referenced(shared->current.indices->get());
    return logged("GetIndices -> " + nameOf(*buffer), S_OK);
}

HRESULT Device::GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration)
{
    if (!declaration)
        return logged("GetVertexDeclaration", D3DERR_INVALIDCALL);
    *declaration = referenced(shared->current.declaration->get());
    return logged("GetVertexDeclaration -> " + nameOf(*declaration), S_OK);
}

HRESULT Device::GetRenderTarget(DWORD index, IDirect3DSurface9** surface)
{
    std::string line = "GetRenderTarget " + std::to_string(index);
    if (index >= renderTargetCount || !surface)
        return logged(line, D3DERR_INVALIDCALL);
    *surface = referenced(renderTargets[index].get());
    // An empty slot is no argument error: the caller gets null together with D3DERR_NOTFOUND.
    return logged(line + " -> " + nameOf(*surface), *surface ? S_OK : D3DERR_NOTFOUND);
}

HRESULT Device::TestCooperativeLevel()
{
    return logged("TestCooperativeLevel", S_OK);
}

HRESULT Device::Reset(D3DPRESENT_PARAMETERS* presentationParameters)
{
    // Both tests come before any change, so a refused reset leaves the back buffer and the
    // bindings as they were.
    if (!presentationParameters || shared->defaultPoolTextures > 0)
        return logged("Reset", D3DERR_INVALIDCALL);
    // A reset device has a new back buffer and nothing bound.
    makeBackBuffer(*presentationParameters);
    shared->current = Bindings::unbound();
    return logged("Reset", S_OK);
}

}   // namespace YarrimD3D9
