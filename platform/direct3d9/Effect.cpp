/*
 * Keeps an effect's parameter values and enforces the order of its calls. The constructor makes
 * one slot for each declared name; SetValue and SetTexture check their input against the slot's
 * declaration before changing it, and value and texture read the slots back. Begin, BeginPass,
 * EndPass and End move the begun and inPass flags, and a call out of order fails with
 * D3DERR_INVALIDCALL. Refused calls are logged as well, with their failure code.
 */
#include "platform/direct3d9/Effect.h"

#include <cstring>

#include "platform/direct3d9/D3D9Types.h"
#include "platform/direct3d9/ObjectRegistry.h"

namespace YarrimD3D9
{

Effect::Effect(std::shared_ptr<DeviceState> device, const EffectDescription& description)
    : ComObject<ID3DXEffect>("Effect")
    , device(std::move(device))
    , declared(description)
{
    for (const EffectParameter& parameter : declared.parameters)
    {
        Slot& made = slots[parameter.name];
        made.declaration = parameter;
        // Only value parameters have bytes, zeroed until SetValue: a float4 starts as 16 zero
        // bytes. SetValue copies into this buffer without growing it, so its length must stay the
        // declared size.
        made.bytes.assign(parameter.kind == EffectParameter::Value ? parameter.size : 0, 0);
    }
}

HRESULT Effect::logged(const std::string& line, HRESULT result)
{
    return device->log.add(line, result);
}

UINT Effect::passCount() const
{
    return declared.techniques.empty() ? 0 : static_cast<UINT>(declared.techniques.front().passes.size());
}

Effect::Slot* Effect::slot(D3DXHANDLE parameter)
{
    // A std::string cannot be built from a null pointer, which the lookup below would do.
    if (!parameter)
        return nullptr;
    auto found = slots.find(parameter);
    return found == slots.end() ? nullptr : &found->second;
}

HRESULT Effect::Begin(UINT* passes, DWORD)
{
    if (begun || declared.techniques.empty())
        return logged("Begin", D3DERR_INVALIDCALL);
    begun = true;
    if (passes)
        *passes = passCount();
    return logged("Begin", S_OK);
}

HRESULT Effect::BeginPass(UINT pass)
{
    std::string line = "BeginPass " + std::to_string(pass);
    // Pass numbers start at 0, so an effect with two passes takes 0 and 1; the open pass must end
    // before another begins.
    if (!begun || inPass || pass >= passCount())
        return logged(line, D3DERR_INVALIDCALL);
    inPass = true;
    return logged(line, S_OK);
}

HRESULT Effect::CommitChanges()
{
    return logged("CommitChanges", inPass ? S_OK : D3DERR_INVALIDCALL);
}

HRESULT Effect::EndPass()
{
    if (!inPass)
        return logged("EndPass", D3DERR_INVALIDCALL);
    inPass = false;
    return logged("EndPass", S_OK);
}

HRESULT Effect::End()
{
    if (!begun)
        return logged("End", D3DERR_INVALIDCALL);
    begun = false;
    // An open pass is closed too, so that the next Begin does not start inside one.
    inPass = false;
    return logged("End", S_OK);
}

HRESULT Effect::SetValue(D3DXHANDLE parameter, const void* data, UINT bytes)
{
    std::string line = std::string("SetValue ") + (parameter ? parameter : "null");
    Slot* target = slot(parameter);
    if (!target || !data)
        return logged(line, D3DERR_INVALIDCALL);
    const EffectParameter& declaration = target->declaration;
    // D3DX_DEFAULT reads the whole declared parameter, arrays included.
    UINT count = bytes == D3DX_DEFAULT ? declaration.size : bytes;
    if (declaration.kind == EffectParameter::Texture)
    {
        // Every element read must be a texture or null; the first is kept.
        const UINT pointerBytes =
            sizeof(IDirect3DBaseTexture9*);   // NOLINT(bugprone-sizeof-expression): the elements are pointers
        std::vector<IDirect3DBaseTexture9*> elements(count / pointerBytes);
        // With 8-byte pointers and a declared array of two textures, 8 and 16 bytes are accepted,
        // 12 and 24 are refused.
        if (elements.empty() || count % pointerBytes != 0 || count > declaration.size)
            return logged(line, D3DERR_INVALIDCALL);
        std::memcpy(elements.data(), data, count);
        line += " " + ObjectRegistry::label(elements.front());
        for (IDirect3DBaseTexture9* element : elements)
            if (element && !ObjectRegistry::isTexture(element))
                return logged(line, D3DERR_INVALIDCALL);
        // Reached only when all elements passed, so a refused call leaves the earlier texture in
        // place.
        target->texture.reset(elements.front());
        return logged(line, S_OK);
    }
    if (declaration.kind != EffectParameter::Value || count == 0 || count > declaration.size)
        return logged(line, D3DERR_INVALIDCALL);
    // A count below the declared size overwrites the front and keeps the remaining bytes.
    std::memcpy(target->bytes.data(), data, count);
    return logged(line, S_OK);
}

HRESULT Effect::SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture)
{
    std::string line =
        std::string("SetTexture ") + (parameter ? parameter : "null") + " " + ObjectRegistry::label(texture);
    Slot* target = slot(parameter);
    if (!target || target->declaration.kind != EffectParameter::Texture ||
        (texture && !ObjectRegistry::isTexture(texture)))
        return logged(line, D3DERR_INVALIDCALL);
    target->texture.reset(texture);
    return logged(line, S_OK);
}

std::vector<unsigned char> Effect::value(const std::string& parameter) const
{
    auto found = slots.find(parameter);
    return found == slots.end() ? std::vector<unsigned char>() : found->second.bytes;
}

IDirect3DBaseTexture9* Effect::texture(const std::string& parameter) const
{
    auto found = slots.find(parameter);
    return found == slots.end() ? nullptr : found->second.texture.get();
}

}   // namespace YarrimD3D9
