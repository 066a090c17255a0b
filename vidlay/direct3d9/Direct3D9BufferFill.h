#pragma once

#include <cstring>

#include "platform/direct3d9/Direct3D9Platform.h"

namespace YarrimVidlay
{
	// Copies size bytes from data into a native vertex or index buffer;
	// nothing without a buffer or data.
	template <class Native>
	void fillNativeBuffer(Native* buffer, unsigned int size, const void* data)
	{
		if (!buffer || !data || size == 0)
			return;
		void* locked = nullptr;
		if (FAILED(buffer->Lock(0, size, &locked, 0)) || !locked)
			return;
		std::memcpy(locked, data, size);
		buffer->Unlock();
	}
}
