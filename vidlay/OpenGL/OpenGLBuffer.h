#pragma once

#include "foundation/keel/IBinaryData.h"
#include "vidlay/OpenGL/OpenGLResource.h"

namespace YarrimVidlay
{
// A GL buffer object of a fixed byte size.
class OpenGLBuffer : public OpenGLResource
{
public:
    virtual ~OpenGLBuffer();
    virtual void create(unsigned int bytes) = 0;
    virtual void fill(void* data) = 0;
    // create with the content's size, then fill with the content.
    virtual void create(YarrimKeel::IBinaryData* data);

protected:
    OpenGLBuffer();

    // Gives the buffer its storage and size bytes of data through target.
    void upload(unsigned int target, void* data);
    // Deletes the GL buffer; the name then reads all bits set.
    void deleteBuffer();

    unsigned int size;
};
}
