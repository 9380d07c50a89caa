// RAII holders for GObject references and g_free'd memory.
#pragma once

#include <glib-object.h>

#include <utility>

// Owns one reference of a GObject-derived instance.
template <class T>
class GRef {
public:
    GRef() = default;
    // Takes over a reference the caller owns (a "transfer full" result).
    explicit GRef(T* owned) : m_ptr(owned) {}
    GRef(const GRef& other) : m_ptr(other.m_ptr) {
        if (m_ptr) g_object_ref(m_ptr);
    }
    GRef(GRef&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    GRef& operator=(GRef other) noexcept {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }
    ~GRef() {
        if (m_ptr) g_object_unref(m_ptr);
    }
    // Adds a reference to a borrowed pointer.
    static GRef Borrow(T* borrowed) {
        if (borrowed) g_object_ref(borrowed);
        return GRef(borrowed);
    }
    T* get() const { return m_ptr; }
    T* release() { return std::exchange(m_ptr, nullptr); }
    explicit operator bool() const { return m_ptr != nullptr; }

private:
    T* m_ptr = nullptr;
};

// Owns memory to be released with g_free.
template <class T = char>
class GFree {
public:
    GFree() = default;
    explicit GFree(T* owned) : m_ptr(owned) {}
    GFree(const GFree&) = delete;
    GFree& operator=(const GFree&) = delete;
    GFree(GFree&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ~GFree() { g_free(m_ptr); }
    T* get() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

private:
    T* m_ptr = nullptr;
};
