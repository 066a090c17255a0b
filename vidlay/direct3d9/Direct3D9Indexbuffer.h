#pragma once

#include "vidlay/IVidlayIndexbuffer.h"
#include "vidlay/direct3d9/Direct3D9Resource.h"

namespace YarrimVidlay
{
	// 16-bit indices in Direct3D's managed pool.
	class Direct3D9Indexbuffer : public Direct3D9Resource, public IVidlayIndexbuffer
	{
	public:
		Direct3D9Indexbuffer();

		void* get() override { return Direct3D9Resource::get(); }
		void release() override { Direct3D9Resource::release(); }
		void create(unsigned int bytes) override;
		// Copies the whole size from data; nothing when the buffer was not made.
		void fill(void* data) override;

	private:
		unsigned int size;
	};
}
