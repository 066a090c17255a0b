#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/direct3d9/ComObject.h"
#include "platform/direct3d9/ComRef.h"
#include "platform/direct3d9/DeviceState.h"
#include "platform/direct3d9/EffectDescription.h"
#include "platform/direct3d9/ID3DXEffect.h"

namespace YarrimD3D9
{

// An effect over its declared parameters and its first technique, which is
// the current one. Values are copied when they are set; every call goes to
// the call log of the device the effect was made for.
class Effect : public ComObject<ID3DXEffect>
{
public:
    Effect(std::shared_ptr<DeviceState> device, const EffectDescription& description);

    HRESULT Begin(UINT* passes, DWORD flags) override;
    HRESULT BeginPass(UINT pass) override;
    HRESULT CommitChanges() override;
    HRESULT EndPass() override;
    HRESULT End() override;
    HRESULT SetValue(D3DXHANDLE parameter, const void* data, UINT bytes) override;
    HRESULT SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture) override;

    // Empty for a name the effect does not declare.
    std::vector<unsigned char> value(const std::string& parameter) const;
    IDirect3DBaseTexture9* texture(const std::string& parameter) const;

private:
    struct Slot
    {
        EffectParameter declaration;
        std::vector<unsigned char> bytes;
        ComRef<IDirect3DBaseTexture9> texture;
    };

    Slot* slot(D3DXHANDLE parameter);
    HRESULT logged(const std::string& line, HRESULT result);
    UINT passCount() const;

    std::shared_ptr<DeviceState> device;
    EffectDescription declared;
    std::map<std::string, Slot> slots;
    bool begun = false;
    bool inPass = false;
};

}   // namespace YarrimD3D9
