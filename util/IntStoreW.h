// IntStoreW: the growable array of 32-bit signed integers (option slots and
// index lists of configuration records, information words of a file, stacks
// of open components, counters). It can keep itself sorted through a compare
// callback passed per call. Grows in steps of 3.
#pragma once

#include <cstdint>
#include <cstdio>

class IntStoreW {
public:
    // (probe, element) -> negative, zero or positive.
    using Compare = int (*)(int probe, int element);

    IntStoreW();
    IntStoreW(int count, int value);
    IntStoreW(const IntStoreW &other);
    ~IntStoreW();

    IntStoreW &operator=(const IntStoreW &other);
    // Raises "int &IntStoreW::operator[]: bad index" at or beyond the count.
    int &operator[](unsigned index);
    const int &operator[](unsigned index) const;

    unsigned getCount() const { return count_; }
    unsigned getCapacity() const { return capacity_; }
    const int *data() const { return elements_; }

    // A failed growth raises and leaves the array unchanged.
    void jxrealloc(unsigned n);
    void resizeFill(unsigned n, int value);
    void addInt(int value, Compare compare = nullptr);
    bool removeInt(int value);
    bool removeIntSorted(int value, Compare compare);
    bool removeAt(unsigned index);
    int removeAll(int value);
    bool contains(int value, Compare compare = nullptr) const;
    static int findInt(const int *array, int length, int value);
    unsigned indexOf(int value) const;
    unsigned findSortedPosition(int value, Compare compare) const;
    void minimizeMemory();
    // At least one element, and all equal to the first.
    bool allEqual() const;
    // Sets the count to 0 and keeps the buffer.
    void clear() { count_ = 0; }
    // Reads a stored list (marker 1, count, values; little-endian). A count
    // that is negative or larger than the rest of the stream answers false.
    bool readFromFile(FILE *stream);

private:
    void growTo(uint64_t n);
    void removeSlot(uint32_t index);

    uint32_t count_ = 0;
    uint32_t capacity_ = 0;
    int *elements_ = nullptr;
};
