/*
 * Checks the order in which hooks and their control see an event, and what a hook can do to stop
 * it. Hooks with a before and an after handler are attached to a recording widget, and a User
 * event is sent through them synchronously. The shared log shows the order of the handlers, while
 * the widget's own list shows whether the event got through. Later tests cover exceptions,
 * destruction, re-created native windows and detaching.
 */
#include "hook_list.h"
#include "widget_test.h"
#include "window_hook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

using namespace vireth::workbench;

namespace {

// A control that records which events it processed itself.
class RecordingWidget : public QWidget {
public:
    QList<QEvent::Type> FSeen;

protected:
    // An entry means that no filter stopped the event on its way here. The type is noted before
    // the base class runs, as handling may have further effects.
    bool event(QEvent *event) override
    {
        FSeen.append(event->type());
        return QWidget::event(event);
    }
};

// Another party's filter, installed after the hooks.
class LaterFilter : public QObject {
public:
    int FCount = 0;

protected:
    // Returning false lets the event travel on, so counting does not disturb the result for the
    // control.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::User)
            ++FCount;
        return false;
    }
};

class HookTest : public WidgetTest {
protected:
    void SetUp() override
    {
        SetHookExceptionDisplay([this](std::exception_ptr) { ++FShownErrors; });
    }
    void TearDown() override { SetHookExceptionDisplay({}); }

    // A hook on FControl that logs "<tag>:before" / "<tag>:after" for User events.
    TrWindowHook *addHook(const QString &tag, bool handleBefore = false, bool answer = false)
    {
        auto *hook = new TrWindowHook(&FOwner);
        // The tag and both flags are captured by copy, since the handler outlives this call.
        // Setting handled ends the round, while setting Result answers the event but lets the
        // other hooks see it. Other event types are passed over because attaching and showing
        // bring their own events.
        hook->BeforeMessage = [=, this](TrWindowHook *, THookMessage &message, bool &handled) {
            if (message.Event->type() != QEvent::User)
                return;
            FLog << tag + QStringLiteral(":before");
            handled = handleBefore;
            if (answer)
                message.Result = true;
        };
        hook->AfterMessage = [=, this](TrWindowHook *, THookMessage &message, bool &) {
            if (message.Event->type() == QEvent::User)
                FLog << tag + QStringLiteral(":after");
        };
        // The control is set after the handlers, so the hook is complete from its first event on.
        hook->SetWinControl(&FControl);
        return hook;
    }

    void sendUser()
    {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&FControl, &event);
    }

    int controlSaw(QEvent::Type type) const { return int(FControl.FSeen.count(type)); }

    // Members are destroyed in reverse order: FControl goes before FOwner, so hooks given FOwner
    // as owner can still be attached when their control disappears.
    QObject FOwner;
    RecordingWidget FControl;
    QStringList FLog;
    int FShownErrors = 0;
};

} // namespace

TEST_F(HookTest, TheLastAttachedHookSeesEachEventFirst)
{
    addHook(QStringLiteral("first"));
    addHook(QStringLiteral("second"));
    sendUser();
    // The after handlers run in the same order as the before handlers, newest first; they are not
    // nested in reverse.
    EXPECT_EQ(FLog, QStringList({QStringLiteral("second:before"), QStringLiteral("first:before"),
                                 QStringLiteral("second:after"), QStringLiteral("first:after")}));
    EXPECT_EQ(controlSaw(QEvent::User), 1);
}

TEST_F(HookTest, HandledEndsTheRoundBeforeTheControl)
{
    addHook(QStringLiteral("first"));
    addHook(QStringLiteral("second"), true);
    sendUser();
    // Once handled is set, the older hook is not asked, the control is skipped and no after
    // handler runs, not even that of the hook that ended the round.
    EXPECT_EQ(FLog, QStringList({QStringLiteral("second:before")}));
    EXPECT_EQ(controlSaw(QEvent::User), 0);
}

TEST_F(HookTest, AnAnswerKeepsTheEventFromTheControlButNotFromAfter)
{
    addHook(QStringLiteral("first"));
    addHook(QStringLiteral("second"), false, true);
    // All four handlers must run even though the event is already answered; only the control is
    // left out.
    sendUser();
    EXPECT_EQ(FLog, QStringList({QStringLiteral("second:before"), QStringLiteral("first:before"),
                                 QStringLiteral("second:after"), QStringLiteral("first:after")}));
    EXPECT_EQ(controlSaw(QEvent::User), 0);
}

