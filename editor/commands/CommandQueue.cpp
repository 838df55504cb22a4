/*
 * Builds command lines, rewrites them and puts them into the run-time state's queue. A start's own
 * arguments are joined into one line, which ProcessCommandLine acts on at once or queues at the
 * front; absoluteCommandLine rewrites a line word by word against a folder. Both writers of lines
 * use needsQuotes, so that a name with blanks is still one word when the line is split again.
 */
#include "editor/commands/CommandQueue.h"

#include "editor/program/MainWindowLink.h"
#include "editor/program/ProgramHooks.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/PathProcessorW.h"
#include "util/StrStoreWView.h"

namespace {

// An empty word needs quotes too, or it would vanish between the blanks.
bool needsQuotes(std::u16string_view word)
{
    if (word.empty())
        return true;
    for (char16_t c : word)
        if (isSpaceW(c))
            return true;
    return false;
}

bool isAddress(std::u16string_view word)
{
    size_t colon = word.find(u':');
    size_t slash = word.find(u'/');
    return colon != std::u16string_view::npos && colon > 0 && (slash == std::u16string_view::npos || colon < slash);
}

}

void volatileclass::QueueCommand(const char16_t *text, int options, bool fromAnotherStart)
{
    if (!text || !*text)
        return;
    // Queueing at the front is the absence of SAS_APPEND; removing duplicates always goes with
    // appending.
    unsigned flags = options == QueueAtFront ? 0u : unsigned(SAS_APPEND);
    if (options == QueueReplacingEqual)
        flags |= SAS_REMOVE_DUPLICATES;
    int at = -1;
    // The mark goes to the index the queue reports; at stays -1 if none is given, and nothing is
    // marked.
    commandQueue.addStringEx2(text, SAS_PTR_TEXT, &at, flags | SAS_NO_CUT);
    if (fromAnotherStart && at >= 0)
        commandQueue.setData(unsigned(at), 0, 1);
    if (compareIgnoreCaseW(text, u"-Quit") == 0)
        if (MainWindowLink *window = MainWindow())
            window->ShowStatusMessage(u"Quit signal received.", StatusNavy);
}

StrStoreW joinCommandLine(const std::vector<std::u16string> &arguments)
{
    std::u16string line;
    for (const std::u16string &a : arguments) {
        if (!line.empty())
            line += u' ';
        if (needsQuotes(a))
            line += u'"' + a + u'"';
        else
            line += a;
    }
    StrStoreW s;
    assignText(s, line);
    return s;
}

bool ProcessCommandLine(QWidget *window, const StrStoreW &commandLine)
{
    prgclass *program = Program();
    if (!program)
        return false;
    program->state->startedWithCommandLine = true;
    std::u16string_view t = textView(commandLine);
    // Only the first two characters are tested, so "-xyz" counts too.
    if (t.size() >= 2 && t[0] == u'-' && (t[1] == u'x' || t[1] == u'X')) {
        programHooks().removeFileAssociations(window, 0);
        return false;
    }
    program->state->QueueCommand(commandLine.getString(), QueueAtFront);
    return true;
}

StrStoreW absoluteCommandLine(const StrStoreW &commandLine, const std::u16string &folder)
{
    StrStoreW rest = commandLine, word;
    std::u16string line;
    for (;;) {
        StrStoreW::takeFirstWord(word, rest, 2 | 1);
        if (!word.getStringLength())
            break;
        std::u16string_view w = textView(word);
        if (!w.starts_with(u'-') && !folder.empty()) {
            StrStoreW name = word;
            name.unquote();
            std::u16string_view n = textView(name);
            // n looks into name and must not be used once expandToFullPath has changed it. With
            // folder /home/u, "my page.html" becomes /home/u/my page.html and is quoted again.
            if (!n.empty() && n[0] != u'/' && !isAddress(n)) {
                PathProcessorW::expandToFullPath(name, folder.c_str());
                word = name;
                if (needsQuotes(textView(word))) {
                    std::u16string quoted = u"\"" + std::u16string(textView(word)) + u"\"";
                    assignText(word, quoted);
                }
            }
        }
        if (!line.empty())
            line += u' ';
        line += textView(word);
    }
    StrStoreW s;
    assignText(s, line);
    return s;
}
