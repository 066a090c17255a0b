#pragma once

namespace YarrimCollections
{

// Walk protocol shared by every collection: the callback gets the caller's
// context and one element; a false result ends or prunes the walk.
template <class T>
class ICollection
{
public:
    typedef bool (*TraverseCallback)(void* context, T* element);

    virtual bool traverse(void* context, TraverseCallback callback) = 0;

protected:
    ICollection() = default;
    ICollection(const ICollection&) = default;
    ICollection& operator=(const ICollection&) = default;
    // Not virtual: collections are never deleted through this interface.
    ~ICollection() = default;
};

}   // namespace YarrimCollections
