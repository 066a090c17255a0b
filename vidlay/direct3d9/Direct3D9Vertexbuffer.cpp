#include "vidlay/direct3d9/Direct3D9Vertexbuffer.h"

#include "platform/direct3d9/Direct3D9Platform.h"
#include "vidlay/IVidlayGPU.h"
#include "vidlay/VidlayVertex.h"
#include "vidlay/direct3d9/Direct3D9BufferFill.h"

namespace YarrimVidlay
{
	Direct3D9Vertexbuffer::Direct3D9Vertexbuffer()
		: size(0)
	{
	}

	void Direct3D9Vertexbuffer::create(unsigned int bytes)
	{
		size = bytes;
		IVidlayVertexbuffer* created = nullptr;
		gpu->CreateVertexBuffer(bytes, created);
		handle = reinterpret_cast<IDirect3DVertexBuffer9*>(created);
	}

	void Direct3D9Vertexbuffer::fill(void* data)
	{
		fillNativeBuffer(static_cast<IDirect3DVertexBuffer9*>(handle), size, data);
	}

	unsigned int Direct3D9Vertexbuffer::getStrideInBytes()
	{
		return sizeof(VidlayVertex);
	}
}
