// Our wording of the numbered programs' messages that come without a text of
// their own: one table (ProgramTexts.cpp), filled in with the names and
// values a program hands over ("%1" to "%9" in the table's texts).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum class ProgramText {
    TextInList,             // 1: list, "li"
    TextInStrictBody,       // 1
    BlockInElement,         // 2: block, element
    BlockInElementAtLine,   // 2: block, element, line of its start tag
    StrictElement,          // 8: element
    StrictAttribute,        // 16: attribute
    CoordinatesSpace,       // 17: value
    CoordinateBad,          // 17: coordinate
    CoordinateBadHtml5,     // 17: coordinate
    CoordinatesCount,       // 17: count, shape, what the shape needs
    HeadersUnknown,         // 18: id
    AccessKeyRepeated,      // 19: key
    RobotsProblems,         // 22: problems
    ElementEmpty,           // 23: element
    LinkEmpty,              // 23: element
    SizeWithUnit,           // 24: attribute, value, unit
    XhtmlAttribute,         // 25: attribute, element
    UnterminatedString,     // 26: attribute
    FormPropertyName,       // 27: name
    NotInline,              // 29: child, element
    NotBlock,               // 30: child, element
    NoBlock,                // 30: element
    TabIndexRepeated,       // 31: value
    CollectedNotes,         // 39: notes
    IdNotName,              // 40: value
    MixedSizes,             // 41: width, height
    LeadingSpace,           // 42: element
    TrailingSpace,          // 42: element
    LinkLeadingSpace,       // 42: element
    LinkTrailingSpace,      // 42: element
    MarkupInValue,          // 44: attribute, element name
};

std::u16string programText(ProgramText which, std::initializer_list<std::u16string_view> values = {});
