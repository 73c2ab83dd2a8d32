#pragma once

#include <typeinfo>

namespace pantry {

[[noreturn]] void throwMissingService(const std::type_info& type);

/// Makes the one living `T` reachable from anywhere, behind a free function such as `world()` or `physics()`.
/// Whoever assembles the application owns the instances; a test builds only those it needs.
template <class T>
class Service {
public:
    static bool exists() { return instance != nullptr; }
    static T& current() {
        if (!instance)
            throwMissingService(typeid(T));
        return static_cast<T&>(*instance);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { instance = this; }
    ~Service() {
        if (instance == this)
            instance = nullptr;
    }

private:
    static inline Service* instance = nullptr;
};

} // namespace pantry
