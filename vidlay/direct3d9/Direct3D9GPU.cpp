/*
 * Brings up a Direct3D 9 device and turns engine calls into calls on it. The constructor fills the
 * presentation parameters and works through the device types, so the other methods use the device
 * without a null test. Resources travel as opaque handles: the Create methods cast a native COM
 * pointer to an interface type, and the Set methods turn a handle back into its native type before
 * binding. Drawing relies on the bindings in force, so buffers, declaration and targets have to be
 * set before a draw call.
 */
#include "vidlay/direct3d9/Direct3D9GPU.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "vidlay/IVidlayEffect.h"
#include "vidlay/IVidlayIndexbuffer.h"
#include "vidlay/IVidlayRenderbuffer.h"
#include "vidlay/IVidlayRendertarget.h"
#include "vidlay/IVidlayTexture.h"
#include "vidlay/IVidlayVertexbuffer.h"
#include "vidlay/direct3d9/Direct3D9Pixelbuffer.h"
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"

namespace YarrimVidlay
{
namespace
{
// The 36-byte vertex: position, normal and one three-float texture coordinate.
const DWORD vertexFormat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE3(0);
const DWORD pixelShader30 = D3DPS_VERSION(3, 0);

static_assert(sizeof(_VidlayVERTEXELEMENT) == sizeof(D3DVERTEXELEMENT9), "the tables share one layout");

// A resource's native object seen as the interface it is.
template <class Native>
Native* nativeOf(void* handle)
{
    // The handle became void* from an IUnknown pointer, so it has to return to IUnknown before the
    // step down to Native. Native must match the type the object was created as; a null handle
    // stays null.
    return static_cast<Native*>(static_cast<IUnknown*>(handle));
}

UINT lengthOf(YarrimKeel::IBinaryData* file)
{
    // unsigned long can be wider than UINT. A plain cast would wrap, turning 4294967297 into 1, so
    // larger sizes are held at 4294967295.
    unsigned long size = file->getContentSize();
    return size > UINT_MAX ? UINT_MAX : static_cast<UINT>(size);
}

// The native texture that load makes from the file, as the handle the
// caller's variable receives; null when it made none.
template <class Native>
IVidlayTexture* textureFromFile(HRESULT(WINAPI* load)(IDirect3DDevice9*, const void*, UINT, Native**),
                                IDirect3DDevice9* device, YarrimKeel::IBinaryData* file)
{
    // The load result is not kept: a failed or skipped load leaves this null, and that is what the
    // caller sees. The returned pointer is a native texture under another type, so it must be cast
    // back before use and no IVidlayTexture method may be called on it.
    Native* created = nullptr;
    if (file)
        load(device, file->getContentAsChar(), lengthOf(file), &created);
    return reinterpret_cast<IVidlayTexture*>(created);
}

// The buffer holds its size in bytes and promises no NUL after them; a
// buffer that carries one ends its text there.
std::string textOf(ID3DXBuffer* buffer)
{
    const char* text = static_cast<const char*>(buffer->GetBufferPointer());
    // The search is bounded by the buffer's size: four bytes holding "err" and a NUL give three
    // characters, and three bytes without a NUL give the same three.
    return std::string(text, std::find(text, text + buffer->GetBufferSize(), '\0'));
}

std::string workingDirectory()
{
    std::vector<char> path(4096);
    return getcwd(path.data(), path.size()) ? path.data() : "";
}
}

Direct3D9GPU::Direct3D9GPU(IDirect3D9*& direct3D, unsigned int width, unsigned int height, unsigned int adapter)
    : deviceType(D3DDEVTYPE_HAL)
    , behaviourFlags(0)
    , direct3D(direct3D)
    , device(nullptr)
    , resourceFactory(nullptr)
    , renderWidth(width)
    , renderHeight(height)
    , adapter(adapter)
    , presentationParameters()
    , majorVersion(9)
    , minorVersion(3)
{
    // Runs once size, adapter and the Direct3D reference are in place. The result needs no test,
    // since total failure ends the process inside the call.
    CreateDevice(D3DFMT_X8R8G8B8, true, D3DFMT_D24S8);
}

Direct3D9GPU::~Direct3D9GPU()
{
    releaseDevice();
}

void Direct3D9GPU::releaseDevice()
{
    if (device)
        device->Release();
    device = nullptr;
}

bool Direct3D9GPU::CreateDevice(D3DFORMAT backBufferFormat, bool autoDepthStencil, D3DFORMAT depthFormat)
{
    std::cout << "Creating Device!" << std::endl;

    presentationParameters = D3DPRESENT_PARAMETERS();
    presentationParameters.BackBufferWidth = renderWidth;
    presentationParameters.BackBufferHeight = renderHeight;
    presentationParameters.BackBufferFormat = backBufferFormat;
    presentationParameters.BackBufferCount = 0;
    presentationParameters.MultiSampleType = D3DMULTISAMPLE_NONE;
    presentationParameters.MultiSampleQuality = 0;
    presentationParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    // In windowed mode a null device window stands for the focus window, which the two-argument
    // CreateDevice takes from GetActiveWindow.
    presentationParameters.hDeviceWindow = nullptr;
    presentationParameters.Windowed = TRUE;
    presentationParameters.EnableAutoDepthStencil = autoDepthStencil ? TRUE : FALSE;
    presentationParameters.AutoDepthStencilFormat = depthFormat;
    presentationParameters.Flags = 0;
    presentationParameters.FullScreen_RefreshRateInHz = 0;
    presentationParameters.PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;

    std::cout << "Creating Device now\n" << std::endl;

    // The order around && matters: NeededCapsAvailable dereferences device, which is set only when
    // creation succeeded. A device that lacks the caps also counts as a failure, so it is released
    // before the next attempt; otherwise the new pointer would overwrite it and leak the device.
    bool created = CreateDevice(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING) && NeededCapsAvailable();
    if (!created)
    {
        std::cout << "Creating Device(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING) FAILED\n" << std::endl;
        releaseDevice();
        std::cout << "HARDWARE_VERTEXPROCESSING is not supported!\nTrying SOFTWARE_VERTEXPROCESSING next" << std::endl;
        created = CreateDevice(D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING) && NeededCapsAvailable();
    }
    if (!created)
    {
        releaseDevice();
        std::cout << "Couldn't create D3DDEVTYPE_HAL Device!\nTrying D3DDEVTYPE_REF next" << std::endl;
        // The reference rasteriser is taken whatever it reports.
        created = CreateDevice(D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING);
    }
    if (!created)
    {
        std::cout << "Couldn't create a Device!\nClosing application" << std::endl;
        std::exit(1);
    }

    std::cout << "Device Created:\n" << std::endl;
    std::cout << "Creating Device done!" << std::endl;
    return true;
}

bool Direct3D9GPU::CreateDevice(D3DDEVTYPE type, DWORD flags)
{
    deviceType = type;
    behaviourFlags = flags;
    std::cout << "Creating Device - Monitor:" << adapter << "DevType: " << static_cast<int>(type);

    HRESULT result = D3DERR_NOTAVAILABLE;
    if (direct3D)
        result = direct3D->CreateDevice(adapter, type, GetActiveWindow(), flags | D3DCREATE_MULTITHREADED,
                                        &presentationParameters, &device);
    if (FAILED(result))
    {
        std::cerr << "Creating Device Failed!" << std::endl;
        std::cout << DXGetErrorDescription(result) << std::endl;
        return false;
    }
    std::cout << "Creating Device done\n" << std::endl;
    return true;
}

bool Direct3D9GPU::NeededCapsAvailable()
{
    std::cout << "Checking Caps\n" << std::endl;
    // Zeroed caps make a failed query read as version 0, which rejects the device. Versions
    // compare as numbers: 2.0 is 0xFFFF0200 and falls below 3.0, 0xFFFF0300.
    D3DCAPS9 caps = {};
    device->GetDeviceCaps(&caps);
    return caps.PixelShaderVersion >= pixelShader30;
}

void Direct3D9GPU::setResourceFactory(IVidlayResourceFactory* factory)
{
    resourceFactory = factory;
}

IDirect3DDevice9** Direct3D9GPU::getDevice()
{
    return &device;
}

// Direct3D 9 does not accept a null target in slot 0, so that slot gets the back buffer; higher
// slots are emptied.
void Direct3D9GPU::unbindRendertarget(unsigned int index)
{
    if (index != 0)
    {
        device->SetRenderTarget(index, nullptr);
        return;
    }
    IDirect3DSurface9* backBuffer = nullptr;
    device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
    if (!backBuffer)
        return;
    device->SetRenderTarget(0, backBuffer);
    // GetBackBuffer added a reference, and the device holds its own for the bound target. Keeping
    // this one would leak a reference per call.
    backBuffer->Release();
}

// end is exclusive: (0, 3) puts the back buffer in slot 0 and empties slots 1 and 2. When first
// equals end nothing happens.
void Direct3D9GPU::restoreBackbuffer(unsigned int first, unsigned int end)
{
    for (unsigned int index = first; index < end; ++index)
        unbindRendertarget(index);
}

unsigned int Direct3D9GPU::getRenderWidth()
{
    return renderWidth;
}

unsigned int Direct3D9GPU::getRenderHeight()
{
    return renderHeight;
}

void Direct3D9GPU::BeginScene()
{
    device->BeginScene();
}

void Direct3D9GPU::EndScene()
{
    device->EndScene();
}

// The unnamed argument has no effect: colour, depth and stencil are cleared together. The
// rectangle list is null, for which Direct3D expects a count of 0.
void Direct3D9GPU::Clear(unsigned int count, unsigned int, unsigned int color, float z, unsigned int stencil)
{
    device->Clear(count, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, color, z, stencil);
}

void Direct3D9GPU::Present()
{
    device->Present(nullptr, nullptr, nullptr, nullptr);
}

void Direct3D9GPU::SetVertexBuffer(IVidlayVertexbuffer* buffer)
{
    if (!buffer)
    {
        device->SetStreamSource(0, nullptr, 0, 0);
        return;
    }
    device->SetStreamSource(0, nativeOf<IDirect3DVertexBuffer9>(buffer->get()), 0, buffer->getStrideInBytes());
}

void Direct3D9GPU::SetIndexBuffer(IVidlayBuffer* buffer)
{
    device->SetIndices(buffer ? nativeOf<IDirect3DIndexBuffer9>(buffer->get()) : nullptr);
}

// Applying a state block sets its captured bindings in one call. A render buffer that holds no
// block takes the same path as null and clears stream 0, the indices and the declaration.
void Direct3D9GPU::setRenderbuffer(IVidlayRenderbuffer* buffer)
{
    IDirect3DStateBlock9* block = buffer ? nativeOf<IDirect3DStateBlock9>(buffer->get()) : nullptr;
    if (block)
    {
        block->Apply();
        return;
    }
    device->SetStreamSource(0, nullptr, 0, 0);
    device->SetIndices(nullptr);
    device->SetVertexDeclaration(nullptr);
}

void Direct3D9GPU::SetTexture(int stage, IVidlayTexture* texture)
{
    device->SetTexture(static_cast<DWORD>(stage), texture ? nativeOf<IDirect3DBaseTexture9>(texture->get()) : nullptr);
}

// The cast requires a non-null target to be a Direct3D9Rendertarget. One whose create has not
// yielded a surface has an empty slot and is treated like null.
void Direct3D9GPU::SetRendertarget(unsigned int index, IVidlayRendertarget*& target)
{
    IDirect3DSurface9* surface = target ? *static_cast<Direct3D9Rendertarget*>(target)->getSurfaceSlot() : nullptr;
    if (!surface)
    {
        unbindRendertarget(index);
        return;
    }
    device->SetRenderTarget(index, surface);
}

void Direct3D9GPU::CreateVertexDeclaration(const _VidlayVERTEXELEMENT* elements, IVidlayVertexDeclaration*& declaration)
{
    IDirect3DVertexDeclaration9* created = nullptr;
    if (elements)
    {
        // Element by element, end marker included: the numbering is Direct3D's.
        std::vector<D3DVERTEXELEMENT9> table;
        const _VidlayVERTEXELEMENT* element = elements;
        // The marker is tested after the copy, so it lands in the table too: two elements and the
        // marker give three entries. The source must contain the marker, as nothing else stops the
        // loop.
        do
        {
            D3DVERTEXELEMENT9 copied;
            std::memcpy(&copied, element, sizeof(copied));
            table.push_back(copied);
        } while ((element++)->Stream != VidlayDECL_END_STREAM);
        device->CreateVertexDeclaration(table.data(), &created);
    }
    declaration = reinterpret_cast<IVidlayVertexDeclaration*>(created);
}

void Direct3D9GPU::SetVertexDeclartion(IVidlayVertexDeclaration* declaration)
{
    // The declaration is the native pointer from CreateVertexDeclaration itself, not a wrapper, so
    // it is cast directly and not fetched through get().
    device->SetVertexDeclaration(reinterpret_cast<IDirect3DVertexDeclaration9*>(declaration));
}

void Direct3D9GPU::Create2DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture)
{
    texture = textureFromFile(D3DXCreateTextureFromFileInMemory, device, fileContents);
}

