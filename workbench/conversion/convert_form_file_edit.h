#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QLineEdit;

namespace vireth::workbench {

// A file name edit: a line edit with a browse button inside it. The button
// opens a file dialog at the name typed, or at InitialDir when none is typed;
// the dialog offers the filter (Qt form, "Text (*.txt);;All (*)"), adds the
// default extension to a name chosen without one, and accepts a name that
// does not exist yet, so that the edit names targets as well as sources. A
// chosen name replaces the text. With RefuseReadOnly a file that exists but
// cannot be written is not taken: a warning says so and the text stays.
// fileNameChanged follows every change of the text, typed or chosen.
class TFileNameEdit : public QWidget {
    Q_OBJECT

public:
    explicit TFileNameEdit(QWidget *parent = nullptr);

    QString fileName() const;
    void setFileName(const QString &fileName);
    QLineEdit *edit() const { return FEdit; }

    QString defaultExt() const { return FDefaultExt; }
    void setDefaultExt(const QString &extension) { FDefaultExt = extension; }
    QString filter() const { return FFilter; }
    void setFilter(const QString &filter) { FFilter = filter; }
    QString initialDir() const { return FInitialDir; }
    void setInitialDir(const QString &folder) { FInitialDir = folder; }
    bool refuseReadOnly() const { return FRefuseReadOnly; }
    void setRefuseReadOnly(bool on) { FRefuseReadOnly = on; }

    // The browse button's action: asks for a file and takes the name chosen.
    void browse();

    // Test seam: the next browse() takes this answer without showing a
    // dialog; an empty name stands for a cancelled dialog.
    static void SetNextBrowseFileName(const QString &fileName);

signals:
    void fileNameChanged(const QString &fileName);

private:
    QString askFileName();
    QString startPath() const;
    bool isRefused(const QString &fileName) const;

    QLineEdit *FEdit;
    QAction *FBrowse;
    QString FDefaultExt;
    QString FFilter;
    QString FInitialDir;
    bool FRefuseReadOnly = false;
};

// The text a refused read-only file is reported with.
QString ReadOnlyFileMessage(const QString &fileName);

} // namespace vireth::workbench
