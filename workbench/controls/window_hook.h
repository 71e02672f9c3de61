#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace vireth::workbench {

class TrWindowHook;

// One message to a watched control: the event, which handlers may change,
// and its result. A result set to true by a BeforeMessage handler answers
// the message, so the control's own processing is skipped while the
// AfterMessage handlers still run.
struct THookMessage {
    QEvent *Event = nullptr;
    bool Result = false;
};

using THookMessageEvent =
    std::function<void(TrWindowHook *sender, THookMessage &message, bool &Handled)>;

// Raises events before and after the watched control processes each of its
// events, and, when the control is a multiple-document parent (a main window
// around an MDI area), also before and after the area processes its own.
// Any number of hooks may watch one control: the one attached last sees each
// event first, and a handler that sets Handled ends the round (the control
// and the AfterMessage handlers see nothing of it). Two events are special:
// QEvent::Quit is never shown to BeforeMessage, and QEvent::DeferredDelete
// (the control goes away) always reaches the control. An exception thrown by
// a handler goes to the hook exception display (hook_list.h) and the round
// goes on as if the handler had returned.
class TrWindowHook : public QObject {
    Q_OBJECT
public:
    explicit TrWindowHook(QObject *owner = nullptr);
    ~TrWindowHook() override;

    // The hook is attached while it is active and has a control; true at first.
    bool Active() const { return FActive; }
    void SetActive(bool active);
    // The control watched. A watched control that is deleted leaves none.
    QWidget *WinControl() const { return FWinControl; }
    void SetWinControl(QWidget *control);

    THookMessageEvent BeforeMessage;
    THookMessageEvent AfterMessage;
    THookMessageEvent ClientBeforeMessage;
    THookMessageEvent ClientAfterMessage;

private:
    friend class TControlHook;

    void attach();
    void detach();
    // The watched control went away; its control hook has let the hook go.
    void controlGone() { FWinControl = nullptr; }

    bool FActive = true;
    bool FDestroying = false;
    QWidget *FWinControl = nullptr;
};

} // namespace vireth::workbench
