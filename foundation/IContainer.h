/*
 * Interface of a collection that makes its own elements: insert, append and prepend take no object
 * but return one, and the remove calls take it out again. Ordering calls work on the same objects
 * and create none.
 */
#pragma once

#include "foundation/ICollection.h"
#include "foundation/IList.h"

namespace YarrimCollections
{

// Owning collection: adding hands out one of its own objects to fill.
template <class T>
class IContainer : public ICollection<T>
{
public:
    using typename ICollection<T>::TraverseCallback;

    bool traverse(void* context, TraverseCallback callback) override = 0;
    virtual bool isSetup() = 0;
    virtual void setup(int initialBlockSize, float growth) = 0;
    virtual void clear() = 0;
    virtual T* last() = 0;
    virtual T* first() = 0;
    virtual T* getAt(int index) = 0;
    virtual int remove(T* object) = 0;
    virtual void removeLast() = 0;
    virtual void removeFirst() = 0;
    virtual void removeAt(int index) = 0;
    virtual T* insert(int index) = 0;
    virtual T* append() = 0;
    virtual T* prepend() = 0;
    virtual int count() = 0;
    virtual void sort(bool (*compare)(T* a, T* b)) = 0;
    virtual void move(T* object, int offset) = 0;
    virtual int contains(T* object) = 0;
    // Container returns its live order here, so an element removed through this list leaves the
    // order but stays in the pool.
    virtual IList<T>* getList() = 0;

protected:
    IContainer() = default;
    IContainer(const IContainer&) = default;
    IContainer& operator=(const IContainer&) = default;
    ~IContainer() = default;
};

}   // namespace YarrimCollections
