/*
 * Draws a text label with optional raised copies of the text, two bevels, blinking and an
 * accelerator key that moves the focus to another control. Measuring and painting both go through
 * copies(), textFlags() and labelText(), so the size found matches what is drawn. Setters end in a
 * repaint, preceded by a resize of an auto-sized label when the text's extent changes. Blinking
 * only flips a phase that copies() reads to choose the colours.
 */
#include "tr_custom_label.h"

#include "bevel_painting.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QShortcutEvent>
#include <QTimer>

namespace vireth::workbench {

// The colours of one drawing of the text; a distance of 0 means that copy is
// not drawn.
struct TrCustomLabel::TextCopies {
    // The order of the fields matters: copies() fills them by position and leaves out the
    // distances where it sets them later.
    QColor text;
    QColor top;
    QColor bottom;
    int topDistance = 0;
    int bottomDistance = 0;
};

// The colour fields are filled once here and do not follow a later palette change; textColor()
// reads the palette at each call.
TrCustomLabel::TrCustomLabel(QWidget *parent)
    : QWidget(parent),
      FColor(palette().color(QPalette::Window)),
      FRaisedTopColor(BtnHighlightColor()),
      FRaisedBottomColor(BtnShadowColor()),
      FBlinkColor(GrayTextColor()),
      FBlinkTopColor(BtnShadowColor()),
      FBlinkBottomColor(BtnHighlightColor())
{
    resize(65, 17);
}

TrCustomLabel::~TrCustomLabel() = default;

QColor TrCustomLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

QString TrCustomLabel::labelText() const
{
    return FCaption;
}

TrCustomLabel::TextCopies TrCustomLabel::copies() const
{
    // A disabled label ignores blinking and the 3D settings: grey text with a highlight copy one
    // pixel down and to the right.
    if (!isEnabled())
        return {GrayTextColor(), QColor(), BtnHighlightColor(), 0, 1};
    TextCopies c = FBlinkPhase ? TextCopies{FBlinkColor, FBlinkTopColor, FBlinkBottomColor}
                               : TextCopies{textColor(), FRaisedTopColor, FRaisedBottomColor};
    c.topDistance = FText3D && FRaisedTop ? FRaisedTopDistance : 0;
    c.bottomDistance = FText3D && FRaisedBottom ? FRaisedBottomDistance : 0;
    return c;
}

// The width of the frame on one side: a border of 2 and two bevels of width 1 give 4. bvSpace
// counts like a drawn bevel.
int TrCustomLabel::bevelFrame() const
{
    return FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0)
           + (FBevelInner != bvNone ? FBevelWidth : 0);
}

bool TrCustomLabel::rightAligned() const
{
    // A right-to-left layout swaps the sides, so left-justified text counts as right-aligned
    // there; centred text is not affected.
    return FAlignment != taCenter
           && ((FAlignment == taRightJustify) != (layoutDirection() == Qt::RightToLeft));
}

