/*
 * Checks how a path is split between the folder and the name field of a file dialog before it
 * opens. Nothing is shown: the tests call the function and read the dialog's directory and name
 * field. Dialogs of a derived class, other widgets and null must pass through unchanged.
 */
#include "util/ui/PrepareFileDialog.h"

#include "tests/support/QtTestApp.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PrepareFileDialogTest : public testing::Test {
protected:
    // Qt's own dialog is forced because the name field is looked up as a child widget, which a
    // native dialog would not offer.
    PrepareFileDialogTest() { dialog.setOption(QFileDialog::DontUseNativeDialog); }

    // What the file-name field of the dialog shows.
    QString nameField() { return dialog.findChild<QLineEdit *>("fileNameEdit")->text(); }

    // Must stay before the dialog, which needs a living application both when built and when
    // destroyed.
    QtTestApp app;
    QFileDialog dialog;
    QTemporaryDir dir;
};

class OwnFileDialog : public QFileDialog {};

}

TEST_F(PrepareFileDialogTest, SplitsThePathIntoFolderAndFileName)
{
    ASSERT_TRUE(dir.isValid());
    std::u16string path = (dir.path() + "/tagwardV100.cfg").toStdU16String();
    PrepareFileDialog(&dialog, path.c_str());
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(nameField(), "tagwardV100.cfg");
}

TEST_F(PrepareFileDialogTest, BareNameGetsNoFolderAndRootFileShowsTheRoot)
{
    // Starting in another folder makes the switch to the current directory visible for a bare
    // name.
    dialog.setDirectory(dir.path());
    PrepareFileDialog(&dialog, u"report.txt");
    EXPECT_EQ(nameField(), "report.txt");
    EXPECT_EQ(dialog.directory().absolutePath(), QDir::currentPath());
    PrepareFileDialog(&dialog, u"/report.txt");
    EXPECT_EQ(dialog.directory().absolutePath(), "/");
    EXPECT_EQ(nameField(), "report.txt");
}

TEST_F(PrepareFileDialogTest, EmptyPathEmptiesTheFileName)
{
    // Fills the field first, so the empty result comes from the second call.
    PrepareFileDialog(&dialog, u"/etc/x.cfg");
    PrepareFileDialog(&dialog, u"");
    EXPECT_EQ(nameField(), "");
}

TEST_F(PrepareFileDialogTest, OtherDialogClassesAreLeftAlone)
{
    // A subclass is still a QFileDialog to a cast, so this shows that the exact class decides.
    OwnFileDialog own;
    own.setOption(QFileDialog::DontUseNativeDialog);
    own.setDirectory(dir.path());
    PrepareFileDialog(&own, u"/etc/x.cfg");
    EXPECT_EQ(own.directory().absolutePath(), QDir(dir.path()).absolutePath());
    QWidget plain;
    PrepareFileDialog(&plain, u"/etc/x.cfg");
    PrepareFileDialog(nullptr, u"/etc/x.cfg");
}
