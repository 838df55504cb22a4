#include "util/ui/FileDialogs.h"

#include "platform/DialogService.h"
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/StrStoreW.h"
#include "util/ui/PrepareFileDialog.h"

#include <QFileDialog>

namespace {

QString qs(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

}

bool AskFileToOpen(intptr_t owner, const char16_t *title, const char16_t *filter, const char16_t *defaultSuffix,
                   StrStoreW &fileName)
{
    if (!QtDialogService::canShowDialogs()) {
        dialogService().show(standInRequest(owner, title ? title : u""));
        return false;
    }
    QFileDialog dialog(widgetFromHandle(owner), qs(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(qs(filter).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(qs(defaultSuffix));
    PrepareFileDialog(&dialog, fileName.getString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().first();
    fileName.setString(reinterpret_cast<const char16_t *>(chosen.utf16()));
    return true;
}
