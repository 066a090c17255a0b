/*
 * Has the GPU make the index buffer and keeps the native pointer and byte size for filling. setGPU
 * must come before create, and create before fill, which uses both stored values.
 */
#include "vidlay/direct3d9/Direct3D9Indexbuffer.h"

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/direct3d9/Direct3D9BufferFill.h"

namespace YarrimVidlay
{
	Direct3D9Indexbuffer::Direct3D9Indexbuffer()
		: size(0)
	{
	}

	void Direct3D9Indexbuffer::create(unsigned int bytes)
	{
		size = bytes;
		IVidlayIndexbuffer* created = nullptr;
		gpu->CreateIndexBuffer(bytes, created);
		handle = reinterpret_cast<IDirect3DIndexBuffer9*>(created);
	}

	void Direct3D9Indexbuffer::fill(void* data)
	{
		fillNativeBuffer(static_cast<IDirect3DIndexBuffer9*>(handle), size, data);
	}
}
