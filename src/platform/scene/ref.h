#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace chaman {

/// Thrown on following a Ref that is empty or whose target is gone.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The base of whatever a Ref can point at. It stays at one address for life.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires with this object.
    std::weak_ptr<const void> lifetime() const {
        if (!token_) {
            token_ = std::make_shared<char>();
        }
        return token_;
    }

protected:
    ~Tracked() = default;

private:
    mutable std::shared_ptr<const void> token_;
};

/// A reference to an object or component that cannot dangle: once its target is destroyed it reads as absent.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}
    Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : std::weak_ptr<const void>{}) {}
    template <std::derived_from<T> U> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !lifetime_.expired(); }

    T& operator*() const {
        if (lifetime_.expired()) {
            throw MissingReference("followed a reference to something that is absent");
        }
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace chaman
