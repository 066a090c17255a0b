/*
 * Keeps an ordered sequence of pointers in linked items drawn from a block pool. Adding goes
 * through newItem and removal through deleteItem, which keep m_iCount in step, while the link
 * helpers only join items. Calls by index rely on lookup, which counts steps from either end, so
 * m_iCount must match the linked items when it runs. Searches by element compare pointers from the
 * front, so the first duplicate is found.
 */
#pragma once

#include "foundation/IList.h"
#include "foundation/Storage.h"

namespace YarrimCollections
{

// Doubly linked list of T pointers whose link items come from its own block
// pool. The elements are never constructed, copied or deleted by the list.
template <class T>
class List : public IList<T>
{
public:
    using typename IList<T>::TraverseCallback;

    struct Item
    {
        Item* prev = nullptr;
        Item* next = nullptr;
        T* data = nullptr;
    };

    List() { setup(10, 1.0f); }
    List(const List& other);
    List& operator=(const List& other);
    virtual ~List() {}

    bool traverse(void* context, TraverseCallback callback) override;
    void setup(int initialBlockSize, float growth) override;
    void clear() override;
    T* last() override;
    T* first() override;
    T* getAt(int index) override;
    int remove(T* element) override;
    T* removeLast() override;
    T* removeFirst() override;
    T* removeAt(int index) override;
    void insert(T* element, int index) override;
    void append(T* element) override;
    void prepend(T* element) override;
    void prependMultiple(T* array, int n) override;
    void appendMultiple(T* array, int n) override;
    void insertMultiple(int index, T* array, int n) override;
    void appendTo(IList<T>* other) override;
    void extractTo(unsigned start, unsigned end, IList<T>* other) override;
    void copyToArray(T** array) override;
    T** createArray() override;
    void extractToArray(unsigned start, unsigned end, T** array) override;
    void replace(T* oldElement, T* newElement) override;
    void replaceAt(int index, T* element) override;
    int count() override { return m_iCount; }
    void sort(bool (*compare)(T* a, T* b)) override;
    void move(T* element, int offset) override;
    int contains(T* element) override;

    bool isSetup() const { return m_bSetup; }

private:
    // Walks from the nearer end; an index below 0 gives the first item and
    // one of count or more the last. Null on an empty list.
    Item* lookup(int index);
    Item* lookupFrom(unsigned index);
    Item* newItem(T* element);
    void deleteItem(Item* item);
    Item* find(T* element, int* index);
    void unlink(Item* item);
    void linkAfter(Item* anchor, Item* item);
    void linkBefore(Item* anchor, Item* item);
    void appendAll(const List& other);

    bool m_bSetup = false;
    Storage<Item> m_items;
    // Result of the latest lookup; deleteItem nulls it when that item goes, so it does not point
    // at an item back in the pool.
    Item* m_pCurrent = nullptr;
    Item* m_pFirst = nullptr;
    Item* m_pLast = nullptr;
    int m_iCount = 0;
};

// The default constructor does not run here, so the pool is set up before appendAll draws items
// from it. Both lists then share the same elements.
template <class T>
List<T>::List(const List& other)
    : IList<T>(other)
{
    m_items.setup(other.m_items.getInitialBlockSize(), other.m_items.getGrowth());
    m_bSetup = true;
    appendAll(other);
}

template <class T>
List<T>& List<T>::operator=(const List& other)
{
    // Without this test clear would empty the source before it is copied.
    if (this == &other)
        return *this;
    clear();
    if (m_items.getInitialBlockSize() != other.m_items.getInitialBlockSize() ||
        m_items.getGrowth() != other.m_items.getGrowth())
        setup(other.m_items.getInitialBlockSize(), other.m_items.getGrowth());
    appendAll(other);
    return *this;
}

template <class T>
void List<T>::appendAll(const List& other)
{
    for (Item* item = other.m_pFirst; item != nullptr; item = item->next)
        append(item->data);
}

template <class T>
typename List<T>::Item* List<T>::lookup(int index)
{
    Item* item = nullptr;
    if (m_iCount > 0)
    {
        // With 5 items, index 1 is below 5 / 2 = 2 and takes one step from the front; index 3
        // takes 5 - 1 - 3 = 1 step back from the end. An index out of range skips the loop and
        // stays on the end item.
        if (index < m_iCount / 2)
        {
            item = m_pFirst;
            for (int i = 0; i < index; ++i)
                item = item->next;
        }
        else
        {
            item = m_pLast;
            for (int i = 0; i < m_iCount - 1 - index; ++i)
                item = item->prev;
        }
    }
    m_pCurrent = item;
    return item;
}

// Compares while still unsigned: a value too large for int could turn negative in the cast and
// select the first item instead of the last.
template <class T>
typename List<T>::Item* List<T>::lookupFrom(unsigned index)
{
    return lookup(index >= static_cast<unsigned>(m_iCount) ? m_iCount : static_cast<int>(index));
}

template <class T>
typename List<T>::Item* List<T>::newItem(T* element)
{
    Item* item = m_items.newElement();
    if (item == nullptr)
        return nullptr;
    // The pool may hand out a used item as it was left, so every field is written anew.
    item->prev = nullptr;
    item->next = nullptr;
    item->data = element;
    ++m_iCount;
    return item;
}

template <class T>
void List<T>::deleteItem(Item* item)
{
    // Unlinking comes first because it reads the item's links, and the count drops after it
    // because unlink tests for a count of 1.
    unlink(item);
    m_items.deleteElement(item);
    --m_iCount;
    if (m_pCurrent == item)
        m_pCurrent = nullptr;
}

// index may be null when the position is not wanted; it is written only on a match, so callers
// preset it to their value for not found.
template <class T>
typename List<T>::Item* List<T>::find(T* element, int* index)
{
    int i = 0;
    for (Item* item = m_pFirst; item != nullptr; item = item->next, ++i)
    {
        if (item->data == element)
        {
            if (index != nullptr)
                *index = i;
            return item;
        }
    }
    return nullptr;
}

// Expects m_iCount to still include item. The item's own prev and next stay as they were; the
// caller relinks it or returns it to the pool.
template <class T>
void List<T>::unlink(Item* item)
{
    if (m_iCount == 1)
    {
        m_pFirst = nullptr;
        m_pLast = nullptr;
    }
    else if (item == m_pFirst)
    {
        m_pFirst = item->next;
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): with two or more items the first has a successor
        m_pFirst->prev = nullptr;
    }
    else if (item == m_pLast)
    {
        m_pLast = item->prev;
        m_pLast->next = nullptr;
    }
    else
    {
        item->prev->next = item->next;
        item->next->prev = item->prev;
    }
}

