/*
 * Lets a tool button be clicked from a bound main-menu item, a bound popup-menu item or a key
 * pressed in another control. All three end in click(), so the button's ordinary click handlers do
 * the work. A changed menu shortcut or enabled state is handed on to both bindings.
 */
#include "tr_speed_button.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>

namespace vireth::workbench {

TrSpeedButton::TrSpeedButton(QWidget *parent)
    : QToolButton(parent),
      FMenuItem([this] { menuClick(FMenuItem); }),
      FPopupMenuItem([this] { menuClick(FPopupMenuItem); })
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Button);
}

TrSpeedButton::~TrSpeedButton()
{
    if (FControlFocused)
        FControlFocused->removeEventFilter(this);
}

void TrSpeedButton::setGlyphResource(const QString &name)
{
    if (FGlyphResource.setName(name))
        loadGlyph();
}

void TrSpeedButton::setGlyphResKind(TBitmapResKind kind)
{
    if (FGlyphResource.setKind(kind))
        loadGlyph();
}

void TrSpeedButton::loadGlyph()
{
    // When the load yields no picture, the previous glyph stays.
    if (const std::optional<QImage> picture = FGlyphResource.load())
        setGlyph(*picture);
}

void TrSpeedButton::setGlyph(const QImage &picture)
{
    FGlyph = TGlyphStrip(picture);
    setIcon(FGlyph.icon());
    if (!FGlyph.isNull())
        setIconSize(FGlyph.glyph(0).size());
}

void TrSpeedButton::setTransparent(bool on)
{
    FTransparent = on;
    setAutoFillBackground(!on);
}

// A glyph-only button takes no room for a caption.
void TrSpeedButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    if (text().isEmpty())
        option->toolButtonStyle = Qt::ToolButtonIconOnly;
    else
        option->toolButtonStyle =
            FLayout == blGlyphTop ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon;
}

void TrSpeedButton::setMenuItem(QAction *item)
{
    FMenuItem.bind(item, FMenuShortCut, isEnabled());
}

void TrSpeedButton::setPopupMenuItem(QAction *item)
{
    FPopupMenuItem.bind(item, FMenuShortCut, isEnabled());
}

void TrSpeedButton::setMenuShortCut(const QKeySequence &shortCut)
{
    FMenuShortCut = shortCut;
    FMenuItem.offerShortCut(shortCut);
    FPopupMenuItem.offerShortCut(shortCut);
}

void TrSpeedButton::menuClick(TMenuItemBinding &binding)
{
    if (FMenuCallOption == micoBefore)
        binding.runOwnHandlers();
    // The click stands between the two tests: micoBefore runs the item's handlers ahead of it,
    // micoAfter behind it, and micoNone leaves them out.
    click();
    if (FMenuCallOption == micoAfter)
        binding.runOwnHandlers();
}

void TrSpeedButton::setControlFocused(QWidget *control)
{
    if (control == FControlFocused)
        return;
    if (FControlFocused)
        FControlFocused->removeEventFilter(this);
    FControlFocused = control;
    if (control)
        control->installEventFilter(this);
}

bool TrSpeedButton::isControlShortCut(const QKeyEvent &key) const
{
    if (FControlShortCut.isEmpty())
        return false;
    const QKeyCombination combination = FControlShortCut[0];
    // The keypad flag is masked out, so Ctrl+5 matches from the main row or the keypad; the other
    // modifiers must match exactly.
    return key.key() == combination.key()
           && (key.modifiers() & ~Qt::KeypadModifier) == combination.keyboardModifiers();
}

// The control handles its key first; the key is not consumed, so an ignored
// key still travels on to the control's parents.
bool TrSpeedButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FControlFocused || event->type() != QEvent::KeyPress)
        return QToolButton::eventFilter(watched, event);
    // Handling the key may delete the button; the guarded pointer then turns null and no member is
    // touched.
    const QPointer<TrSpeedButton> self(this);
    watched->event(event);
    if (self && isEnabled() && isControlShortCut(*static_cast<QKeyEvent *>(event)))
        click();
    // The direct call above already delivered the event; true stops Qt from delivering it to the
    // control a second time.
    return true;
}

void TrSpeedButton::changeEvent(QEvent *event)
{
    // Qt sends this also when a parent is enabled or disabled, so the items follow the effective
    // state.
    if (event->type() == QEvent::EnabledChange) {
        FMenuItem.setEnabled(isEnabled());
        FPopupMenuItem.setEnabled(isEnabled());
    }
    QToolButton::changeEvent(event);
}

} // namespace vireth::workbench
