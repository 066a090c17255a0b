#pragma once

#include "vidlay/IVidlayVertexbuffer.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"

namespace YarrimVidlay
{
	// Vertices of the one 36-byte layout in Direct3D's managed pool.
	class Direct3D9Vertexbuffer : public Direct3D9Resource, public IVidlayVertexbuffer
	{
	public:
		Direct3D9Vertexbuffer();

		void* get() override { return Direct3D9Resource::get(); }
		void release() override { Direct3D9Resource::release(); }
		void create(unsigned int bytes) override;
		// Copies the whole size from data; nothing when the buffer was not made.
		void fill(void* data) override;
		unsigned int getStrideInBytes() override;

	private:
		unsigned int size;
	};
}
