/*
 * Saves and restores a form's bounds, splitter sizes and tool bars in the registry, and paints its
 * background when that is switched on. Setting the key reads the stored value at once; the first
 * show reads it again through formShowing, and closing or hiding stores the form's state.
 * FSettings is the record between form and registry: ReadSettings fills it, StoreFormState
 * refreshes it from the form and SaveSettings writes it. FCreated marks the opening step as done,
 * and FShown separates work before the first show from work after it.
 */
#include "tr_background.h"

#include "codepage.h"
#include "hook_list.h"
#include "registry.h"
#include "tr_background_controls.h"
#include "window_hook.h"

#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace vireth::workbench {

namespace {

QWidget *formOf(QObject *owner)
{
    auto *form = qobject_cast<QWidget *>(owner);
    if (!form || !form->isWindow())
        throw Exception(codepage::toSystem(
            QStringLiteral("Владельцем может быть только TForm или его потомок.")));
    return form;
}

bool isMaximized(const QWidget *form)
{
    return form->windowState().testFlag(Qt::WindowMaximized);
}

void maximize(QWidget *form)
{
    form->setWindowState(form->windowState() | Qt::WindowMaximized);
}

bool fileExists(const QString &fileName)
{
    return QFileInfo::exists(fileName);
}

// Runs a save or a read from an event of the form: a failure is shown and
// the form goes on closing or opening.
template <typename Action>
void showingErrors(Action action)
{
    try {
        action();
    } catch (const std::exception &) {
        ShowHookException(std::current_exception());
    }
}

} // namespace

TrBackground::TrBackground(QObject *owner)
    : QObject(owner), FForm(formOf(owner)), FHook(new TrWindowHook(this))
{
    // A Qt form carries no colour of this kind: it is the button face.
    FSettings.Color = clBtnFace;
    FSettings.Bounds = FForm->geometry();
    FHook->BeforeMessage = [this](TrWindowHook *, THookMessage &message, bool &) {
        formBeforeMessage(message);
    };
    FHook->SetWinControl(FForm);
    // This filter stays when SetRedrawBkg(false) takes the hook off the form, so show, close and
    // hide are still seen.
    FForm->installEventFilter(this);
}

TrBackground::~TrBackground()
{
    // A form that deletes its children is going away: it saved on hiding.
    if (FForm && !FRedrawBkg && FForm->children().contains(this))
        storeShowingErrors();
    if (FForm)
        FForm->removeEventFilter(this);
}

void TrBackground::SetRegKey(const QString &key)
{
    const QString trimmed = key.trimmed();
    if (trimmed == FRegKey)
        return;
    // Written under the old key, with FSettings as they stand rather than the form's present
    // bounds.
    if (!FRegKey.isEmpty() && FAutoSave)
        showingErrors([this] { SaveSettings(); });
    FRegKey = trimmed;
    readAndApply();
}

void TrBackground::SetColor(qint32 color)
{
    FSettings.Color = color;
    redraw();
}

void TrBackground::SetFileName(const QString &fileName)
{
    const QString trimmed = fileName.trimmed();
    // A name differing only in case counts as the same, so the loaded picture is kept.
    if (trimmed.compare(FSettings.FileName, Qt::CaseInsensitive) == 0)
        return;
    FSettings.FileName = trimmed;
    FPicture.Forget();
    redraw();
}

void TrBackground::SetViewMode(int mode)
{
    FSettings.ViewMode = mode;
    redraw();
}

void TrBackground::SetRedrawBkg(bool on)
{
    if (on == FRedrawBkg)
        return;
    FRedrawBkg = on;
    FHook->SetWinControl(on ? FForm.data() : nullptr);
    redraw();
}

QString TrBackground::valueName() const
{
    if (FValueName == bvntName)
        return FForm->objectName();
    // The class name without its namespaces: `a::TForm1` gives `TForm1`.
    return QString::fromLatin1(FForm->metaObject()->className()).section(QStringLiteral("::"), -1);
}

QRect TrBackground::workArea() const
{
    return FForm->screen()->availableGeometry();
}

