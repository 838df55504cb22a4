// OwnedPointerList: an append-only list of owned objects in two words, for
// objects that come by the hundred thousand and each keep a short list (the
// nodes of a document tree with their children and attributes). A list of
// one item keeps it in place of the array, as most such lists hold one. The
// list deletes its items; moving it hands them over. Growth doubles.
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
    T *operator[](unsigned index) const { return capacity_ == 1 ? single() : array()[index]; }

    // Takes the item and answers its index.
    unsigned push(std::unique_ptr<T> item)
    {
        if (capacity_ == 0) {
            storage_ = item.release();
            capacity_ = size_ = 1;
            return 0;
        }
        if (size_ == capacity_) {
            if (capacity_ >= (uint32_t(1) << 30))
                throw EOutOfMemoryError(u"OwnedPointerList::push()");
            reallocateTo(capacity_ * 2);
        }
        array()[size_] = item.release();
        return size_++;
    }
    // -1 when the item is not in the list.
    int indexOf(const T *item) const
    {
        for (uint32_t i = 0; i < size_; ++i)
            if ((*this)[i] == item)
                return int(i);
        return -1;
    }
    // Deletes the items in order and frees the list.
    void clear()
    {
        if (capacity_ == 1) {
            T *item = single();
            storage_ = nullptr;
            size_ = capacity_ = 0;
            delete item;
            return;
        }
        T **items = array();
        const uint32_t n = size_;
        storage_ = nullptr;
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
        if (size_ == 1 && capacity_ > 1) {
            T *item = array()[0];
            std::free(storage_);
            storage_ = item;
            capacity_ = 1;
        } else if (size_ < capacity_ && capacity_ > 1) {
            reallocateTo(size_);
        }
    }

private:
    void swap(OwnedPointerList &other) noexcept
    {
        std::swap(storage_, other.storage_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }
    // capacity > 1.
    void reallocateTo(uint32_t capacity)
    {
        const bool inPlace = capacity_ == 1;
        void *grown = std::realloc(inPlace ? nullptr : storage_, size_t(capacity) * sizeof(T *));
        if (!grown)
            throw EOutOfMemoryError(u"OwnedPointerList::push()");
        if (inPlace)
            static_cast<T **>(grown)[0] = single();
        storage_ = grown;
        capacity_ = capacity;
    }
    T *single() const { return static_cast<T *>(storage_); }
    T **array() const { return static_cast<T **>(storage_); }

    // The item itself while the capacity is 1, else the array.
    void *storage_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};
