#pragma once

#include "foundation/keel/IBinaryData.h"

namespace YarrimKeel
{

// Reports a content pointer and a size. It never owns or frees the content:
// copies share the same bytes.
class BinaryData : public IBinaryData
{
public:
    BinaryData();
    // Reports other's content and size; a null other gives an empty object.
    explicit BinaryData(IBinaryData* other);
    BinaryData(const BinaryData& other) = default;
    BinaryData& operator=(const BinaryData& other) = default;
    ~BinaryData() override;

    char* getContentAsChar() override;
    unsigned long getContentSize() override;
    void setContent(void* content) override;
    void setContentSize(unsigned long size) override;

private:
    void* content;
    unsigned long size;
};

}   // namespace YarrimKeel
