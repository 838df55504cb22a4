// JXFindTagClass: the tag scanner of Find Matching Tag and of the automatic
// end tag: it reads a document line by line (through TagScanLines, so that
// it works on any text) and finds the tag around a caret, the ">" that ends
// a tag, and the tags before or after a place, each with its name (the
// letters, digits and ":" after "<" or "</"). One per scan, on the stack;
// the lines it reads belong to the caller.
#pragma once

#include <string>

// The lines of the text scanned, without their line breaks.
class TagScanLines {
public:
    virtual ~TagScanLines() = default;
    virtual int lineCount() const = 0;
    virtual std::u16string line(int index) const = 0;
};

class JXFindTagClass {
public:
    enum : int {
        LineLoaded = 0x1,
        EndTag = 0x2,
        EmptyElementTag = 0x4,
    };

    JXFindTagClass(const TagScanLines &lines, int line, int column);

    // Backwards from the column (the character after the caret) to the
    // nearest "<" followed by a letter or "/"; variant 1 fails at a ">"
    // first (the caret must be inside a tag).
    bool findTagAtCaret(int variant);
    // From the column on the tag's line, the next ">" outside quotes; an
    // empty-element tag is noted when "/" precedes it.
    bool findTagEnd();
    // The tag before the last place, honouring quotes inside tags; tags
    // without a name (comments, declarations) are passed over.
    bool findPreviousTag();
    // The next "<" after the last place; the name may be empty.
    bool findNextTag();

    const std::u16string &tagName() const { return name_; }
    bool isEndTag() const { return flags_ & EndTag; }
    bool isEmptyElementTag() const { return flags_ & EmptyElementTag; }
    int line() const { return line_; }
    int tagStartColumn() const { return tagStart_; }
    int tagEndColumn() const { return tagEnd_; }
    int nameStart() const { return nameStart_; }
    int nameEnd() const { return nameEnd_; }
    // Where the next findNextTag starts.
    void setPosition(int line, int column);

private:
    bool load(int line);
    void readName(int afterLessThan);

    const TagScanLines &lines_;
    std::u16string text_;
    std::u16string name_;
    int line_;
    int pos_;
    int flags_ = 0;
    int tagStart_ = -1;
    int tagEnd_ = -1;
    int nameStart_ = -1;
    int nameEnd_ = -1;
    // findPreviousTag: a ">" was passed going backwards (inside a tag), and
    // whether a quote opened there is open.
    bool insideTag_ = false;
    char16_t quote_ = 0;
    bool pendingEmpty_ = false;
    bool inComment_ = false;
};
