#pragma once

#include <exception>
#include <functional>

class QWidget;

namespace vireth::workbench {

class TControlHook;

// The program-wide list of control hooks, one per watched control. A
// control hook left without hooks, or whose control went away, is freed
// later, from the event loop, so that no filter is freed while it runs.
namespace THookList {

// The control hook of `control`, made on first use.
TControlHook *ControlHookOf(QWidget *control);
// The live control hook of `control`, or null.
TControlHook *Find(const QWidget *control);
// Frees `hook` from the event loop once it still has no hook attached; a
// control hook freed meanwhile is ignored.
void PostRelease(TControlHook *hook);
// Forgets `hook`; called by its destructor.
void Remove(TControlHook *hook);
bool Contains(const TControlHook *hook);

} // namespace THookList

// Where an exception thrown by a hook's handler goes. By default it is
// thrown again from the event loop, so that the application's exception
// display (its notify) shows it; tests put a recorder in its place, and an
// empty function restores the default.
using THookExceptionDisplay = std::function<void(std::exception_ptr)>;
void SetHookExceptionDisplay(THookExceptionDisplay display);
void ShowHookException(std::exception_ptr exception);

} // namespace vireth::workbench
