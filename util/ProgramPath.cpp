#include "util/ProgramPath.h"

#include "platform/Folders.h"
#include "util/StrStoreW.h"

#include <string>

int ExpandProgramPath(StrStoreW &path)
{
    return ExpandProgramPath(path, executableFolder().c_str());
}

int ExpandProgramPath(StrStoreW &path, const char16_t *programFolder)
{
    if (path.getStringLength() == 0 || path.getString()[0] != u'\\')
        return 0;
    std::u16string expanded = programFolder ? programFolder : u"";
    expanded += u'/';
    expanded.append(path.getString() + 1, path.getStringLength() - 1);
    path.setStringAndStringLength(expanded.c_str(), int(expanded.size()));
    return 0;
}
