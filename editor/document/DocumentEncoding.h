// How a document's file bytes become its text and go back to bytes: the
// code page it is read with (the one asked for; for 0 the byte-order mark,
// then UTF-8 when the bytes are valid UTF-8, else Windows-1252), whether it
// had a byte-order mark, and the line breaks it is written with. Pure
// functions over bytes in memory; reading and writing the file is the edit
// document's (DocumentText).
#pragma once

#include <string>
#include <string_view>

struct DecodedText {
    std::u16string text;
    // The page the bytes were read with; never 0.
    int codePage = 0;
    bool byteOrderMark = false;
};

// The code page of a byte-order mark at the start of the bytes (65001,
// 1200, 1201, 12000, 12001), and its length; 0 and 0 without one.
int byteOrderMarkCodePage(std::string_view bytes, size_t *length = nullptr);
// Well-formed UTF-8 throughout (plain ASCII is).
bool isValidUtf8(std::string_view bytes);
// The page a file's first bytes give by a byte-order mark or a declared
// charset; 0 when they give none. A declared UTF-8 that the whole text does
// not hold counts as none, so that its bytes are not replaced on reading.
int detectDocumentCodePage(std::string_view bytes);

// A byte-order mark decides over the code page asked for. False, with an
// error text, for a page that cannot be converted.
bool decodeDocumentBytes(std::string_view bytes, int codePage, DecodedText &out, std::u16string &error);

// Every line break of the text (CR LF, LF or CR) becomes lineBreak; a
// negative code page writes UTF-8 without a mark. The mark is written only
// for the Unicode pages. False, with an error text, for a page that cannot
// be converted.
bool encodeDocumentText(std::u16string_view text, int codePage, bool byteOrderMark, std::u16string_view lineBreak,
                        std::string &out, std::u16string &error);

// "\r\n" for 1 and any value but 2 and 3, "\n" for 2, "\r" for 3.
std::u16string_view lineBreakOfSaveFormat(int saveFileFormat);
