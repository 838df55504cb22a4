// OwnedPointerList: an append-only list of owned objects in two words, for
// objects that come by the hundred thousand and each keep a short list (the
// nodes of a document tree with their children and attributes). The list
// deletes its items; moving it hands them over. Growth doubles.
#pragma once

#include "util/EOutOfMemoryError.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

template <class T>
class OwnedPointerList {
public:
    OwnedPointerList() = default;
    OwnedPointerList(const OwnedPointerList &) = delete;
    OwnedPointerList &operator=(const OwnedPointerList &) = delete;
    OwnedPointerList(OwnedPointerList &&other) noexcept { swap(other); }
    OwnedPointerList &operator=(OwnedPointerList &&other) noexcept
    {
        if (this != &other) {
            clear();
            swap(other);
        }
        return *this;
    }
    ~OwnedPointerList() { clear(); }

    unsigned size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T *operator[](unsigned index) const { return items_[index]; }

    // Takes the item and answers its index.
    unsigned push(std::unique_ptr<T> item)
    {
        if (size_ == capacity_) {
            if (capacity_ >= (uint32_t(1) << 30))
                throw EOutOfMemoryError(u"OwnedPointerList::push()");
            reallocateTo(capacity_ ? capacity_ * 2 : 1);
        }
        items_[size_] = item.release();
        return size_++;
    }
    // -1 when the item is not in the list.
    int indexOf(const T *item) const
    {
        for (uint32_t i = 0; i < size_; ++i)
            if (items_[i] == item)
                return int(i);
        return -1;
    }
    // Deletes the items in order and frees the list.
    void clear()
    {
        T **items = items_;
        const uint32_t n = size_;
        items_ = nullptr;
        size_ = capacity_ = 0;
        for (uint32_t i = 0; i < n; ++i)
            delete items[i];
        std::free(items);
    }
    void shrinkToFit()
    {
        if (size_ == 0) {
            clear();
            return;
        }
        if (size_ < capacity_)
            reallocateTo(size_);
    }

private:
    void swap(OwnedPointerList &other) noexcept
    {
        std::swap(items_, other.items_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }
    void reallocateTo(uint32_t capacity)
    {
        void *grown = std::realloc(items_, size_t(capacity) * sizeof(T *));
        if (!grown)
            throw EOutOfMemoryError(u"OwnedPointerList::push()");
        items_ = static_cast<T **>(grown);
        capacity_ = capacity;
    }

    T **items_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};
