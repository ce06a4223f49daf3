// Reference counting: the base class, the pointer that owns, and the pool that lends an object
// one frame of life.
#pragma once

#include <concepts>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// Run by make() after construction, when virtual calls reach the finished class.
    virtual void init() {}

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend T* make(Args&&...);

    void retain() { ++references; }
    void release();

    // Starts at one so that a constructor may lend out `this`; make() gives that count up.
    int references = 1;
};

/// An owning pointer. Plain pointers own nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object(object)
    {
        if (object)
            static_cast<Object*>(object)->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ~Ref()
    {
        if (object)
            static_cast<Object*>(object)->release();
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

void keepUntilFrameEnds(Object* object);
void drainFramePool();

/// Constructs and initialises an object. It goes at the end of the frame unless a parent or a Ref keeps it.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* made = new T(std::forward<Args>(args)...);
    Object* object = made;
    keepUntilFrameEnds(object);
    --object->references;
    object->init();
    return made;
}

} // namespace engine