TEST_F(HookTest, AThrowingHandlerIsShownAndTheRoundGoesOn)
{
    addHook(QStringLiteral("first"));
    TrWindowHook *second = addHook(QStringLiteral("second"));
    // This replacement throws for every event type, not just for User.
    second->BeforeMessage = [](TrWindowHook *, THookMessage &, bool &) {
        throw std::runtime_error("handler failed");
    };
    sendUser();
    // Other events can reach the control besides the one sent, so the number of errors has a lower
    // bound and no exact value.
    EXPECT_GE(FShownErrors, 1);
    EXPECT_TRUE(FLog.contains(QStringLiteral("first:before")));
    EXPECT_EQ(controlSaw(QEvent::User), 1);
}

TEST_F(HookTest, QuitIsNeverShownBeforeAndDestroyAlwaysReachesTheControl)
{
    QList<QEvent::Type> before;
    auto *control = new RecordingWidget;
    QPointer<RecordingWidget> alive(control);
    TrWindowHook hook;
    // Claims every event it is offered, so whatever still reaches the control did so against the
    // hook's wish.
    hook.BeforeMessage = [&](TrWindowHook *, THookMessage &message, bool &handled) {
        before << message.Event->type();
        handled = true;
    };
    hook.SetWinControl(control);

    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(control, &quit);
    EXPECT_FALSE(before.contains(QEvent::Quit));
    EXPECT_TRUE(control->FSeen.contains(QEvent::Quit));

    control->deleteLater();
    // Deferred deletion is requested by type because Qt does not carry it out in an ordinary pass
    // outside an event loop. The hook sees the event and marks it handled, yet the widget must
    // still be deleted and the hook's pointer to it cleared.
    QCoreApplication::sendPostedEvents(control, QEvent::DeferredDelete);
    EXPECT_TRUE(before.contains(QEvent::DeferredDelete));
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(hook.WinControl(), nullptr);
}

TEST_F(HookTest, HooksSurviveTheRecreationOfTheNativeWindow)
{
    addHook(QStringLiteral("hook"));
    FControl.show();
    // The QPointer becomes null when the native window is destroyed, which proves below that it
    // really was replaced.
    const QPointer<QWindow> before = FControl.windowHandle();
    // Made a child and a window again: its native window is destroyed and re-created.
    QWidget holder;
    FControl.setParent(&holder);
    // The parent must be removed again before holder goes out of scope, or holder would delete
    // FControl, a fixture member. Changing the parent also hides the widget, hence the second
    // show().
    FControl.setParent(nullptr);
    FControl.show();
    ASSERT_TRUE(before.isNull());
    ASSERT_NE(FControl.windowHandle(), nullptr);
    sendUser();
    EXPECT_EQ(FLog, QStringList({QStringLiteral("hook:before"), QStringLiteral("hook:after")}));
}

TEST_F(HookTest, DetachingLeavesALaterFilterInPlace)
{
    TrWindowHook *hook = addHook(QStringLiteral("hook"));
    LaterFilter later;
    FControl.installEventFilter(&later);
    // Switching the hook off must remove its own filter alone: the later filter and the control
    // still get the event.
    hook->SetActive(false);
    sendUser();
    EXPECT_TRUE(FLog.isEmpty());
    EXPECT_EQ(later.FCount, 1);
    EXPECT_EQ(controlSaw(QEvent::User), 1);

    hook->SetActive(true);
    // The hook is deleted while active. Posted events are delivered first, so the next User event
    // meets the settled state.
    delete hook;
    QCoreApplication::sendPostedEvents();
    sendUser();
    EXPECT_EQ(later.FCount, 2);
    EXPECT_TRUE(FLog.isEmpty());
}

TEST_F(HookTest, MovingAHookToAnotherControlStopsTheOldOne)
{
    TrWindowHook *hook = addHook(QStringLiteral("hook"));
    RecordingWidget other;
    hook->SetWinControl(&other);
    QCoreApplication::sendPostedEvents();
    sendUser();
    EXPECT_TRUE(FLog.isEmpty());
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&other, &event);
    // One entry from before and one from after show that the hook works fully on its new control.
    EXPECT_EQ(FLog.size(), 2);
}