template <class T>
void List<T>::linkAfter(Item* anchor, Item* item)
{
    item->prev = anchor;
    item->next = anchor->next;
    anchor->next = item;
    if (item->next != nullptr)
        item->next->prev = item;
    else
        m_pLast = item;
}

template <class T>
void List<T>::linkBefore(Item* anchor, Item* item)
{
    item->next = anchor;
    item->prev = anchor->prev;
    anchor->prev = item;
    if (item->prev != nullptr)
        item->prev->next = item;
    else
        m_pFirst = item;
}

// The callback must not remove the element after its own, because next already holds that item. An
// empty list gives true.
template <class T>
bool List<T>::traverse(void* context, TraverseCallback callback)
{
    Item* item = m_pFirst;
    while (item != nullptr)
    {
        // Taken first, so the callback may remove its own element.
        Item* next = item->next;
        if (!callback(context, item->data))
            return false;
        item = next;
    }
    return true;
}

template <class T>
void List<T>::setup(int initialBlockSize, float growth)
{
    clear();
    m_items.setup(initialBlockSize, growth);
    m_bSetup = true;
}

template <class T>
void List<T>::clear()
{
    while (m_pLast != nullptr)
        deleteItem(m_pLast);
}

template <class T>
T* List<T>::last()
{
    return m_pLast != nullptr ? m_pLast->data : nullptr;
}

template <class T>
T* List<T>::first()
{
    return m_pFirst != nullptr ? m_pFirst->data : nullptr;
}

template <class T>
T* List<T>::getAt(int index)
{
    // Only the upper bound is rejected: a negative index reaches lookup and gives the first
    // element.
    if (m_iCount == 0 || index >= m_iCount)
        return nullptr;
    return lookup(index)->data;
}

// Gives the position the element had, -1 when it is not found and -2 when the list is empty.
template <class T>
int List<T>::remove(T* element)
{
    if (m_iCount == 0)
        return -2;
    int index = -1;
    Item* item = find(element, &index);
    if (item == nullptr)
        return -1;
    deleteItem(item);
    return index;
}

template <class T>
T* List<T>::removeLast()
{
    if (m_pLast == nullptr)
        return nullptr;
    T* data = m_pLast->data;
    deleteItem(m_pLast);
    return data;
}

template <class T>
T* List<T>::removeFirst()
{
    if (m_pFirst == nullptr)
        return nullptr;
    T* data = m_pFirst->data;
    deleteItem(m_pFirst);
    return data;
}

template <class T>
T* List<T>::removeAt(int index)
{
    if (m_iCount == 0 || index >= m_iCount)
        return nullptr;
    Item* item = lookup(index);
    T* data = item->data;
    deleteItem(item);
    return data;
}

template <class T>
void List<T>::insert(T* element, int index)
{
    if (index > m_iCount)
        return;
    // A negative index means the front, also on an empty list.
    if (index <= 0)
    {
        prepend(element);
        return;
    }
    if (index == m_iCount)
    {
        append(element);
        return;
    }
    // Looked up before newItem raises the count, which lookup uses to step from the end. With A,
    // B, C and index 2 it takes 3 - 1 - 2 = 0 steps back and finds C; with a count of 4 it would
    // step once and find B.
    Item* anchor = lookup(index);
    Item* item = newItem(element);
    if (item != nullptr)
        linkBefore(anchor, item);
}

