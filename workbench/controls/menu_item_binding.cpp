/*
 * Takes over a QAction by swapping in an action of its own in the widgets that hold the item, and
 * undoes the swap later. bind saves the item's enabled state and shortcut, replaces it and follows
 * its changes through copyLook; release puts it back and then calls forget, which drops the links.
 * Shortcut and enabled state are set on both actions, outside copyLook.
 */
#include "menu_item_binding.h"

#include <QAction>
#include <QWidget>

namespace vireth::workbench {

TMenuItemBinding::TMenuItemBinding(std::function<void()> click, QObject *parent)
    : QObject(parent), FClick(std::move(click))
{
}

TMenuItemBinding::~TMenuItemBinding()
{
    release();
}

// Qt cannot take the receivers of a signal away from an action, so the item
// leaves its menus instead and a stand-in answers for it there.
void TMenuItemBinding::bind(QAction *item, const QKeySequence &shortCut, bool enabled)
{
    if (item == FItem)
        return;
    release();
    if (!item)
        return;
    FItem = item;
    FOwnEnabled = item->isEnabled();
    FOwnShortCut = item->shortcut();
    FStandIn = new QAction(this);
    copyLook();
    connect(FStandIn, &QAction::triggered, this, [this] { FClick(); });
    for (QObject *holder : item->associatedObjects()) {
        if (auto *container = qobject_cast<QWidget *>(holder)) {
            // Inserted before the removal, because the item marks the position.
            container->insertAction(item, FStandIn);
            container->removeAction(item);
            FContainers.append(container);
        }
    }
    FItemConnections = {connect(item, &QAction::changed, this, &TMenuItemBinding::copyLook),
                        connect(item, &QObject::destroyed, this, &TMenuItemBinding::forget)};
    setShortCut(FOwnShortCut.isEmpty() ? shortCut : FOwnShortCut);
    setEnabled(enabled);
}

void TMenuItemBinding::copyLook()
{
    FStandIn->setText(FItem->text());
    FStandIn->setIcon(FItem->icon());
    FStandIn->setToolTip(FItem->toolTip());
    FStandIn->setStatusTip(FItem->statusTip());
    FStandIn->setVisible(FItem->isVisible());
}

// The item keeps the shortcut too, for whoever reads it; out of every widget
// it cannot fire.
void TMenuItemBinding::setShortCut(const QKeySequence &shortCut)
{
    FItem->setShortcut(shortCut);
    FStandIn->setShortcut(shortCut);
}

void TMenuItemBinding::forget()
{
    // Disconnected before FStandIn is deleted, as copyLook would use it on the item's next change.
    for (const QMetaObject::Connection &connection : std::as_const(FItemConnections))
        disconnect(connection);
    FItemConnections.clear();
    delete FStandIn;
    FStandIn = nullptr;
    FContainers.clear();
    FItem = nullptr;
}

void TMenuItemBinding::release()
{
    QAction *item = FItem;
    if (item) {
        for (const QPointer<QWidget> &container : std::as_const(FContainers)) {
            if (container)
                container->insertAction(FStandIn, item);
        }
        item->setShortcut(FOwnShortCut);
        item->setEnabled(FOwnEnabled);
    }
    // Comes last: the inserts above need FStandIn as their marker, and the changed signals the
    // item emits while being restored still reach copyLook.
    forget();
}

void TMenuItemBinding::setEnabled(bool enabled)
{
    if (!FItem)
        return;
    FItem->setEnabled(enabled);
    FStandIn->setEnabled(enabled);
}

void TMenuItemBinding::offerShortCut(const QKeySequence &shortCut)
{
    // Tests the saved shortcut, not the current one, so a later offer replaces an earlier one.
    if (FItem && FOwnShortCut.isEmpty())
        setShortCut(shortCut);
}

void TMenuItemBinding::runOwnHandlers()
{
    // Emits the signal instead of calling trigger(), so the receivers run even when the item is
    // disabled, and a checkable item keeps its state. FClick is connected to FStandIn and is not
    // called by this.
    if (FItem)
        emit FItem->triggered(FItem->isChecked());
}

} // namespace vireth::workbench
