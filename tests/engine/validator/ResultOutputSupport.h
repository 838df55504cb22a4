// Helpers of the result output tests: a validator whose pass has read a
// given document, messages filed through its printers, and the output lines
// read back as UTF-8.
#pragma once

#include "ValidatorTestSupport.h"

#include "engine/model/JobClass.h"
#include "util/FileStoreW.h"

#include <initializer_list>

using Lines = std::vector<std::string>;

class OutputRun : public EngineRun {
public:
    // The document's lines, read to the end by the pass (or not read at
    // all: the state a refused or empty document leaves).
    explicit OutputRun(std::initializer_list<const char16_t *> document, bool read = true)
    {
        for (const char16_t *line : document)
            job().source.appendText(line);
        job().settings.documentName.setString(u"page.html");
        if (read) {
            engine->docKind = 6;
            engine->currentLocation.line = int(job().source.getLineCount());
        }
        // Pinned so that the tests do not follow the defaults.
        setOption(ZELCFGENTITYFLAGS40, 0x2, false);
        setOption(ZELCFGVALIDATORFLAGS40, 0x10, false);
        setOption(ZELCFGOUTPUTFLAGS40, 0x1 | 0x4 | 0x40, false);
    }

    JobClass &job() { return *engine->job; }

    void keyForm(bool json = false)
    {
        job().settings.flags |= 0x1;
        if (json)
            job().settings.flags2 |= 0x8;
    }

    // An error filed with its text as given.
    void error(int line, int column, const char16_t *text, int marked = -1)
    {
        SpecificLocationW place = at(line, column, marked);
        engine->PrintError(85, &place, text, nullptr, 0, 0, nullptr);
    }

    void warning(int line, int column, const char16_t *text)
    {
        SpecificLocationW place = at(line, column);
        auto *message = new SingleMsgStoreW(&store());
        message->setFromText(&place, store().getWarningCount() + 1, -1, MSGTYPE_WARNING, text);
        store().addMessage(message);
    }

    // The output lines, produced on first request as a caller asks for them.
    Lines output()
    {
        const int count = ZELGetIntegerEZ(resultHandle, ZELRESULTLINECOUNT);
        Lines lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(u8(ZELGetString2W(resultHandle, ZELRESULTLINE, i)));
        return lines;
    }

    std::string outputText()
    {
        std::string text;
        for (const std::string &line : output())
            text += line + "\n";
        return text;
    }
};
