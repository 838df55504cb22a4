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
    Html5AttributeCompat,   // 63: attribute
    Html5ValueCompat,       // 65: attribute, value
    TitleRepeatsAlt,        // 66
    PercentImageSize,       // 0x4000
    SystemColourName,       // 0x40000: value
    TableWiderThanPage,     // 0x80000
    ImageWiderThanPage,     // 0x80000
    BmpImage,               // 0x100000
    PngImage,               // 0x100000
    GifImage,               // 0x100000
    ElementNotAllowed,      // 512: element, document type, advice, editor hint
    AttributesNotAllowed,   // 1024: flag prefix, element, document type, attribute list
    OneAttributeNotAllowed, // 1024: flag prefix, element, document type, the attribute
    TargetNoSubstitute,     // 1024: document type
    StyleInstead,           // 1024
    AttributeNotAllowed,    // 2048: flag prefix, attribute, document type, element
    NestedInItself,         // 8192: element
    NameWithoutId,          // 0x10000: element
    DirectlyInBody,         // 0x20000: element
    CommentedContent,       // 0x8000: element
    ModeNotAvailable,       // 128
    PictureText,            // 81
    SourceAlwaysMatches,    // 81
    SourceAfterImg,         // 81
    SecondImgInPicture,     // 81
    NotInPicture,           // 81: element
    PictureWithoutImg,      // 81
    ScriptAttributeNotForKind, // 82: attribute, kind
    ScriptKindInline,       // 82
    ScriptKindModule,       // 82
    ScriptKindInlineModule, // 82
    ScriptKindImportMap,    // 82, 83
    ScriptKindSpeculationRules, // 82, 83
    ScriptKindDataBlock,    // 82
    ScriptSourceWithCode,   // 83
    JsonNotJson,            // 83: format, place
    JsonNotObject,          // 83: format
    JsonUnknownKey,         // 83: format, key path
    JsonWrongKind,          // 83: format, key path, kind
    JsonBadValue,           // 83: format, key path, value
    JsonBadAddress,         // 83: format, key path, address
    JsonEmptySpecifier,     // 83: key path
    JsonTrailingSlash,      // 83: key path, address
    JsonRuleSource,         // 83: key path
    SecondSelectedOption,   // 84
    NoPlaceholderOption,    // 84
    SecondLabeledControl,   // 85
    LabelForOtherControl,   // 85: id, element
    DescriptionWithoutTerm, // 86
    TermWithoutDescription, // 86
    DivWithoutGroup,        // 86
    DivWithGroups,          // 86
    DivsAndGroupsMixed,     // 86
    SecondSummary,          // 87
    SummaryNotFirst,        // 87
    DetailsWithoutSummary,  // 87
    SecondFigcaption,       // 88
    FigcaptionInTheMiddle,  // 88
    PreloadWithoutAs,       // 89
    AsWithoutPreload,       // 89: attribute
    SizesWithoutIcon,       // 89: attribute
    ImageCandidatesWithoutImagePreload, // 89: attribute
    IntegrityWithoutFetch,  // 89: attribute
    BlockingWithoutFetch,   // 89: attribute
    DisabledWithoutStyleSheet, // 89: attribute
    LinkTypeNotInBody,      // 89: keyword
    HeadingSkipsLevel,      // 90: heading, previous heading, deepest next
    TimeWithElements,       // 91
    TimeTextNoDate,         // 91: text
    TableCellsOverlap,      // 92
    TableColumnWithoutCell, // 92: column number
    TableRowWithoutCell,    // 92: row number
    UsemapWithoutMap,       // 71: name
    OutputForWithoutId,     // 71: id
    MinlengthAboveMaxlength, // 72: minlength, maxlength
    ValueOverMaxlength,     // 72: length, maxlength
    ValueUnderMinlength,    // 72: length, minlength
};

std::u16string programText(ProgramText which, std::initializer_list<std::u16string_view> values = {});
