#pragma once

namespace YarrimD3D9
{

// One counted reference to a Direct3D object, as the device holds the
// objects bound to it.
template <class T>
class ComRef
{
public:
    ComRef() = default;
    explicit ComRef(T* object) { reset(object); }
    ComRef(const ComRef& other) { reset(other.pointer); }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): reset takes the new reference first
    ComRef& operator=(const ComRef& other)
    {
        reset(other.pointer);
        return *this;
    }
    ~ComRef() { reset(nullptr); }

    // Holds object with a reference of its own.
    void reset(T* object)
    {
        if (object)
            object->AddRef();
        T* old = pointer;
        pointer = object;
        if (old)
            old->Release();
    }

    // Holds object and takes over the reference its creator holds.
    void adopt(T* object)
    {
        reset(nullptr);
        pointer = object;
    }

    T* get() const { return pointer; }

private:
    T* pointer = nullptr;
};

}   // namespace YarrimD3D9
