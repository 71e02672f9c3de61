/*
 * Reads the sizes of splitter children and the places of tool bars off a form, and puts saved ones
 * back. Both directions are linked by the object name alone, so a widget with an empty name is
 * read but not restored. A plain widget is resized at once, while a splitter child gets its share
 * on a later pass of the event loop.
 */
#include "tr_background_controls.h"

#include <QSplitter>
#include <QTimer>
#include <QToolBar>

namespace vireth::workbench {

namespace {

// findChild takes a null name to mean any child, so an empty name must not reach it.
QWidget *findControl(QWidget *form, const QString &name)
{
    return name.isEmpty() ? nullptr : form->findChild<QWidget *>(name);
}

void applySize(QWidget *control, const TControlSize &size)
{
    auto *splitter = qobject_cast<QSplitter *>(control->parentWidget());
    const int index = splitter ? splitter->indexOf(control) : -1;
    if (index < 0) {
        control->resize(size.Width.value_or(control->width()),
                        size.Height.value_or(control->height()));
        return;
    }
    // Only the size along the splitter's direction counts; the splitter itself sets the other one.
    const std::optional<int> share =
        splitter->orientation() == Qt::Vertical ? size.Height : size.Width;
    if (!share)
        return;
    // A splitter shares out its first size itself when it is shown; the
    // saved share follows once that has happened.
    QTimer::singleShot(0, splitter, [splitter, index, share] {
        // With sizes 100 and 300 and a share of 150 for the first, the neighbour becomes 300 + 100
        // - 150 = 250 and the sum stays 400. The last child uses the one before it; a lone child
        // has no neighbour and is left alone.
        QList<int> sizes = splitter->sizes();
        const int neighbour = index + 1 < sizes.size() ? index + 1 : index - 1;
        if (neighbour < 0)
            return;
        // The neighbour gives or takes the difference, so that the others keep theirs.
        sizes[neighbour] = qMax(0, sizes[neighbour] + sizes[index] - *share);
        sizes[index] = *share;
        splitter->setSizes(sizes);
    });
}

} // namespace

QWidget *FindSplitControl(QSplitterHandle *handle)
{
    const QPoint point = handle->orientation() == Qt::Vertical
        ? QPoint(handle->x(), handle->y() - 1)
        : QPoint(handle->x() - 1, handle->y());
    const QSplitter *splitter = handle->splitter();
    for (int i = 0; i < splitter->count(); ++i) {
        if (splitter->widget(i)->geometry().contains(point))
            return splitter->widget(i);
    }
    return nullptr;
}

QList<TControlSize> SplitControlSizes(QWidget *form)
{
    QList<TControlSize> sizes;
    for (QSplitter *splitter : form->findChildren<QSplitter *>()) {
        // Handle 0 lies before the first child and is kept hidden by Qt, so a splitter of two
        // children gives one entry.
        for (int i = 1; i < splitter->count(); ++i) {
            if (QWidget *control = FindSplitControl(splitter->handle(i)))
                sizes.append({control->objectName(), control->height(), control->width()});
        }
    }
    return sizes;
}

void ApplyControlSizes(QWidget *form, const QList<TControlSize> &sizes)
{
    for (const TControlSize &size : sizes) {
        if (QWidget *control = findControl(form, size.Name))
            applySize(control, size);
    }
}

QList<QWidget *> ToolBarHolders(QWidget *form)
{
    QList<QWidget *> holders;
    for (QToolBar *bar : form->findChildren<QToolBar *>()) {
        if (bar->parentWidget() && !holders.contains(bar->parentWidget()))
            holders.append(bar->parentWidget());
    }
    return holders;
}

QList<TToolBarPlace> ToolBarPlaces(QWidget *form, const QString &holder)
{
    QList<TToolBarPlace> places;
    for (QToolBar *bar : form->findChildren<QToolBar *>()) {
        // isHidden() tells whether the bar itself was hidden; isVisible() would also be false
        // while the form is not on screen.
        if (bar->parentWidget() && bar->parentWidget()->objectName() == holder)
            places.append({bar->objectName(), bar->x(), bar->y(), bar->height(), bar->width(),
                           !bar->isHidden()});
    }
    return places;
}

void ApplyToolBarPlaces(QWidget *form, const QList<TToolBarPlace> &places)
{
    for (const TToolBarPlace &place : places) {
        QWidget *bar = findControl(form, place.Name);
        if (!bar)
            continue;
        // A value that was not saved keeps the bar's current one.
        bar->setGeometry(place.Left.value_or(bar->x()), place.Top.value_or(bar->y()),
                         place.Width.value_or(bar->width()), place.Height.value_or(bar->height()));
        if (place.Visible)
            bar->setVisible(*place.Visible);
    }
}

} // namespace vireth::workbench
