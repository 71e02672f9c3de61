#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace vireth {
class IniFile;
}

namespace vireth::workbench {

class TrBitBtn;

// "Настройка SQL скриптов": the list of the script types of a settings file
// (SQLTools.ini), one line per section in file order, with buttons to add,
// change and remove a type. Each time the dialog becomes active the first
// line is selected and the list takes the focus.
class TFormSQLTools : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100700;

    // REQUIRES: `settings` outlives the dialog.
    explicit TFormSQLTools(IniFile &settings, QWidget *owner = nullptr);

    // The handler of rBBAdd and rBBDelete ("&Изменить", tag 1): flushes the
    // settings file, opens the editor (loaded with the selected type for the
    // button with tag 1 and a selected line, empty otherwise) and, when it is
    // saved, adds its name to the list unless a line already names that
    // section.
    void rBBAddClick(const TrBitBtn *button);
    // Asks "Удалить вид скрипта ?"; on Yes erases the selected type's section
    // and its line. Whatever the answer, selects the first line.
    void rBBRemoveClick();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    TrBitBtn *createButton(const char *name, const QString &caption, const char *glyph);
    QListWidgetItem *selectedLine() const;
    bool listHolds(const QByteArray &name) const;
    void selectFirstLine();

    IniFile &FSettings;
    QListWidget *ListTools;
    TrBitBtn *rBBAdd;
    TrBitBtn *rBBRemove;
    TrBitBtn *rBBDelete;
    TrBitBtn *BBClose;
    TrBitBtn *BBHelp;
};

// The script types dialog over the program's SQLTools.ini, owned by `owner`;
// the main window shows it with ShowModalAndFree.
QDialog *CreateFormSQLTools(QWidget *owner);

} // namespace vireth::workbench
