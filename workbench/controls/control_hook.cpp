/*
 * Puts one event filter on a widget, and on its MDI area if it has one, and runs the attached
 * hooks around the widget's own handling. eventFilter picks the before and after handlers for the
 * watched object, dispatch calls them around event(), and callHooks walks the list. FDestroying,
 * set when the control or this object goes, ends the handler calls and keeps install from putting
 * the filters back.
 */
#include "control_hook.h"

#include "hook_list.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>

namespace vireth::workbench {

QWidget *MdiClientWindow(QWidget *form)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(form);
    return mainWindow ? qobject_cast<QMdiArea *>(mainWindow->centralWidget()) : nullptr;
}

TControlHook::TControlHook(QWidget *control) : FControl(control)
{
    connect(control, &QObject::destroyed, this, &TControlHook::controlDestroyed);
}

TControlHook::~TControlHook()
{
    FDestroying = true;
    THookList::Remove(this);
    FHooks.clear();
    uninstall();
}

void TControlHook::Attach(TrWindowHook *hook)
{
    if (!FHooks.contains(hook))
        FHooks.append(hook);
    install();
}

void TControlHook::Detach(TrWindowHook *hook)
{
    FHooks.removeOne(hook);
    if (FHooks.isEmpty())
        uninstall();
}

void TControlHook::install()
{
    if (FInstalled || !FControl || FDestroying)
        return;
    FControl->installEventFilter(this);
    // The MDI area is looked up only here; one set as central widget later is not watched until
    // the filters are installed anew.
    FClient = MdiClientWindow(FControl);
    if (FClient)
        FClient->installEventFilter(this);
    FInstalled = true;
}

void TControlHook::uninstall()
{
    if (FControl)
        FControl->removeEventFilter(this);
    if (FClient)
        FClient->removeEventFilter(this);
    FClient = nullptr;
    FInstalled = false;
}

void TControlHook::controlDestroyed()
{
    FDestroying = true;
    for (TrWindowHook *hook : std::as_const(FHooks))
        hook->controlGone();
    FHooks.clear();
    // The control's filters end with it.
    FControl = nullptr;
    FClient = nullptr;
    FInstalled = false;
    // Freed later, since this can run inside dispatch, which still reads FDestroying after event()
    // returns.
    THookList::PostRelease(this);
}

bool TControlHook::eventFilter(QObject *watched, QEvent *event)
{
    if (FDestroying)
        return false;
    if (watched == FControl)
        return dispatch(watched, event, &TrWindowHook::BeforeMessage, &TrWindowHook::AfterMessage);
    if (watched == FClient)
        return dispatch(watched, event, &TrWindowHook::ClientBeforeMessage,
                        &TrWindowHook::ClientAfterMessage);
    return false;
}

bool TControlHook::dispatch(QObject *target, QEvent *event, Handler before, Handler after)
{
    // A copy, so that handlers may attach, detach or delete hooks during the walk; hooks added
    // meanwhile wait for the next event.
    QList<QPointer<TrWindowHook>> hooks;
    for (auto it = FHooks.crbegin(); it != FHooks.crend(); ++it)
        hooks.append(*it);
    THookMessage message{event};
    const bool handled = event->type() != QEvent::Quit && callHooks(hooks, before, message);
    // A control that is going away must go, whatever a handler said.
    const bool destroying = target == FControl && event->type() == QEvent::DeferredDelete;
    if ((handled && !destroying) || FDestroying)
        return true;
    // A before handler that sets Result without claiming the event skips event(), yet the after
    // handlers still run.
    if (!message.Result) {
        try {
            message.Result = target->event(event);
        } catch (...) {
            if (!FDestroying)
                callHooks(hooks, after, message);
            throw;
        }
    }
    // The control's own processing may have deleted it, and with it the hooks.
    if (!FDestroying)
        callHooks(hooks, after, message);
    // The event has been dealt with above; false would make Qt deliver it a second time.
    return true;
}

bool TControlHook::callHooks(const QList<QPointer<TrWindowHook>> &hooks, Handler handler,
                             THookMessage &message)
{
    bool handled = false;
    for (const QPointer<TrWindowHook> &hook : hooks) {
        // Tested for each hook in turn, since a handler called just before may have deleted or
        // detached it.
        if (!hook || !FHooks.contains(hook.data()) || !(hook->*handler))
            continue;
        try {
            (hook->*handler)(hook, message, handled);
        } catch (...) {
            // A throwing handler does not stop the next ones, but a `handled` it set before
            // throwing still counts.
            ShowHookException(std::current_exception());
        }
        if (handled)
            break;
    }
    return handled;
}

} // namespace vireth::workbench
