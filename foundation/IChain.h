#pragma once

namespace YarrimCollections
{

// Declared for a chain collection that nothing implements yet: 13
// operations on the chain and 2 on each of its links.
class IChain
{
public:
    class ILink
    {
    public:
        virtual void* getData() = 0;
        virtual ILink* getNext() = 0;

    protected:
        ILink() = default;
        ILink(const ILink&) = default;
        ILink& operator=(const ILink&) = default;
    };

    virtual void clear() = 0;
    virtual int count() = 0;
    virtual ILink* first() = 0;
    virtual ILink* last() = 0;
    virtual ILink* getAt(int index) = 0;
    virtual void append(void* data) = 0;
    virtual void prepend(void* data) = 0;
    virtual void insert(void* data, int index) = 0;
    virtual int remove(void* data) = 0;
    virtual void* removeFirst() = 0;
    virtual void* removeLast() = 0;
    virtual void* removeAt(int index) = 0;
    virtual int contains(void* data) = 0;

protected:
    IChain() = default;
    IChain(const IChain&) = default;
    IChain& operator=(const IChain&) = default;
};

}   // namespace YarrimCollections
