#pragma once

#include <cassert>

namespace engine {

/// Base of a service of which one instance at a time is alive. It is owned elsewhere; this only makes it findable.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static Service* find() { return static_cast<Service*>(instance); }
    static Service& current() {
        assert(instance);
        return *find();
    }

protected:
    Current() {
        assert(!instance);
        instance = this;
    }
    ~Current() { instance = nullptr; }

private:
    static inline Current* instance = nullptr;
};

}  // namespace engine
