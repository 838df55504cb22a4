/*
 * Registers the editor with the desktop as a program for web file types, and takes that back.
 * Adding asks the user, derives MIME types from a list of extensions, writes a desktop entry under
 * the user's data folder and then names it in mimeapps.list under the configuration folder.
 * Removing deletes the entry and strips its name from the same list. Both read the list into
 * lines, pass them through withAssociations and write the whole file back, so a list that cannot
 * be read must stop the write.
 */
#include "editor/files/FileAssociations.h"

#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Utf.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/TaskDialog.h"

#include <QMimeDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Serves both as the file name under applications and as the id in mimeapps.list, so the two stay
// matched. After a change of name, removal would no longer find associations made under the old
// one.
constexpr char kEntryName[] = "zel-tagwarden.desktop";
// Compared with whole lines, so it has to equal the header exactly, brackets included.
constexpr char kAddedSection[] = "[Added Associations]";

// The extensions of the web file types, in the order they are registered.
constexpr const char *kExtensions[] = {"htm",  "html", "xht", "xhtml", "css", "smi",  "wml",   "smil", "rt",
                                       "txt",  "asp",  "php4", "php3", "php", "cfm", "cfml", "shtml", "shtm"};

// Empty when the data folder is unknown. Callers take that as a failure, where a path built anyway
// would start at the root.
std::string entryPath()
{
    const std::u16string data = userDataHome();
    return data.empty() ? std::string() : utf16ToUtf8(data) + "/applications/" + kEntryName;
}

std::string mimeAppsPath()
{
    const std::u16string config = userConfigHome();
    return config.empty() ? std::string() : utf16ToUtf8(config) + "/mimeapps.list";
}

