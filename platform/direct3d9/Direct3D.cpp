/*
 * Answers Direct3D 9 adapter queries and device creation from the scripts held by the Machine
 * instance. The queries look the adapter up through adapterAt and turn a null result into a zero
 * count or D3DERR_INVALIDCALL. CreateDevice takes its outcome from the machine's next scripted
 * attempt and appends a record of the call to the machine, refused calls included.
 */
#include "platform/direct3d9/Direct3D.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/direct3d9/Device.h"
#include "platform/direct3d9/Machine.h"

namespace YarrimD3D9
{

namespace
{

// Null when the index is out of range; otherwise a pointer into the machine's own list, so it is
// used within one call and not kept.
const AdapterScript* adapterAt(UINT adapter)
{
    const auto& adapters = Machine::instance().adapters;
    return adapter < adapters.size() ? &adapters[adapter] : nullptr;
}

}   // namespace

Direct3D::Direct3D()
    : ComObject<IDirect3D9>("Direct3D")
{
}

UINT Direct3D::GetAdapterCount()
{
    return static_cast<UINT>(Machine::instance().adapters.size());
}

HRESULT Direct3D::GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER9* identifier)
{
    const AdapterScript* script = adapterAt(adapter);
    if (!script || !identifier || script->identifierFails)
        return D3DERR_INVALIDCALL;
    // A description of the array's length or more fills it without a
    // terminating zero, so callers must keep within the array.
    std::memset(identifier, 0, sizeof(*identifier));
    std::memcpy(identifier->Description, script->description.data(),
                std::min<std::size_t>(script->description.size(), sizeof(identifier->Description)));
    std::snprintf(identifier->DeviceName, sizeof(identifier->DeviceName), "DISPLAY%u", adapter + 1);
    return S_OK;
}

UINT Direct3D::GetAdapterModeCount(UINT adapter, D3DFORMAT format)
{
    const AdapterScript* script = adapterAt(adapter);
    if (!script)
        return 0;
    // Modes listed as failing are counted too, so a caller that enumerates up to this count can
    // meet the scripted failures.
    return static_cast<UINT>(std::count_if(script->modes.begin(), script->modes.end(),
                                           [format](const D3DDISPLAYMODE& mode) { return mode.Format == format; }));
}

HRESULT Direct3D::EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* displayMode)
{
    const AdapterScript* script = adapterAt(adapter);
    if (!script || !displayMode)
        return D3DERR_INVALIDCALL;
    // What a failed call leaves in the mode is undefined; callers must test
    // the result, so it is left as garbage.
    if (std::find(script->failingModes.begin(), script->failingModes.end(), mode) != script->failingModes.end())
    {
        *displayMode = {0xDEADBEEF, 0xDEADBEEF, 0xDEADBEEF, D3DFMT_UNKNOWN};
        return D3DERR_NOTAVAILABLE;
    }
    // The mode number counts only modes of the wanted format. With formats A, B, A in the script,
    // mode 1 of format A is the third entry.
    UINT index = 0;
    for (const D3DDISPLAYMODE& candidate : script->modes)
    {
        if (candidate.Format != format)
            continue;
        if (index++ == mode)
        {
            *displayMode = candidate;
            return S_OK;
        }
    }
    return D3DERR_INVALIDCALL;
}

HRESULT Direct3D::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                               D3DPRESENT_PARAMETERS* presentationParameters, IDirect3DDevice9** device)
{
    Machine& machine = Machine::instance();
    DeviceAttempt attempt;
    attempt.adapter = adapter;
    attempt.type = type;
    attempt.focusWindow = focusWindow;
    attempt.behaviourFlags = behaviourFlags;
    // Copied before the device is made, so the record holds the parameters as the caller passed
    // them.
    if (presentationParameters)
        attempt.parameters = *presentationParameters;

    // A windowed device needs a focus or a device window.
    if (!device || !presentationParameters || !adapterAt(adapter) ||
        (!focusWindow && !presentationParameters->hDeviceWindow))
    {
        attempt.result = D3DERR_INVALIDCALL;
    }
    else
    {
        // Only a call with valid arguments uses up a scripted attempt, and only here is the
        // caller's device pointer written: null on a scripted failure, the new device on success.
        DeviceAttemptScript outcome = machine.nextAttempt();
        attempt.result = outcome.result;
        *device = nullptr;
        if (SUCCEEDED(outcome.result))
            *device = new Device({adapter, type, focusWindow, behaviourFlags}, *presentationParameters,
                                 outcome.pixelShaderVersion);
    }
    machine.records.push_back(attempt);
    return attempt.result;
}

}   // namespace YarrimD3D9
