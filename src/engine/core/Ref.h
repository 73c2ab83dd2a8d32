#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace pantry {

/// Tells whether one `Tracked` still exists: a slot in a table, and the generation that the slot had at its birth.
class Life {
public:
    bool alive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    static Life begin();
    void end() const;

    static inline std::uint32_t* generations = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Anything that a `Ref` can point at, or that can own a listener. Main thread only.
class Tracked {
public:
    Tracked() : birth(Life::begin()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { expire(); }

    Life life() const { return birth; }
    /// Names it in the log.
    virtual std::string describe() const;

protected:
    /// Empties every handle, ahead of the destructor.
    void expire() { birth.end(); }

private:
    Life birth;
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointer);
std::string readableName(const std::type_info& type);

/// A handle that reads as empty once its target is destroyed. Using an empty one throws.
/// A forward declaration of `T` is enough to hold, test and copy one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(pointer ? pointer->life() : Life{}) {}
    Ref(T& reference) : Ref(&reference) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life.alive() ? target : nullptr; }
    explicit operator bool() const { return life.alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.alive())
            throwEmptyRef(typeid(T*));
        return target;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target = nullptr;
    Life life;
};

} // namespace pantry
