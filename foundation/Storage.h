#pragma once

#include <algorithm>
#include <climits>
#include <iostream>

namespace YarrimCollections
{

// Block pool: hands out T objects from blocks that are allocated whole and
// never moved, so an element's address stays valid for its block's life.
// Objects are constructed when their block is made and destroyed when it is
// freed; handing a slot out or back leaves the object as its last user left it.
template <class T>
class Storage
{
public:
    Storage() {}
    ~Storage();

    // Two pools sharing one block table would free it twice.
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    void setup(int initialBlockSize, float growth);
    T* newElement();
    void deleteElement(T* element);
    void clear();
    void tearDown();

    bool isSetup() const { return m_bSetup; }
    int getInitialBlockSize() const { return m_iInitialBlockSize; }
    float getGrowth() const { return m_fGrowth; }
    int getElementCount() const { return m_iElementCount; }
    int getBlockCount() const { return m_iBlockCount; }
    // Slots of block index, 0 when that block does not exist.
    int getBlockCapacity(int index) const;

private:
    struct Slot
    {
        T value;   // first, so the element pointer is the slot's address
        bool inUse = false;
    };

    struct Block
    {
        explicit Block(int size)
            : slots(new Slot[size])
            , capacity(size)
        {
        }
        ~Block()
        {
            for (int i = 0; i < capacity; ++i)
                slots[i].inUse = false;
            delete[] slots;
        }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;

        Slot* slots;
        int used = 0;
        int capacity;
    };

    // Rounded size of the block after one of the given size; at least one
    // slot, and never beyond what an int holds.
    static int nextBlockSize(int size, float growth);
    static int maxBlockCountFor(int initialBlockSize, float growth);
    // Block 0's size: the initial size, but never below one slot.
    int firstBlockSize() const { return m_iInitialBlockSize < 1 ? 1 : m_iInitialBlockSize; }
    void freeBlock(int index);
    void releaseTable();
    void growTableIfFull();
    T* takeSlot(Block* block);

    bool m_bSetup = false;
    Block** m_pBlocks = nullptr;
    // Entries allocated: the table doubles as blocks are added, up to the
    // maximum block count, since most pools never need a second block.
    int m_iTableSize = 0;
    int m_iElementCount = 0;
    int m_iMaxBlockCount = 0;
    int m_iBlockCount = 0;
    int m_iInitialBlockSize = 10;
    float m_fGrowth = 1.0f;

    static constexpr int m_iMaxNumBlocks = 128;
};

template <class T>
Storage<T>::~Storage()
{
    releaseTable();
}

template <class T>
int Storage<T>::nextBlockSize(int size, float growth)
{
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): the growth rule multiplies in float; sizes stay far below 2^24
    double next = static_cast<double>(size * growth) + 0.5;
    if (!(next >= 1.0))
        return 1;
    if (next >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(next);
}

template <class T>
int Storage<T>::maxBlockCountFor(int initialBlockSize, float growth)
{
    if (growth >= 1.0f)
        return m_iMaxNumBlocks;
    // A growth that stops shrinking the size above one slot would count
    // forever; such a pool gets the usual block limit instead.
    int count = 1;
    int size = initialBlockSize;
    while (size > 1 && count < m_iMaxNumBlocks)
    {
        ++count;
        size = nextBlockSize(size, growth);
    }
    return count;
}

template <class T>
void Storage<T>::setup(int initialBlockSize, float growth)
{
    if (m_pBlocks != nullptr)
    {
        // Printed as every model and sequence sets up its lists: no flush for each.
        std::cout << "Overriding container defaults\n";
        releaseTable();
    }
    m_iElementCount = 0;
    m_fGrowth = growth;
    m_iInitialBlockSize = initialBlockSize;
    m_iMaxBlockCount = maxBlockCountFor(initialBlockSize, growth);
    m_pBlocks = new Block*[1]();
    m_iTableSize = 1;
    m_pBlocks[0] = new Block(firstBlockSize());
    m_iBlockCount = 1;
    m_bSetup = true;
}

template <class T>
T* Storage<T>::takeSlot(Block* block)
{
    for (int i = 0; i < block->capacity; ++i)
    {
        Slot& slot = block->slots[i];
        if (!slot.inUse)
        {
            slot.inUse = true;
            ++block->used;
            ++m_iElementCount;
            return &slot.value;
        }
    }
    return nullptr;
}

template <class T>
T* Storage<T>::newElement()
{
    if (m_pBlocks == nullptr)
    {
        std::cout << "StorageContainer not setup" << std::endl;
        return nullptr;
    }
    for (int b = 0; b < m_iBlockCount; ++b)
    {
        if (m_pBlocks[b]->used < m_pBlocks[b]->capacity)
            return takeSlot(m_pBlocks[b]);
    }
    if (m_iBlockCount == m_iMaxBlockCount)
    {
        std::cout << "Container is Full!" << std::endl;
        return nullptr;
    }
    // After tearDown there is no last block: start again at the initial size.
    int size = m_iBlockCount == 0 ? firstBlockSize() : nextBlockSize(m_pBlocks[m_iBlockCount - 1]->capacity, m_fGrowth);
    growTableIfFull();
    Block* block = new Block(size);
    m_pBlocks[m_iBlockCount] = block;
    ++m_iBlockCount;
    return takeSlot(block);
}

template <class T>
void Storage<T>::deleteElement(T* element)
{
    if (element == nullptr)
        std::cout << "pElement==NULL" << std::endl;
    for (int b = 0; b < m_iBlockCount; ++b)
    {
        Block* block = m_pBlocks[b];
        for (int i = 0; i < block->capacity; ++i)
        {
            Slot& slot = block->slots[i];
            if (slot.inUse && &slot.value == element)
            {
                slot.inUse = false;
                --block->used;
                --m_iElementCount;
                return;
            }
        }
    }
    std::cout << "cannot delete pElement -> not found" << std::endl;
}

template <class T>
void Storage<T>::growTableIfFull()
{
    if (m_iBlockCount < m_iTableSize)
        return;
    int size = std::min(m_iTableSize * 2, m_iMaxBlockCount);
    Block** table = new Block*[size]();
    std::copy(m_pBlocks, m_pBlocks + m_iBlockCount, table);
    delete[] m_pBlocks;
    m_pBlocks = table;
    m_iTableSize = size;
}

template <class T>
void Storage<T>::freeBlock(int index)
{
    delete m_pBlocks[index];
    m_pBlocks[index] = nullptr;
}

template <class T>
void Storage<T>::clear()
{
    m_iElementCount = 0;
    if (m_iBlockCount == 0)
        return;
    for (int b = 1; b < m_iBlockCount; ++b)
        freeBlock(b);
    Block* first = m_pBlocks[0];
    for (int i = 0; i < first->capacity; ++i)
        first->slots[i].inUse = false;
    first->used = 0;
    m_iBlockCount = 1;
}

template <class T>
void Storage<T>::tearDown()
{
    clear();
    if (m_iBlockCount == 0)
        return;
    freeBlock(0);
    m_iBlockCount = 0;
}

template <class T>
void Storage<T>::releaseTable()
{
    tearDown();
    delete[] m_pBlocks;
    m_pBlocks = nullptr;
    m_iTableSize = 0;
    m_bSetup = false;
    m_iMaxBlockCount = 0;
    m_iBlockCount = 0;
}

template <class T>
int Storage<T>::getBlockCapacity(int index) const
{
    if (index < 0 || index >= m_iBlockCount)
        return 0;
    return m_pBlocks[index]->capacity;
}

}   // namespace YarrimCollections