bool readLines(const std::string &path, std::vector<std::string> &lines)
{
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    // A file that does not exist yet succeeds as an empty list. One that exists but cannot be
    // opened fails, so that the caller does not replace it with a list holding only our lines.
    if (!in)
        return !fileExists(utf8ToUtf16(path).c_str());
    for (std::string line; std::getline(in, line);) {
        // A section header with a CR left at its end would not be recognised. writeLines ends each
        // line with LF alone.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return !in.bad();
}

bool writeLines(const std::string &path, const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    const std::u16string target = utf8ToUtf16(path);
    const std::u16string folder = folderOf(target);
    return (folderExists(folder) || createFolders(folder.c_str(), 0700)) &&
           writeFileReplacing(target.c_str(), text, 0644);
}

// An Exec argument in double quotes, with the four characters a desktop
// file reads specially inside them escaped by a backslash.
std::string execArgument(const std::string &path)
{
    std::string quoted = "\"";
    for (char c : path) {
        // For example, /opt/a$b becomes "/opt/a\$b", quotes included.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string entryText(const std::vector<std::string> &types)
{
    std::string mime;
    for (const std::string &t : types)
        mime += t + ";";
    const std::string program = utf16ToUtf8(executablePath());
    // Without a known path of its own the entry falls back to the bare name zel, which the desktop
    // looks up in the search path. %F is replaced by the files to open.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=ZEL Tagwarden Lite\n"
           "GenericName=HTML and CSS Editor\n"
           "Comment=Edit HTML, XHTML and CSS documents and check them as you go\n"
           "Exec=" +
           (program.empty() ? std::string("zel") : execArgument(program)) +
           " %F\n"
           "Icon=zel-tagwarden\n"
           "Terminal=false\n"
           "Categories=Utility;TextEditor;\n"
           "StartupWMClass=zel\n"
           "MimeType=" +
           mime + "\n";
}

std::vector<std::string> splitList(const std::string &value)
{
    std::vector<std::string> items;
    std::stringstream in(value);
    // Dropping empty items absorbs the closing semicolon and doubled ones: "a;;b;" gives a and b,
    // which joinList writes as "a;b;".
    for (std::string item; std::getline(in, item, ';');)
        if (!item.empty())
            items.push_back(item);
    return items;
}

std::string joinList(const std::vector<std::string> &items)
{
    std::string out;
    for (const std::string &item : items)
        out += item + ";";
    return out;
}

bool isSectionLine(const std::string &line)
{
    return !line.empty() && line.front() == '[';
}

// Our entry added to (or taken from) each type's line of [Added
// Associations]; every other line stays as it was.
std::vector<std::string> withAssociations(std::vector<std::string> lines, const std::vector<std::string> &types,
                                          bool add)
{
    auto section = std::find(lines.begin(), lines.end(), std::string(kAddedSection));
    if (section == lines.end()) {
        if (!add)
            return lines;
        if (!lines.empty() && !lines.back().empty())
            lines.emplace_back();
        lines.emplace_back(kAddedSection);
        // Appending may move the storage, so the iterator is taken anew.
        section = lines.end() - 1;
    }
    // Indexes replace the iterator from here on, because the erasing and inserting below would
    // invalidate it. The section is [begin, end), up to the next header or the end of the file.
    size_t begin = size_t(section - lines.begin()) + 1;
    size_t end = begin;
    while (end < lines.size() && !isSectionLine(lines[end]))
        ++end;
    // Starts with all wanted types and loses each one that already has a line. Those left over get
    // new lines after the loop.
    std::vector<std::string> missing = add ? types : std::vector<std::string>();
    for (size_t i = begin; i < end;) {
        const size_t eq = lines[i].find('=');
        if (eq == std::string::npos) {
            ++i;
            continue;
        }
        const std::string type = lines[i].substr(0, eq);
        std::vector<std::string> apps = splitList(lines[i].substr(eq + 1));
        // Only adding looks at this. Removal takes our entry out of each association line in the
        // section, so a type that the MIME database no longer reports is cleaned too.
        const bool ours = std::find(types.begin(), types.end(), type) != types.end();
        if (add && ours) {
            missing.erase(std::remove(missing.begin(), missing.end(), type), missing.end());
            if (std::find(apps.begin(), apps.end(), kEntryName) == apps.end())
                apps.emplace_back(kEntryName);
        } else if (!add) {
            apps.erase(std::remove(apps.begin(), apps.end(), std::string(kEntryName)), apps.end());
        }
        // A type left without programs loses its line. The next line slides into position i, so i
        // stays and end shrinks.
        if (apps.empty()) {
            lines.erase(lines.begin() + long(i));
            --end;
            continue;
        }
        lines[i] = type + "=" + joinList(apps);
        ++i;
    }
    // With text/html and text/css wanted and only "text/html=a.desktop;" present at index 1, that
    // line has gained our entry at its end and a text/css line goes in at index 2. Advancing end
    // keeps the order of the types.
    for (const std::string &type : missing)
        lines.insert(lines.begin() + long(end++), type + "=" + kEntryName + ";");
    return lines;
}

void tell(QWidget *owner, const char16_t *text, const char16_t *title, unsigned icon, const char16_t *instruction,
          const char16_t *footer)
{
    JXTDInfo info;
    if (footer)
        info.SetFooterInfo(footer, 0);
    ShowTaskDialog(windowHandleOf(owner), text, title, MB_OK | icon, instruction, &info);
}

constexpr char16_t kPrivilegesFooter[] =
    u"This program may need to have higher privileges or be run with administrator privileges so that the registry "
    u"changes can be made.";

}

std::vector<std::string> AssociatedMimeTypes()
{
    const QMimeDatabase database;
    std::vector<std::string> types;
    for (const char *extension : kExtensions) {
        // MatchExtension goes by the name alone, so no such file has to exist.
        const QMimeType type =
            database.mimeTypeForFile(QStringLiteral("x.") + QLatin1String(extension), QMimeDatabase::MatchExtension);
        // An unknown extension yields the default type, application/octet-stream, and registering
        // for that would claim arbitrary files.
        if (!type.isValid() || type.isDefault())
            continue;
        const std::string name = type.name().toStdString();
        // Extensions can share a type, as htm and html do with text/html.
        if (std::find(types.begin(), types.end(), name) == types.end())
            types.push_back(name);
    }
    return types;
}

bool AddFileAssociations(QWidget *owner, bool note, bool report)
{
    std::u16string question = u"Would you like to add associations and actions to the registry so that you can "
                              u"right-click on an HTML document and edit it or validate it with ZEL Tagwarden "
                              u"Lite?\n\n";
    if (note)
        question += u"If you decide not to do this now, you can do it later by selecting 'Add File ssociations to the "
                    u"Registry' in the 'Options->File Associations' menu.\n\n";
    question += u"Answering 'Yes' is recommended.";
    JXTDInfo info;
    // Declining returns the same false as a failure, but without a further message and with no
    // file touched.
    if (ShowTaskDialog(windowHandleOf(owner), question.c_str(), u"Tagwarden: Add Associations To The Registry?",
                       MB_YESNO | MB_ICONQUESTION, u"Add file associations?", &info) != IDYES)
        return false;
    const std::vector<std::string> types = AssociatedMimeTypes();
    const std::string entry = entryPath(), mimeApps = mimeAppsPath();
    bool ok = !entry.empty() && !mimeApps.empty() && !types.empty();
    std::vector<std::string> lines;
    if (ok) {
        std::string text = entryText(types);
        // The text already ends in a newline and writeLines adds another, so one is dropped to
        // avoid a blank last line.
        text.pop_back();
        ok = writeLines(entry, {text});
    }
    // The list is edited only after the entry was written, so a failed entry write adds no name to
    // it.
    ok = ok && readLines(mimeApps, lines) && writeLines(mimeApps, withAssociations(lines, types, true));
    // With an owner window a failure is told even when no report was asked for.
    if (report || (!ok && owner)) {
        if (ok)
            tell(owner, u"The Tagwarden file associations were successfully added to the registry.",
                 u"Tagwarden: Success", MB_ICONINFORMATION, u"Success!", nullptr);
        else
            tell(owner,
                 u"The Tagwarden file associations could not be added successfully to the registry.\n\nIn some cases, "
                 u"reinstalling Tagwarden with the setup program may correct the problem.",
                 u"Tagwarden: Error", MB_ICONERROR, u"Error adding file associations.", kPrivilegesFooter);
    }
    return ok;
}

bool RemoveFileAssociations(QWidget *owner, bool report)
{
    const std::string entry = entryPath(), mimeApps = mimeAppsPath();
    bool ok = !entry.empty() && !mimeApps.empty();
    // An entry that is already gone counts as removed, so removal can be repeated.
    if (ok && fileExists(utf8ToUtf16(entry).c_str()))
        ok = std::remove(entry.c_str()) == 0;
    std::vector<std::string> lines;
    if (!mimeApps.empty() && readLines(mimeApps, lines)) {
        const std::vector<std::string> cleaned = withAssociations(lines, AssociatedMimeTypes(), false);
        // The write stands before ok so that it runs even when deleting the entry failed. An
        // unchanged list is not written at all.
        if (cleaned != lines)
            ok = writeLines(mimeApps, cleaned) && ok;
    } else {
        ok = false;
    }
    if (report) {
        if (ok)
            tell(owner, u"The ZEL Tagwarden Lite file associations were successfully removed from the registry.",
                 u"ZEL Tagwarden: Success", MB_ICONINFORMATION, u"Success!", nullptr);
        else
            tell(owner,
                 u"Not all ZEL Tagwarden Lite file associations were successfully removed from the registry.\n\nSome "
                 u"or all file associations may have already been removed or this program may need to have higher "
                 u"privileges or be run with administrator privileges so that the registry changes can be made.",
                 u"ZEL Tagwarden: Status", MB_ICONINFORMATION, u"Not all associations removed.", nullptr);
    }
    return ok;
}

void MakeSourceViewer(QWidget *) {}

int RestoreSourceViewer(QWidget *, int)
{
    return 1;
}
