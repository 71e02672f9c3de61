#pragma once

#include "form_placement.h"
#include "tr_background_paint.h"

#include <QObject>
#include <QPointer>

class QPainter;
class QWidget;

namespace vireth::registry {
class TRegistry;
}

namespace vireth::workbench {

class TrWindowHook;
struct THookMessage;

enum TBkgValueNameType { bvntName, bvntClassName };

// Remembers its form between runs in the per-user settings store, under
// RegKey: the form's place and size, whether it was maximised or centred,
// the sizes of the controls beside its splitters and the places and
// visibility of its tool bars; and, with RedrawBkg, paints a colour and a
// picture behind the form's controls. It must be made by the form, with the
// form as its owner, and the form names itself (the name of its value).
// It reads the settings when the key is set and again when the form is
// first shown, where it also maximises, centres and fits the form into the
// work area (the available geometry of the form's screen); with AutoSave it
// saves them when the form closes or hides and before the key changes.
class TrBackground : public QObject {
    Q_OBJECT
public:
    // Raises Exception "Владельцем может быть только TForm или его потомок."
    // when `owner` is not a window.
    explicit TrBackground(QObject *owner);
    ~TrBackground() override;

    QString RegKey() const { return FRegKey; }
    void SetRegKey(const QString &key);
    qint32 Color() const { return FSettings.Color; }
    void SetColor(qint32 color);
    QString FileName() const { return FSettings.FileName; }
    void SetFileName(const QString &fileName);
    int ViewMode() const { return FSettings.ViewMode; }
    void SetViewMode(int mode);
    TrPosSizeSet PosSizeEnabled() const { return FPosSizeEnabled; }
    void SetPosSizeEnabled(TrPosSizeSet enabled) { FPosSizeEnabled = enabled; }
    bool AutoSave() const { return FAutoSave; }
    void SetAutoSave(bool on) { FAutoSave = on; }
    bool SaveSplitterPos() const { return FSaveSplitterPos; }
    void SetSaveSplitterPos(bool on) { FSaveSplitterPos = on; }
    bool SaveToolBar() const { return FSaveToolBar; }
    void SetSaveToolBar(bool on) { FSaveToolBar = on; }
    bool RedrawBkg() const { return FRedrawBkg; }
    void SetRedrawBkg(bool on);
    TBkgValueNameType ValueName() const { return FValueName; }
    void SetValueName(TBkgValueNameType type) { FValueName = type; }

    // The form has been shown once (known only while painting).
    bool Shown() const { return FShown; }
    const TrBackgroundStruct &Settings() const { return FSettings; }

    // Reads the form's value and sets the form's bounds from it; false, and
    // with AutoSave the form's state saved, when there is none.
    bool ReadSettings();
    // With AutoSave: takes the form's state into the settings and saves them.
    void StoreFormState();
    // Writes the form's value, its splitters and its tool bars. Raises
    // ERegistryException when a value cannot be written.
    void SaveSettings();
    // Puts a shown form where the settings say.
    void ApplyPlacement();
    // Before the form is shown: the saved splitter and tool bar values.
    void RestoreControls();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString valueName() const;
    QRect workArea() const;
    TFormState formState() const;
    void setFormBounds(const QRect &bounds);
    void formShowing();
    void readAndApply();
    void storeShowingErrors();
    void saveToolBars(registry::TRegistry &registry, const QString &name);
    void restoreToolBars(registry::TRegistry &registry, const QString &name);
    void formBeforeMessage(THookMessage &message);
    void paintForm();
    void redraw();

    QPointer<QWidget> FForm;
    TrWindowHook *FHook;
    TrBackgroundStruct FSettings;
    TBackgroundPicture FPicture;
    QString FRegKey;
    TrPosSizeSet FPosSizeEnabled = rpsPosEnabled | rpsSizeEnabled;
    bool FAutoSave = false;
    bool FSaveSplitterPos = true;
    bool FSaveToolBar = true;
    bool FRedrawBkg = true;
    TBkgValueNameType FValueName = bvntName;
    bool FShown = false;
    bool FCreated = false;
};

} // namespace vireth::workbench