TFormState TrBackground::formState() const
{
    // pos() counts the window frame, as move() in setFormBounds does, so bounds read here can be
    // put back without drift. A form whose minimum and maximum sizes are equal counts as having a
    // dialog border.
    return {QRect(FForm->pos(), FForm->size()), FSettings.Color, isMaximized(FForm), FForm->minimumSize() == FForm->maximumSize()};
}

void TrBackground::setFormBounds(const QRect &bounds)
{
    FForm->move(bounds.topLeft());
    FForm->resize(bounds.size());
}

bool TrBackground::ReadSettings()
{
    if (!FForm || FRegKey.isEmpty())
        return false;
    const QString name = valueName();
    registry::TRegistry registry;
    if (name.isEmpty() || !registry.OpenKeyReadOnly(FRegKey) || !registry.ValueExists(name)) {
        // Closed first, because StoreFormState opens the key again for writing. With saving on,
        // that gives a form with nothing stored its first value.
        registry.CloseKey();
        StoreFormState();
        return false;
    }
    const QString value = registry.ReadString(name);
    const TFormState form = formState();
    // A value without separators holds no fields to read, so the form's own state is taken, and
    // this still counts as read.
    if (!value.contains(QLatin1Char(';'))) {
        FSettings = {{}, form.Color, rvmNone, form.Bounds, StatePlacement(form, workArea())};
        return true;
    }
    FSettings = ParseMainValue(value, FSettings, form, fileExists);
    // Centred anew, as the work area may differ from the one the corner was stored for.
    if (FSettings.Placement == fpCentred)
        FSettings.Bounds.moveTopLeft(CentredTopLeft(FSettings.Bounds.size(), workArea()));
    // Set before maximising, so that the form has these bounds to return to.
    setFormBounds(FSettings.Bounds);
    if (FSettings.Placement == fpMaximized)
        maximize(FForm);
    return true;
}

void TrBackground::StoreFormState()
{
    if (!FAutoSave || !FForm)
        return;
    // The bounds in FSettings are left alone for a maximised form, so the last normal ones are
    // saved.
    if (isMaximized(FForm)) {
        FSettings.Placement = fpMaximized;
    } else {
        const TFormState form = formState();
        FSettings.Placement = StatePlacement(form, workArea());
        FSettings.Bounds = form.Bounds;
    }
    SaveSettings();
}

void TrBackground::SaveSettings()
{
    if (FRegKey.isEmpty() || !FForm)
        return;
    const QString name = valueName();
    registry::TRegistry registry;
    if (name.isEmpty() || !registry.OpenKey(FRegKey, true))
        return;
    registry.WriteString(name, FormatMainValue(FSettings, FPosSizeEnabled, FRedrawBkg));
    const QString splitters = name + QStringLiteral("_Splitters");
    const QList<TControlSize> sizes = FSaveSplitterPos ? SplitControlSizes(FForm) : QList<TControlSize>();
    // Without sizes the old value goes, or RestoreControls would apply it again.
    if (sizes.isEmpty())
        registry.DeleteValue(splitters);
    else
        registry.WriteString(splitters, FormatSplitters(sizes));
    if (FSaveToolBar)
        saveToolBars(registry, name);
}

void TrBackground::saveToolBars(registry::TRegistry &registry, const QString &name)
{
    QStringList holders;
    for (const QWidget *holder : ToolBarHolders(FForm)) {
        if (!holders.contains(holder->objectName()))
            holders.append(holder->objectName());
    }
    // Without holders nothing is written, and a list saved earlier stays.
    if (holders.isEmpty())
        return;
    QStringList listed;
    for (const QString &holder : std::as_const(holders)) {
        // For a form value `Form1`, an unnamed holder gives `Form1~ToolBars`, while the list
        // itself goes to `Form1_ToolBars`.
        const QString value = name + HolderValueName(holder);
        const QList<TToolBarPlace> places = ToolBarPlaces(FForm, holder);
        if (places.isEmpty())
            registry.DeleteValue(value);
        else
            registry.WriteString(value, FormatToolBars(places));
        // Listed with the replacement for an empty name already made, since restoreToolBars
        // appends the entries as they are.
        listed.append(HolderValueName(holder));
    }
    registry.WriteString(name + QStringLiteral("_ToolBars"), FormatNameList(listed));
}

