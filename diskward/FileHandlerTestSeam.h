#pragma once

#include "diskward/FileHandler.h"

namespace YarrimDiskward
{
// For tests: called on the worker after each chunk of an asynchronous load,
// once its progress is set and before it looks for a cancellation, so that a
// test can hold the load at a known point. Null switches it off.
void onAsyncChunkForTests(void (*afterChunk)(const FileHandler::HandlerParams& params));
}