void Direct3D9GPU::Create3DTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture)
{
    texture = textureFromFile(D3DXCreateVolumeTextureFromFileInMemory, device, fileContents);
}

void Direct3D9GPU::CreateCubeTextureFromMem(YarrimKeel::IBinaryData* fileContents, IVidlayTexture*& texture)
{
    texture = textureFromFile(D3DXCreateCubeTextureFromFileInMemory, device, fileContents);
}

void Direct3D9GPU::CreateVertexBuffer(unsigned int bytes, IVidlayVertexbuffer*& buffer)
{
    IDirect3DVertexBuffer9* created = nullptr;
    device->CreateVertexBuffer(bytes, 0, vertexFormat, D3DPOOL_MANAGED, &created, nullptr);
    buffer = reinterpret_cast<IVidlayVertexbuffer*>(created);
}

void Direct3D9GPU::CreateIndexBuffer(unsigned int bytes, IVidlayIndexbuffer*& buffer)
{
    IDirect3DIndexBuffer9* created = nullptr;
    // The length is in bytes: 600 bytes hold 300 indices of 16 bits, none of which can exceed
    // 65535.
    device->CreateIndexBuffer(bytes, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &created, nullptr);
    buffer = reinterpret_cast<IVidlayIndexbuffer*>(created);
}

