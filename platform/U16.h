// Zero-terminated UTF-16 helpers: what the C runtime's wcs* functions did, for
// char16_t: the wide type of the C library is 32 bits here and never used.
// Locale-independent.
#pragma once

#include <cstddef>

inline size_t u16len(const char16_t *s)
{
    const char16_t *p = s;
    while (*p)
        ++p;
    return size_t(p - s);
}

inline int u16cmp(const char16_t *a, const char16_t *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return int(*a) - int(*b);
}

inline int u16ncmp(const char16_t *a, const char16_t *b, size_t n)
{
    for (; n; --n, ++a, ++b) {
        if (*a != *b)
            return int(*a) - int(*b);
        if (!*a)
            return 0;
    }
    return 0;
}

inline const char16_t *u16chr(const char16_t *s, char16_t c)
{
    for (;; ++s) {
        if (*s == c)
            return s;
        if (!*s)
            return nullptr;
    }
}

inline const char16_t *u16rchr(const char16_t *s, char16_t c)
{
    const char16_t *found = nullptr;
    for (;; ++s) {
        if (*s == c)
            found = s;
        if (!*s)
            return found;
    }
}

inline const char16_t *u16str(const char16_t *haystack, const char16_t *needle)
{
    if (!*needle)
        return haystack;
    for (; *haystack; ++haystack) {
        const char16_t *h = haystack, *n = needle;
        while (*n && *h == *n) {
            ++h;
            ++n;
        }
        if (!*n)
            return haystack;
    }
    return nullptr;
}
