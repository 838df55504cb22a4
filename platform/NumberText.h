// Locale-independent number formatting and parsing: "%.2f" always prints a
// decimal point, whatever locale Qt or the user set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::u16string decimalText(long long value);
std::u16string decimalTextUnsigned(unsigned long long value);
// printf-style conversion of one double: conversion is one of f F e E g G,
// precision < 0 means the printf default (6).
std::u16string doubleText(double value, char conversion = 'g', int precision = -1);

// Whole-text parses (leading and trailing white space refused); nullopt for
// no number or a number out of range.
std::optional<long long> parseInteger(std::u16string_view text);
std::optional<double> parseDouble(std::u16string_view text);