void Direct3D9GPU::CreateEffect(YarrimKeel::IBinaryData* fileContents, IVidlayEffect*& effect)
{
    ID3DXEffect* created = nullptr;
    ID3DXBuffer* errors = nullptr;
    HRESULT result = D3DERR_INVALIDCALL;
    if (fileContents)
        result = D3DXCreateEffect(device, fileContents->getContentAsChar(), lengthOf(fileContents), nullptr, nullptr, 0,
                                  nullptr, &created, &errors);
    if (FAILED(result))
    {
        std::cout << "Error: " << DXGetErrorString(result) << " error description: " << DXGetErrorDescription(result)
                  << std::endl;
        if (errors)
            std::cout << "compile errors: " << textOf(errors) << std::endl;
        std::cout << "cwd: " << workingDirectory() << std::endl;
    }
    // The compiler can hand back messages on success too, such as warnings, so this release stands
    // outside the failure branch.
    if (errors)
        errors->Release();
    effect = reinterpret_cast<IVidlayEffect*>(created);
}

void Direct3D9GPU::CreateRendertarget(YarrimKeel::IBinaryData* description, IVidlayTexture*& texture)
{
    IDirect3DTexture9* created = nullptr;
    if (description)
    {
        Direct3D9Rendertarget::Description size;
        // The argument stands for a description record, not a data object.
        std::memcpy(&size, static_cast<const void*>(description), sizeof(size));
        // Direct3D requires render targets to be in the default pool. Zero levels asks for the
        // full mipmap chain: 256 by 256 gives 9 levels, from 256 down to 1.
        device->CreateTexture(size.width, size.height, 0, D3DUSAGE_RENDERTARGET, static_cast<D3DFORMAT>(size.format),
                              D3DPOOL_DEFAULT, &created, nullptr);
    }
    texture = reinterpret_cast<IVidlayTexture*>(created);
}

