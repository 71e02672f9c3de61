/*
 * Ties a hook object to the control it watches, through the TControlHook that THookList finds for
 * that control. Attachment needs both the active flag and a control, so either setter can make or
 * break it.
 */
#include "window_hook.h"

#include "control_hook.h"
#include "hook_list.h"

#include <QWidget>

namespace vireth::workbench {

TrWindowHook::TrWindowHook(QObject *owner) : QObject(owner) {}

TrWindowHook::~TrWindowHook()
{
    // Set first, so that attach() does nothing from here on.
    FDestroying = true;
    SetActive(false);
    SetWinControl(nullptr);
}

void TrWindowHook::SetActive(bool active)
{
    FActive = active;
    if (active)
        attach();
    else
        detach();
}

void TrWindowHook::SetWinControl(QWidget *control)
{
    if (control == FWinControl)
        return;
    // Must run while FWinControl still names the old control, since detach() looks the hook up by
    // it.
    detach();
    if (TControlHook *previous = THookList::Find(FWinControl))
        THookList::PostRelease(previous);
    FWinControl = control;
    if (FActive)
        attach();
}

void TrWindowHook::attach()
{
    if (FWinControl && !FDestroying)
        THookList::ControlHookOf(FWinControl)->Attach(this);
}

void TrWindowHook::detach()
{
    if (TControlHook *hook = THookList::Find(FWinControl))
        hook->Detach(this);
}

} // namespace vireth::workbench
