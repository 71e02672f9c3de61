#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QWidget;

namespace vireth::workbench {

// A menu item (QAction) taken over by a control. While bound, a stand-in
// action takes the item's place in every menu and tool bar that holds it,
// with the item's caption, icon and hints, so that choosing it or pressing
// its shortcut calls `click`; the item's own click handlers (the receivers of
// its triggered signal) then run only through runOwnHandlers(). Releasing puts
// the item back and gives it its shortcut and enabled state as they were. A
// destroyed item is forgotten.
class TMenuItemBinding : public QObject {
    Q_OBJECT
public:
    explicit TMenuItemBinding(std::function<void()> click, QObject *parent = nullptr);
    ~TMenuItemBinding() override;

    QAction *item() const { return FItem; }
    // Assigning the bound item again does nothing. The new item keeps its
    // shortcut if it has one, else gets `shortCut`; its enabled state becomes
    // `enabled`.
    void bind(QAction *item, const QKeySequence &shortCut, bool enabled);
    void release();

    void setEnabled(bool enabled);
    // Gives `shortCut` to a bound item that had no shortcut of its own.
    void offerShortCut(const QKeySequence &shortCut);
    void runOwnHandlers();

private:
    void copyLook();
    void setShortCut(const QKeySequence &shortCut);
    void forget();

    std::function<void()> FClick;
    QPointer<QAction> FItem;
    QAction *FStandIn = nullptr;
    QList<QPointer<QWidget>> FContainers;
    bool FOwnEnabled = true;
    QKeySequence FOwnShortCut;
    QList<QMetaObject::Connection> FItemConnections;
};

} // namespace vireth::workbench