void TrBackground::ApplyPlacement()
{
    if (!FForm || !FShown)
        return;
    const TFormState form = formState();
    // Starts from the present bounds, so parts outside FPosSizeEnabled stay as they are.
    QRect target = form.Bounds;
    if (FPosSizeEnabled & rpsPosEnabled)
        target.moveTopLeft(FSettings.Bounds.topLeft());
    if (FPosSizeEnabled & rpsSizeEnabled)
        target.setSize(FSettings.Bounds.size());
    if (FSettings.Placement == fpMaximized) {
        if (!form.Maximized) {
            setFormBounds(target);
            FForm->showMaximized();
        }
    } else {
        if (FSettings.Placement == fpCentred)
            target.moveTopLeft(CentredTopLeft(target.size(), workArea()));
        // Leaves the maximised state first, so that the bounds go to the normal window.
        FForm->showNormal();
        setFormBounds(target);
    }
    redraw();
}

void TrBackground::RestoreControls()
{
    // Once FShown is set this does nothing, so a later change of key leaves the layout of a form
    // in use alone.
    if (!FForm || FRegKey.isEmpty() || FShown)
        return;
    const QString name = valueName();
    registry::TRegistry registry;
    if (name.isEmpty() || !registry.OpenKeyReadOnly(FRegKey) || !registry.ValueExists(name))
        return;
    ApplyControlSizes(FForm, ParseSplitters(registry.ReadString(name + QStringLiteral("_Splitters"))));
    restoreToolBars(registry, name);
}

void TrBackground::restoreToolBars(registry::TRegistry &registry, const QString &name)
{
    const QStringList holders =
        ParseNameList(registry.ReadString(name + QStringLiteral("_ToolBars")));
    for (const QString &holder : holders)
        ApplyToolBarPlaces(FForm, ParseToolBars(registry.ReadString(name + holder)));
}

void TrBackground::readAndApply()
{
    showingErrors([this] {
        if (ReadSettings()) {
            ApplyPlacement();
            RestoreControls();
        }
    });
}

void TrBackground::storeShowingErrors()
{
    showingErrors([this] { StoreFormState(); });
}

// The form's creation step: the first time it is shown, before it appears.
void TrBackground::formShowing()
{
    if (FCreated)
        return;
    // Set before reading: Show can arrive through both the filter and the hook, and a failed read
    // is not tried again.
    FCreated = true;
    showingErrors([this] {
        if (!ReadSettings())
            return;
        // A maximised form keeps the bounds ReadSettings gave it; others are fitted to the screen.
        if (FSettings.Placement != fpMaximized)
            setFormBounds(OpeningBounds(FSettings, workArea()));
        RestoreControls();
    });
}

bool TrBackground::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FForm) {
        switch (event->type()) {
        case QEvent::Show: formShowing(); break;
        case QEvent::Close:
        // Runs before the form handles the event, so a close that the form then refuses has saved
        // as well.
        case QEvent::Hide: storeShowingErrors(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TrBackground::formBeforeMessage(THookMessage &message)
{
    if (message.Event->type() == QEvent::Paint && FForm->isVisible()) {
        // The handler's `handled` flag is left alone, so the form's own painting follows on top.
        paintForm();
    } else if (message.Event->type() == QEvent::Show) {
        formShowing();
        // ApplyPlacement and redraw do nothing while this is false.
        FShown = true;
    }
}

void TrBackground::paintForm()
{
    const QColor color = ColorOf(FSettings.Color, FForm->palette());
    const QImage &picture = FPicture.Load(FSettings.FileName, color);
    // Ends with this function, because Qt allows one active painter on a widget and the form's own
    // paint event may open another.
    QPainter painter(FForm);
    PaintBackground(painter, FForm->rect(), color, picture, FSettings.ViewMode);
}

void TrBackground::redraw()
{
    if (FShown && FRedrawBkg && FForm->isVisible())
        FForm->repaint();
}

} // namespace vireth::workbench
