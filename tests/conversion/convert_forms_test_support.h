#pragma once

#include "conversion_fixture.h"
#include "convert_form_file_edit.h"
#include "tr_bit_btn.h"

#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vireth::workbench::test {

// What a modal window opened by a dialog showed before the test closed it.
struct ShownViewer {
    QString fileName;
    int mode = -1;
    QString text;
};

// A test of a conversion dialog: a temporary folder with SQLTools.ini open
// as the program's settings file, message answers cleared, and modal
// windows that the dialog opens closed by the test as they appear.
class ConvertFormTest : public vireth::test::ConversionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes SQLTools.ini (8-bit lines) and opens the settings files over it.
    void openSettings(const QList<QByteArray> &sqlToolsLines);

    // The next modal window is handed to `act` as soon as it is shown, then
    // rejected.
    void whenModalShown(std::function<void(QWidget *)> act);
    // Records the next viewer window (TFormMemo) into `viewer` and closes it.
    void recordViewer(ShownViewer &viewer);

    template <class T>
    static T *child(QWidget &form, const char *name)
    {
        return form.findChild<T *>(QString::fromLatin1(name));
    }

private:
    std::unique_ptr<QObject> FTimerOwner;
};

// The script types of the fixture: "Основной" (terminator ";", SET TERM,
// COMMIT ignored, /* */ comments, user SYSDBA, code MAIN), the default, and
// "Простой" (terminator "go", no terminator-setting command, -- comments).
QList<QByteArray> FixtureScriptTypes(const QByteArray &mainFolder);

// A test of one conversion dialog over the fixture's script types; the form
// that openForm() shows is deleted at the end if it still exists.
template <class Form>
class OneConvertFormTest : public ConvertFormTest {
protected:
    void SetUp() override
    {
        ConvertFormTest::SetUp();
        openSettings(FixtureScriptTypes(FDir.path().toUtf8()));
    }

    void TearDown() override
    {
        delete FForm.data();
        ConvertFormTest::TearDown();
    }

    Form &openForm()
    {
        FForm = new Form;
        FForm->show();
        return *FForm;
    }

    TFileNameEdit *fileEdit(const char *name) { return child<TFileNameEdit>(*FForm, name); }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(*FForm, name); }
    TrBitBtn *action() { return FForm->BitBtn1(); }

    QPointer<Form> FForm;
};

} // namespace vireth::workbench::test
