/*
 * Interface of an ordered pointer sequence that can be edited by element or by position, and
 * copied in whole or part to another list or a plain array. Since only pointers are held, the
 * elements must outlive their place in the list.
 */
#pragma once

#include "foundation/ICollection.h"

namespace YarrimCollections
{

// Ordered collection of T pointers; it never owns the elements.
template <class T>
class IList : public ICollection<T>
{
public:
    using typename ICollection<T>::TraverseCallback;

    bool traverse(void* context, TraverseCallback callback) override = 0;
    virtual void setup(int initialBlockSize, float growth) = 0;
    virtual void clear() = 0;
    virtual T* last() = 0;
    virtual T* first() = 0;
    virtual T* getAt(int index) = 0;
    virtual int remove(T* element) = 0;
    virtual T* removeLast() = 0;
    virtual T* removeFirst() = 0;
    virtual T* removeAt(int index) = 0;
    virtual void insert(T* element, int index) = 0;
    virtual void append(T* element) = 0;
    virtual void prepend(T* element) = 0;
    // The three Multiple calls take an array of T objects, not of pointers; List stores the
    // address of each one.
    virtual void prependMultiple(T* array, int n) = 0;
    virtual void appendMultiple(T* array, int n) = 0;
    virtual void insertMultiple(int index, T* array, int n) = 0;
    virtual void appendTo(IList<T>* other) = 0;
    virtual void extractTo(unsigned start, unsigned end, IList<T>* other) = 0;
    virtual void copyToArray(T** array) = 0;
    // List allocates this array with new[] and keeps no hold on it, so the caller must delete[]
    // it.
    virtual T** createArray() = 0;
    virtual void extractToArray(unsigned start, unsigned end, T** array) = 0;
    virtual void replace(T* oldElement, T* newElement) = 0;
    virtual void replaceAt(int index, T* element) = 0;
    virtual int count() = 0;
    virtual void sort(bool (*compare)(T* a, T* b)) = 0;
    virtual void move(T* element, int offset) = 0;
    virtual int contains(T* element) = 0;

protected:
    IList() = default;
    IList(const IList&) = default;
    IList& operator=(const IList&) = default;
    ~IList() = default;
};

}   // namespace YarrimCollections
