#include "util/ui/PrepareFileDialog.h"

#include "util/PathProcessorW.h"
#include "util/StrStoreW.h"

#include <QFileDialog>
#include <QLineEdit>

#include <typeinfo>

namespace {

QString qs(const StrStoreW &s)
{
    return QString::fromUtf16(s.getString(), s.getStringLength());
}

}

void PrepareFileDialog(QWidget *dialog, const char16_t *path)
{
    if (!dialog || typeid(*dialog) != typeid(QFileDialog))
        return;
    auto *files = static_cast<QFileDialog *>(dialog);
    if (!path || !*path) {
        // selectFile ignores an empty name, so a reused dialog would keep the
        // last one; its own name field is emptied instead.
        if (auto *field = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            field->clear();
        files->setDirectory(QString());
        return;
    }
    StrStoreW name, folder(path);
    PathProcessorW::getFileName(name, path, false);
    // A bare file name has no folder; one directly below the root has "/".
    if (folder.removeLastPathSegment(1) != 1)
        folder.setString(u"");
    else if (!folder.getStringLength() && path[0] == u'/')
        folder.setString(u"/");
    files->setDirectory(qs(folder));
    files->selectFile(qs(name));
}
