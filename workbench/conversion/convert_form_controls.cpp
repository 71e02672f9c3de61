/*
 * Builds the parts that conversion dialogs share: window setup, file fields, edit buttons and a
 * progress bar with its callback. The form's column must already end with the button row, because
 * added widgets and space go in just before it. Created widgets have no parent, so the caller must
 * place them in a layout or own them.
 */
#include "convert_form_controls.h"

#include "convert_form_file_edit.h"
#include "form_action.h"
#include "tr_bit_btn.h"
#include "tr_speed_button.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace vireth::workbench {

namespace {

// The dialog's column; the buttons' row is its last item.
QBoxLayout &dialogColumn(TFormAction &form)
{
    // The cast is unchecked: the form's layout must be a QBoxLayout.
    return *static_cast<QBoxLayout *>(form.layout());
}

} // namespace

QString SqlFileFilter()
{
    return QStringLiteral("SQL скрипты (*.sql);;Все файлы (*)");
}

QString RsqlFileFilter()
{
    return QStringLiteral("rSQL скрипты (*.rsql);;Все файлы (*)");
}

void PrepareConvertForm(TFormAction &form, const QString &caption, int helpContext)
{
    form.setWindowTitle(caption);
    form.setProperty("HelpContext", helpContext);
    // setWindowFlags() hides a visible window, so prepare the form before showing it.
    form.setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    form.setSizeGripEnabled(true);
    // Closing deletes the form, so it must be created with new and not used afterwards.
    form.setAttribute(Qt::WA_DeleteOnClose);
    TrBitBtn *action = form.BitBtn1();
    action->setGlyphResource(QStringLiteral("BTN_BBOK"));
    // The action dialogs are modeless: a conversion leaves the dialog open for the next one.
    action->setModalResult(mrNone);
    action->setEnabled(false);
    dialogColumn(form).setStretchFactor(form.GroupBox1(), 0);
}

void AddBelowGroupBox1(TFormAction &form, QWidget *widget, int stretch)
{
    QBoxLayout &column = dialogColumn(form);
    // With two items in the column the widget goes in at index 1 and the next one at 2, so call
    // order is display order.
    column.insertWidget(column.count() - 1, widget, stretch);
}

void AddSpaceBelowGroupBox1(TFormAction &form)
{
    QBoxLayout &column = dialogColumn(form);
    column.insertStretch(column.count() - 1, 1);
}

QLabel *CreateFieldLabel(const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

TFileNameEdit *CreateFileEdit(const char *name, const QString &defaultExt,
                              const QString &filter)
{
    auto *edit = new TFileNameEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDefaultExt(defaultExt);
    edit->setFilter(filter);
    return edit;
}

TrSpeedButton *CreateEditButton(const char *name, QWidget *control)
{
    auto *button = new TrSpeedButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setGlyphResource(QStringLiteral("RDBN_EDIT"));
    button->setToolTip(QStringLiteral("Изменить (F4)"));
    button->setControlFocused(control);
    button->setControlShortCut(QKeySequence(Qt::Key_F4));
    // Until the button is enabled, F4 in the control does not click it either.
    button->setEnabled(false);
    return button;
}

QProgressBar *CreateProgressBar(const char *name)
{
    auto *bar = new QProgressBar;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

// The callback holds a bare pointer, so the bar must outlive every call.
conversion::TProgressCallback ProgressInto(QProgressBar *bar)
{
    // QProgressBar repaints at once whenever what it shows changes, so the
    // bar moves while the conversion holds the event loop.
    return [bar](qsizetype position, qsizetype maximum) {
        // The maximum goes first because QProgressBar ignores a value outside its range. It is at
        // least 1, since a range of 0 to 0 would show a busy indicator: (0, 0) gives an empty bar
        // of 0 to 1.
        bar->setMaximum(int(qMax<qsizetype>(maximum, 1)));
        bar->setValue(int(position));
    };
}

} // namespace vireth::workbench
