/*
 * Keeps the control hooks in one object owned by the application and frees emptied ones from its
 * event loop. ControlHookOf finds or makes a hook, PostRelease queues a ReleaseEvent, and
 * customEvent deletes the hook if it is still listed and empty. Exceptions from handlers go to the
 * display function set here, or back into the event loop.
 */
#include "hook_list.h"

#include "control_hook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace vireth::workbench {

namespace {

const QEvent::Type kReleaseMessage = QEvent::Type(QEvent::registerEventType());

struct ReleaseEvent : QEvent {
    explicit ReleaseEvent(TControlHook *hook) : QEvent(kReleaseMessage), FHook(hook) {}
    TControlHook *FHook;
};

// Holds the control hooks as its children, so that they end with the
// application, and frees emptied ones when their release event comes.
class HookListWindow : public QObject {
public:
    HookListWindow() : QObject(QCoreApplication::instance()) {}
    // The control hooks go first, while they can still find the list.
    ~HookListWindow() override { qDeleteAll(std::exchange(FHooks, {})); }

    // The destructor empties this before deleting, so that Remove, called by each dying hook, does
    // not change the list being walked.
    QList<TControlHook *> FHooks;

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() != kReleaseMessage)
            return;
        TControlHook *hook = static_cast<ReleaseEvent *>(event)->FHook;
        // The pointer may be stale by now, so it is looked up by address before it is used.
        if (FHooks.contains(hook) && hook->IsEmpty())
            delete hook;
    }
};

HookListWindow *listWindow()
{
    // The list is a child of the application and dies with it; the QPointer then reads null and
    // the next call makes a new list.
    static QPointer<HookListWindow> window;
    if (!window)
        window = new HookListWindow;
    return window;
}

THookExceptionDisplay &exceptionDisplay()
{
    static THookExceptionDisplay display;
    return display;
}

} // namespace

namespace THookList {

TControlHook *Find(const QWidget *control)
{
    // Hooks whose control is gone report a null control and would match here.
    if (!control)
        return nullptr;
    for (TControlHook *hook : std::as_const(listWindow()->FHooks)) {
        if (hook->Control() == control)
            return hook;
    }
    return nullptr;
}

TControlHook *ControlHookOf(QWidget *control)
{
    if (TControlHook *hook = Find(control))
        return hook;
    HookListWindow *window = listWindow();
    auto *hook = new TControlHook(control);
    hook->setParent(window);
    window->FHooks.append(hook);
    return hook;
}

void PostRelease(TControlHook *hook)
{
    QCoreApplication::postEvent(listWindow(), new ReleaseEvent(hook));
}

void Remove(TControlHook *hook)
{
    listWindow()->FHooks.removeOne(hook);
}

bool Contains(const TControlHook *hook)
{
    return listWindow()->FHooks.contains(hook);
}

} // namespace THookList

void SetHookExceptionDisplay(THookExceptionDisplay display)
{
    exceptionDisplay() = std::move(display);
}

void ShowHookException(std::exception_ptr exception)
{
    if (exceptionDisplay()) {
        exceptionDisplay()(exception);
        return;
    }
    // The exception_ptr held by the lambda keeps the exception alive until the event loop runs it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exception] { std::rethrow_exception(exception); },
        Qt::QueuedConnection);
}

} // namespace vireth::workbench