VidlayGPUInfo* Direct3D9GPU::getInfo()
{
    return nullptr;
}

IVidlayResourceFactory* Direct3D9GPU::getResourceFactory()
{
    return resourceFactory;
}

// Reads from index 0 with base vertex 0, so the indices used must lie between 0 and vertexCount -
// 1. The vertex and index buffers must already be bound.
void Direct3D9GPU::draw(D3DPRIMITIVETYPE type, unsigned int vertexCount, unsigned int primitiveCount)
{
    device->DrawIndexedPrimitive(type, 0, 0, vertexCount, 0, primitiveCount);
}

void Direct3D9GPU::drawSurface(VidlaySurface* surface)
{
    // Three indices make a triangle: 36 give 12, and integer division drops an incomplete one, so
    // 37 also give 12.
    if (surface)
        draw(D3DPT_TRIANGLELIST, surface->vertexCount, surface->indexCount / 3);
}

void Direct3D9GPU::drawLine(VidlayLine* line)
{
    if (line)
        draw(D3DPT_LINELIST, line->vertexCount, line->indexCount / 2);
}

void Direct3D9GPU::drawPoints(VidlayPoint* points)
{
    if (points)
        draw(D3DPT_POINTLIST, points->vertexCount, points->indexCount);
}

IVidlayPixelBuffer* Direct3D9GPU::getBackbuffer()
{
    IDirect3DSurface9* surface = nullptr;
    // If this fails, surface stays null and setSurface turns that into width, height and format 0.
    device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface);
    Direct3D9Pixelbuffer* backBuffer = new Direct3D9Pixelbuffer();
    backBuffer->setSurface(&surface);
    // The pixel buffer has read what it needs.
    if (surface)
        surface->Release();
    return backBuffer;
}

std::string Direct3D9GPU::getDetailedVersion()
{
    return std::to_string(majorVersion) + "_" + std::to_string(minorVersion);
}
}
