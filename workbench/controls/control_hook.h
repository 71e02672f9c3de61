#pragma once

#include "window_hook.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace vireth::workbench {

// The client window of a multiple-document parent: the MDI area in the
// centre of a main window; null for any other widget.
QWidget *MdiClientWindow(QWidget *form);

// The one event filter through which every hook of a control watches it
// (and its client window): it calls the hooks, last attached first, around
// the control's own event(). Event filters installed on the control later
// than this one run before it as usual; those installed earlier are passed
// over while it stands, since it answers the event itself. Removing it
// leaves later filters in place. Made and freed by the hook list only.
class TControlHook : public QObject {
public:
    explicit TControlHook(QWidget *control);
    ~TControlHook() override;

    QWidget *Control() const { return FControl; }
    bool IsEmpty() const { return FHooks.isEmpty(); }
    // Attaching installs the filter; detaching the last hook removes it.
    // The control, and with it every hook, is let go when it is deleted.
    void Attach(TrWindowHook *hook);
    void Detach(TrWindowHook *hook);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Handler = THookMessageEvent TrWindowHook::*;

    void install();
    void uninstall();
    bool dispatch(QObject *target, QEvent *event, Handler before, Handler after);
    bool callHooks(const QList<QPointer<TrWindowHook>> &hooks, Handler handler,
                   THookMessage &message);
    void controlDestroyed();

    QWidget *FControl;
    QPointer<QWidget> FClient;
    QList<TrWindowHook *> FHooks;
    bool FInstalled = false;
    bool FDestroying = false;
};

} // namespace vireth::workbench
