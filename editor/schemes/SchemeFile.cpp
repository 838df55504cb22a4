/*
 * Turns the two XML scheme formats into plain structs. Both public readers go through readScheme,
 * which loads the bytes, checks the root element and hands each child element to the reader's
 * lambda. A lambda refuses an entry by raising an error on the XML reader, which also ends the
 * walk and becomes the reason with its line number. Each reader fills a local object and moves it
 * out only after the whole file was accepted, so a refused file leaves the caller's scheme as it
 * was.
 */
#include "editor/schemes/SchemeFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// A scheme file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 1 << 20;
// Scintilla keeps a style number in one byte, so 255 is the highest there can be.
constexpr int kMaxStyle = 255;
// Sets 1 to 9 here become Scintilla's keyword lists 0 to 8.
constexpr int kMaxKeywordSet = 9;
constexpr int kMaxEntries = 4096;

bool readWhole(const QString &path, QByteArray &bytes, QString &reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    if (file.size() > kMaxFileSize) {
        reason = QStringLiteral("the file is too large");
        return false;
    }
    // A read that fails leaves the array empty, and the XML reader then refuses it for want of a
    // root element.
    bytes = file.read(kMaxFileSize + 1);
    return true;
}

bool boolAttribute(const QXmlStreamAttributes &a, const char *name)
{
    const QStringView v = a.value(QLatin1String(name));
    return v == QLatin1String("true") || v == QLatin1String("1");
}

// An absent attribute gives nullopt, which later means the editor's own colour. A bad one still
// returns a value, but the raised error makes the whole file fail, so that value is not used.
std::optional<QColor> colourAttribute(const QXmlStreamAttributes &a, const char *name, QXmlStreamReader &xml)
{
    if (!a.hasAttribute(QLatin1String(name)))
        return std::nullopt;
    const QString text = a.value(QLatin1String(name)).toString();
    const QColor colour = QColor::fromString(text);
    // QColor also accepts names such as "red"; the test for # refuses those.
    if (!colour.isValid() || !text.startsWith(QLatin1Char('#')))
        xml.raiseError(QStringLiteral("\"%1\" is not a colour (#RRGGBB)").arg(text));
    return colour;
}

// Walks the root element's children, handing each element to the handler;
// false with the reason when the file is not a scheme of the root's name.
template <class Handler>
bool readScheme(const QString &path, const char *root, QXmlStreamAttributes &rootAttributes, QString &reason,
                Handler handle)
{
    QByteArray bytes;
    if (!readWhole(path, bytes, reason))
        return false;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String(root)) {
        reason = xml.hasError() ? xml.errorString() : QStringLiteral("the file is not a %1").arg(QLatin1String(root));
        return false;
    }
    // Copied before the walk, because the reader's attributes are replaced at the next element.
    rootAttributes = xml.attributes();
    int entries = 0;
    // The handler must consume its element up to the end tag. Otherwise the next call would step
    // into that element's children, or take its end tag for the root's and stop early.
    while (!xml.hasError() && xml.readNextStartElement()) {
        // Entry 4096 is still handled; entry 4097 raises the error and is not.
        if (++entries > kMaxEntries)
            xml.raiseError(QStringLiteral("too many entries"));
        else
            handle(xml);
    }
    if (xml.hasError()) {
        reason = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

}

bool ReadColourScheme(const QString &path, ColourScheme &scheme, QString &reason)
{
    ColourScheme read;
    QXmlStreamAttributes root;
    const bool ok = readScheme(path, "colorscheme", root, reason, [&read](QXmlStreamReader &xml) {
        if (xml.name() != QLatin1String("class")) {
            xml.raiseError(QStringLiteral("unknown element <%1>").arg(xml.name()));
            return;
        }
        const QXmlStreamAttributes a = xml.attributes();
        // Lower case on both sides: the syntax schemes' kinds are lowered too, so that
        // colourLexer's exact lookup finds them.
        const QString kind = a.value(QLatin1String("name")).toString().toLower();
        if (kind.isEmpty()) {
            xml.raiseError(QStringLiteral("a class without a name"));
            return;
        }
        SchemeStyle style;
        style.color = colourAttribute(a, "color", xml);
        style.background = colourAttribute(a, "background", xml);
        style.bold = boolAttribute(a, "bold");
        style.italic = boolAttribute(a, "italic");
        style.underline = boolAttribute(a, "underline");
        // A second class of the same name replaces the first.
        read.classes.insert(kind, style);
        xml.skipCurrentElement();
    });
    if (!ok)
        return false;
    read.name = root.value(QLatin1String("name")).toString();
    scheme = std::move(read);
    return true;
}

bool ReadSyntaxScheme(const QString &path, SyntaxScheme &scheme, QString &reason)
{
    SyntaxScheme read;
    QXmlStreamAttributes root;
    const bool ok = readScheme(path, "syntaxscheme", root, reason, [&read](QXmlStreamReader &xml) {
        // Both attributes are fetched before readElementText, which moves the reader on to the end
        // tag.
        const QString kind = xml.attributes().value(QLatin1String("class")).toString().toLower();
        const QString set = xml.attributes().value(QLatin1String("set")).toString();
        if (xml.name() == QLatin1String("styles")) {
            const QString numbers = xml.readElementText();
            for (const QString &n : numbers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool number = false;
                const int style = n.toInt(&number);
                if (!number || style < 0 || style > kMaxStyle || kind.isEmpty()) {
                    xml.raiseError(QStringLiteral("\"%1\" is not a style of a class").arg(n));
                    return;
                }
                // The text "1 2 11" under class "tag" becomes the pairs (1, tag), (2, tag) and
                // (11, tag).
                read.styles.emplace_back(style, kind);
            }
        } else if (xml.name() == QLatin1String("keywords")) {
            bool number = false;
            const int index = set.toInt(&number);
            // Line breaks and runs of spaces become single spaces. The text is read before the set
            // is checked, so the element is consumed either way.
            const QString words = xml.readElementText().simplified();
            if (!number || index < 1 || index > kMaxKeywordSet)
                xml.raiseError(QStringLiteral("a keyword list needs a set from 1 to %1").arg(kMaxKeywordSet));
            else
                read.keywords[index] = words.toUtf8();
        } else {
            xml.raiseError(QStringLiteral("unknown element <%1>").arg(xml.name()));
        }
    });
    if (!ok)
        return false;
    read.name = root.value(QLatin1String("name")).toString();
    read.lexer = root.value(QLatin1String("lexer")).toString().toLower();
    scheme = std::move(read);
    return true;
}
