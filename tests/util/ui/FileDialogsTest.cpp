// The open-file question: a real QFileDialog with Qt filters where a
// QApplication runs, Cancel at once where none does.
#include "util/ui/FileDialogs.h"

#include "platform/DialogService.h"
#include "tests/support/QtTestApp.h"
#include "util/StrStoreW.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr char16_t kFilter[] = u"Tagwarden Config Files (*.cfg);;All Files (*)";
constexpr char16_t kTitle[] = u"Specify Configuration File and Click Open";

std::string qs(const StrStoreW &s)
{
    return QString::fromUtf16(s.getString(), s.getStringLength()).toStdString();
}

}

TEST(FileDialogs, WithoutAQApplicationTheAnswerIsCancelWhateverTheServiceSays)
{
    ScriptedDialogService service;
    ScopedDialogService scope(&service);
    service.pushButton(IDOK);
    StrStoreW name(u"/cfg/old.cfg");
    EXPECT_FALSE(AskFileToOpen(0, kTitle, kFilter, u"cfg", name));
    EXPECT_EQ(qs(name), "/cfg/old.cfg");
    ASSERT_EQ(service.count(), 1u);
    EXPECT_EQ(service.requests()[0].title, kTitle);
}

TEST(FileDialogs, ShowsTheFiltersAtTheCurrentFileAndAnswersTheChosenOne)
{
    QtTestApp app;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *file : {"/old.cfg", "/new.cfg"}) {
        QFile f(dir.path() + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString old = dir.path() + "/old.cfg";
    StrStoreW name(reinterpret_cast<const char16_t *>(old.utf16()));

    QtTestApp::whenModal([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf16(kTitle));
        EXPECT_EQ(dialog->nameFilters(), QStringList({"Tagwarden Config Files (*.cfg)", "All Files (*)"}));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(dialog->findChild<QLineEdit *>("fileNameEdit")->text(), "old.cfg");
        dialog->reject();
    });
    EXPECT_FALSE(AskFileToOpen(0, kTitle, kFilter, u"cfg", name));
    EXPECT_EQ(qs(name), old.toStdString());

    QtTestApp::whenModal([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        // The dialog lists the folder on a thread of its own and, once it has,
        // shows the file it was opened at again: the choice comes after that,
        // typed as a user types it (selectFile leaves a focused name alone).
        auto *model = dialog->findChild<QFileSystemModel *>();
        ASSERT_NE(model, nullptr);
        while (model->rowCount(model->index(dir.path())) < 2)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("new.cfg");
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_TRUE(AskFileToOpen(0, kTitle, kFilter, u"cfg", name));
    EXPECT_EQ(qs(name), (dir.path() + "/new.cfg").toStdString());
}