template <class T>
void List<T>::append(T* element)
{
    Item* item = newItem(element);
    if (item == nullptr)
        return;
    item->prev = m_pLast;
    if (m_pLast != nullptr)
        m_pLast->next = item;
    else
        m_pFirst = item;
    m_pLast = item;
}

template <class T>
void List<T>::prepend(T* element)
{
    Item* item = newItem(element);
    if (item == nullptr)
        return;
    item->next = m_pFirst;
    if (m_pFirst != nullptr)
        m_pFirst->prev = item;
    else
        m_pLast = item;
    m_pFirst = item;
}

// Each element goes in front of the one before, so a, b, c put before x gives c, b, a, x. The list
// keeps addresses into array, which must outlive them.
template <class T>
void List<T>::prependMultiple(T* array, int n)
{
    for (int i = 0; i < n; ++i)
        prepend(&array[i]);
}

template <class T>
void List<T>::appendMultiple(T* array, int n)
{
    for (int i = 0; i < n; ++i)
        append(&array[i]);
}

template <class T>
void List<T>::insertMultiple(int index, T* array, int n)
{
    if (index > m_iCount)
        return;
    // From the front when negative, so the array keeps its order there too.
    if (index < 0)
        index = 0;
    for (int i = 0; i < n; ++i)
        insert(&array[i], index + i);
}

template <class T>
void List<T>::appendTo(IList<T>* other)
{
    // Bounded by the count, so appending a list to itself ends.
    int remaining = m_iCount;
    for (Item* item = m_pFirst; item != nullptr && remaining > 0; item = item->next, --remaining)
        other->append(item->data);
}

template <class T>
void List<T>::extractTo(unsigned start, unsigned end, IList<T>* other)
{
    // Bounded by the count, so extracting a list into itself ends.
    const unsigned size = static_cast<unsigned>(m_iCount);
    Item* item = lookupFrom(start);
    unsigned position = start < size ? start : size - 1u;
    // end is exclusive and counts only when above start and below the size; otherwise the copy
    // runs to the last element. With 5 elements, 1 and 3 give elements 1 and 2, while a start of 9
    // gives just the last.
    const unsigned stop = end > start && end < size ? end : size;
    for (; item != nullptr && position < stop; item = item->next, ++position)
        other->append(item->data);
}

template <class T>
void List<T>::copyToArray(T** array)
{
    if (array == nullptr)
        return;
    int i = 0;
    for (Item* item = m_pFirst; item != nullptr; item = item->next)
        array[i++] = item->data;
}

// The caller frees the result with delete[], also for an empty list, where new gives an array of
// no elements rather than null.
template <class T>
T** List<T>::createArray()
{
    T** array = new T*[m_iCount];
    copyToArray(array);
    return array;
}

template <class T>
void List<T>::extractToArray(unsigned start, unsigned end, T** array)
{
    if (array == nullptr)
        return;
    const unsigned wanted = end - start;
    unsigned written = 0;
    for (Item* item = lookupFrom(start); item != nullptr && written < wanted; item = item->next)
        array[written++] = item->data;
}

template <class T>
void List<T>::replace(T* oldElement, T* newElement)
{
    Item* item = find(oldElement, nullptr);
    if (item != nullptr)
        item->data = newElement;
}

template <class T>
void List<T>::replaceAt(int index, T* element)
{
    if (m_iCount == 0 || index >= m_iCount)
        return;
    lookup(index)->data = element;
}

// Bubble sort that swaps the pointers and leaves the links alone, until a pass makes no swap.
// compare must be false for equal elements, or two of them would be swapped for ever. With a > b,
// 3, 1, 2 becomes 1, 2, 3 in the first pass and a second confirms it.
template <class T>
void List<T>::sort(bool (*compare)(T* a, T* b))
{
    bool swapped = true;
    while (swapped)
    {
        swapped = false;
        for (Item* item = m_pFirst; item != nullptr && item->next != nullptr; item = item->next)
        {
            if (compare(item->data, item->next->data))
            {
                T* data = item->data;
                item->data = item->next->data;
                item->next->data = data;
                swapped = true;
            }
        }
    }
}

template <class T>
void List<T>::move(T* element, int offset)
{
    Item* item = find(element, nullptr);
    if (item == nullptr || offset == 0)
        return;
    // An offset past either end stops at that end.
    Item* anchor = item;
    if (offset > 0)
    {
        for (int i = 0; i < offset && anchor->next != nullptr; ++i)
            anchor = anchor->next;
    }
    else
    {
        for (int i = 0; i > offset && anchor->prev != nullptr; --i)
            anchor = anchor->prev;
    }
    if (anchor == item)
        return;
    // At least two items exist here, as anchor differs from item, and the count is the same after
    // relinking. In A, B, C, D, moving B by 5 stops at D and gives A, C, D, B.
    unlink(item);
    if (offset > 0)
        linkAfter(anchor, item);
    else
        linkBefore(anchor, item);
}

template <class T>
int List<T>::contains(T* element)
{
    // Stays -1 when find has no match; 0 means found at the front, so the result is no plain yes
    // or no.
    int index = -1;
    find(element, &index);
    return index;
}

}   // namespace YarrimCollections
