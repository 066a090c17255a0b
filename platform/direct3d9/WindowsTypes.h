#pragma once

#include <cstdint>

// The Windows scalar types and result conventions that the Direct3D 9
// calls are declared with, at their Windows sizes.

// The calling conventions the platform declares its calls with; this
// machine has one convention, so they are empty.
#define WINAPI
#define STDMETHODCALLTYPE

typedef std::int32_t HRESULT;
typedef std::uint32_t DWORD;
typedef std::uint32_t UINT;
typedef std::uint32_t ULONG;
typedef std::int32_t INT;
typedef std::int32_t LONG;
typedef std::int32_t BOOL;
typedef std::uint16_t WORD;
typedef std::uint8_t BYTE;
typedef float FLOAT;
typedef void* HANDLE;

struct HWND__;
typedef HWND__* HWND;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

inline bool FAILED(HRESULT result)
{
    return result < 0;
}
inline bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

// The calling thread's active window.
HWND WINAPI GetActiveWindow();
