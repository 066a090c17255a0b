#pragma once

#include "foundation/IContainer.h"
#include "foundation/List.h"
#include "foundation/Storage.h"

namespace YarrimCollections
{

// Owns T objects in a block pool and keeps their order in a list. Objects
// given back are not reset: the next add may hand one out as it was left.
template <class T>
class Container : public IContainer<T>
{
public:
    using typename IContainer<T>::TraverseCallback;

    Container() { m_objects.setup(10, 1.0f); }
    virtual ~Container() { clear(); }

    // Two containers sharing one pool would destroy its objects twice.
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    bool traverse(void* context, TraverseCallback callback) override { return m_order.traverse(context, callback); }
    bool isSetup() override { return m_order.isSetup(); }
    void setup(int initialBlockSize, float growth) override
    {
        m_objects.setup(initialBlockSize, growth);
        m_order.setup(initialBlockSize, growth);
    }
    void clear() override
    {
        m_order.clear();
        m_objects.clear();
    }
    T* last() override { return m_order.last(); }
    T* first() override { return m_order.first(); }
    T* getAt(int index) override { return m_order.getAt(index); }
    int remove(T* object) override
    {
        int index = m_order.remove(object);
        m_objects.deleteElement(object);
        return index;
    }
    void removeLast() override { m_objects.deleteElement(m_order.removeLast()); }
    void removeFirst() override { m_objects.deleteElement(m_order.removeFirst()); }
    void removeAt(int index) override { m_objects.deleteElement(m_order.removeAt(index)); }
    T* insert(int index) override;
    T* append() override;
    T* prepend() override;
    int count() override { return m_order.count(); }
    void sort(bool (*compare)(T* a, T* b)) override { m_order.sort(compare); }
    void move(T* object, int offset) override { m_order.move(object, offset); }
    int contains(T* object) override { return m_order.contains(object); }
    IList<T>* getList() override { return &m_order; }

private:
    Storage<T> m_objects;
    List<T> m_order;
};

template <class T>
T* Container<T>::insert(int index)
{
    // An index the order would ignore must not strand a pool object.
    if (index > m_order.count())
        return nullptr;
    T* object = m_objects.newElement();
    if (object == nullptr)
        return nullptr;
    m_order.insert(object, index);
    return object;
}

template <class T>
T* Container<T>::append()
{
    T* object = m_objects.newElement();
    if (object != nullptr)
        m_order.append(object);
    return object;
}

template <class T>
T* Container<T>::prepend()
{
    T* object = m_objects.newElement();
    if (object != nullptr)
        m_order.prepend(object);
    return object;
}

}   // namespace YarrimCollections