int TrCustomLabel::textFlags() const
{
    // rightAligned() has already mirrored the side; without AlignAbsolute Qt would mirror it a
    // second time.
    int flags = Qt::AlignTop | Qt::AlignAbsolute | Qt::TextExpandTabs;
    if (FAlignment == taCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= rightAligned() ? Qt::AlignRight : Qt::AlignLeft;
    if (FWordWrap)
        flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QRect TrCustomLabel::measureText(const QRect &rect) const
{
    // An empty caption, or a lone accelerator mark, is measured with a space so that the label
    // keeps the height of a line.
    QString text = labelText();
    if (text.isEmpty() || (FShowAccelChar && text == u"&"))
        text += u' ';
    const QSize size = QFontMetrics(font()).boundingRect(rect, textFlags(), text).size();
    const QRect textRect(rect.topLeft(), size);
    // The copies widen the extent: text of 40 by 13 with distances 1 (top) and 2 (bottom) measures
    // 43 by 16.
    const TextCopies c = copies();
    return textRect.united(textRect.translated(-c.topDistance, -c.topDistance))
        .united(textRect.translated(c.bottomDistance, c.bottomDistance));
}

void TrCustomLabel::paintText(QPainter &painter, const QRect &rect) const
{
    const TextCopies c = copies();
    const QString text = labelText();
    const int flags = textFlags();
    // The main text is drawn last, so that it lies over both copies.
    if (c.topDistance > 0) {
        painter.setPen(c.top);
        painter.drawText(rect.translated(-c.topDistance, -c.topDistance), flags, text);
    }
    if (c.bottomDistance > 0) {
        painter.setPen(c.bottom);
        painter.drawText(rect.translated(c.bottomDistance, c.bottomDistance), flags, text);
    }
    painter.setPen(c.text);
    painter.drawText(rect, flags, text);
}

// Draws from the outside in and returns what is left for the text. The steps must take the same
// room as bevelFrame() counts, because textRect() and autoSizeFor() rely on that number.
QRect TrCustomLabel::paintBevels(QPainter &painter) const
{
    QRect r = rect();
    const auto bevel = [&](TBevelCut cut) {
        if (cut == bvLowered)
            Frame3D(painter, r, BtnShadowColor(), BtnHighlightColor(), FBevelWidth);
        else if (cut == bvRaised)
            Frame3D(painter, r, BtnHighlightColor(), BtnShadowColor(), FBevelWidth);
        else if (cut == bvSpace)
            r.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
    };
    bevel(FBevelOuter);
    r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    bevel(FBevelInner);
    return r;
}

// The text is drawn with AlignTop, so the layout is made by moving the rectangle down. The result
// may reach past the inner area; the clip set in paintEvent cuts it off.
QRect TrCustomLabel::textRect(const QRect &inner) const
{
    const TextCopies c = copies();
    QRect r = inner;
    if (FLayout == tlTop) {
        // Leaves room above for the upper copy, which is drawn higher than the text.
        r.translate(0, c.topDistance);
    } else {
        // The inner area already starts one frame down, so the frame is taken off. With height 40,
        // text height 16 and a border of 4 without bevels, the middle layout moves by 12 - 4 = 8,
        // which puts the text at 12.
        const int textHeight = measureText(inner).height();
        const int frame = bevelFrame();
        if (FLayout == tlBottom)
            r.translate(0, height() - textHeight - 2 * frame - c.bottomDistance);
        else
            r.translate(0, (height() - textHeight) / 2 - frame);
    }
    // Moves the text away from its aligned edge by the distance of the copy that would otherwise
    // cross that edge.
    if (FAlignment != taCenter)
        r.translate(rightAligned() ? -c.bottomDistance : c.topDistance, 0);
    return r;
}

void TrCustomLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Exactly one fill happens unless the label is transparent: the whole label here, or just the
    // inside of the frame below when the border is to stay see-through.
    if (!FTransparent && !FBorderTransparent)
        painter.fillRect(rect(), FColor);
    const QRect inner = paintBevels(painter);
    // Keeps text that is too long from running over the bevels.
    painter.setClipRect(inner);
    if (FBorderTransparent && !FTransparent)
        painter.fillRect(inner, FColor);
    painter.setFont(font());
    paintText(painter, textRect(inner));
}

QSize TrCustomLabel::autoSizeFor() const
{
    // The measured text already holds the copies; half their distances is added to each side on
    // top. With a frame of 4 and distances 1 and 2 the margin is 4 + 3 / 2 = 5, so text of 43 by
    // 16 gives 53 by 26. Wrapped text is measured at the label's current width, so set the width
    // first.
    const TextCopies c = copies();
    const int frame = bevelFrame() + (c.topDistance + c.bottomDistance) / 2;
    const QSize text = measureText(QRect(0, 0, width() - 2 * frame, 0)).size();
    return text + QSize(2 * frame, 2 * frame);
}

void TrCustomLabel::adjustBounds()
{
    if (!FAutoSize)
        return;
    const QSize size = autoSizeFor();
    // Right-aligned text keeps its right edge: at x 100, a width going from 80 to 50 moves the
    // label to 130.
    const int left = rightAligned() ? x() + width() - size.width() : x();
    setGeometry(left, y(), size.width(), size.height());
}

// A transparent label has no opaque paint, so repainting it repaints the
// parent's background beneath it as well.
void TrCustomLabel::changed(bool affectsSize)
{
    if (affectsSize)
        adjustBounds();
    update();
}

void TrCustomLabel::changeEvent(QEvent *event)
{
    // A new font changes the extent of the text; the other two changes only need a repaint.
    if (event->type() == QEvent::FontChange)
        changed(true);
    else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

bool TrCustomLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent *>(event)->shortcutId() == FAcceleratorId) {
        // The key counts as handled even when the focus cannot move, so it does not go on to the
        // base class.
        if (FFocusControl && isEnabled() && FShowAccelChar
            && FFocusControl->focusPolicy() != Qt::NoFocus && FFocusControl->isEnabled())
            FFocusControl->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::event(event);
}

// Must run after each change of the caption, the focus control or FShowAccelChar, since the key
// depends on all three. The old key is released first, or it would still reach the label. A
// caption of "&Name" grabs Alt+N; one without a mark grabs nothing, and the id stays 0.
void TrCustomLabel::updateAccelerator()
{
    if (FAcceleratorId != 0)
        releaseShortcut(FAcceleratorId);
    FAcceleratorId = 0;
    const QKeySequence key = QKeySequence::mnemonic(FCaption);
    if (FFocusControl && FShowAccelChar && !key.isEmpty())
        FAcceleratorId = grabShortcut(key);
}

void TrCustomLabel::blinkTick()
{
    // A disabled label holds its phase and goes on from there once enabled.
    if (isEnabled())
        FBlinkPhase = !FBlinkPhase;
    update();
}

void TrCustomLabel::setBlink(bool on)
{
    // Turning blinking on twice keeps the running timer, and turning it off twice is harmless, as
    // deleting null does nothing. Either way the phase goes back to the normal colours, so a label
    // is not left in its blink colours.
    if (on && !FBlinkTimer) {
        FBlinkTimer = new QTimer(this);
        FBlinkTimer->setInterval(FBlinkSpeed);
        connect(FBlinkTimer, &QTimer::timeout, this, &TrCustomLabel::blinkTick);
        FBlinkTimer->start();
    } else if (!on) {
        delete FBlinkTimer;
        FBlinkTimer = nullptr;
    }
    FBlinkPhase = false;
    update();
}

void TrCustomLabel::setBlinkSpeed(int ms)
{
    // Held to 0..65535 ms: 70000 becomes 65535. The value is kept without a timer too, and the
    // next setBlink(true) uses it.
    FBlinkSpeed = qBound(0, ms, 0xFFFF);
    if (FBlinkTimer)
        FBlinkTimer->setInterval(FBlinkSpeed);
}

void TrCustomLabel::setCaption(const QString &caption)
{
    // Stored first, because both the accelerator and the new size are worked out from it.
    FCaption = caption;
    updateAccelerator();
    changed(true);
}

void TrCustomLabel::setFocusControl(QWidget *control)
{
    FFocusControl = control;
    updateAccelerator();
}

void TrCustomLabel::setShowAccelChar(bool on)
{
    FShowAccelChar = on;
    updateAccelerator();
    changed(false);
}

// Setters of one field each: those that change the text's extent resize an
// auto-sized label, the others only repaint it.
void TrCustomLabel::setColor(const QColor &value) { assign(FColor, value, false); }
void TrCustomLabel::setText3D(bool value) { assign(FText3D, value, true); }
void TrCustomLabel::setRaisedTop(bool value) { assign(FRaisedTop, value, true); }
void TrCustomLabel::setRaisedBottom(bool value) { assign(FRaisedBottom, value, true); }
void TrCustomLabel::setRaisedTopColor(const QColor &value) { assign(FRaisedTopColor, value, false); }
void TrCustomLabel::setRaisedBottomColor(const QColor &value) { assign(FRaisedBottomColor, value, false); }
void TrCustomLabel::setRaisedTopDistance(int value) { assign(FRaisedTopDistance, value, true); }
void TrCustomLabel::setRaisedBottomDistance(int value) { assign(FRaisedBottomDistance, value, true); }
// Bevels and border count as extent because autoSizeFor() adds the frame around the text.
void TrCustomLabel::setBevelOuter(TBevelCut value) { assign(FBevelOuter, value, true); }
void TrCustomLabel::setBevelInner(TBevelCut value) { assign(FBevelInner, value, true); }
void TrCustomLabel::setBevelWidth(int value) { assign(FBevelWidth, value, true); }
void TrCustomLabel::setBorderWidth(int value) { assign(FBorderWidth, value, true); }
void TrCustomLabel::setBorderTransparent(bool value) { assign(FBorderTransparent, value, false); }
void TrCustomLabel::setBlinkColor(const QColor &value) { assign(FBlinkColor, value, false); }
void TrCustomLabel::setBlinkTopColor(const QColor &value) { assign(FBlinkTopColor, value, false); }
void TrCustomLabel::setBlinkBottomColor(const QColor &value) { assign(FBlinkBottomColor, value, false); }
// Turning it on fits the label at once; turning it off leaves the bounds as they are, since
// adjustBounds() then returns early.
void TrCustomLabel::setAutoSize(bool value) { assign(FAutoSize, value, true); }
// Alignment and layout move the text within the present bounds, so a repaint is enough.
void TrCustomLabel::setAlignment(TAlignment value) { assign(FAlignment, value, false); }
void TrCustomLabel::setLayout(TTextLayout value) { assign(FLayout, value, false); }
void TrCustomLabel::setWordWrap(bool value) { assign(FWordWrap, value, true); }
void TrCustomLabel::setTransparent(bool value) { assign(FTransparent, value, false); }

} // namespace vireth::workbench
