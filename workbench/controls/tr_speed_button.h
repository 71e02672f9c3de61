#pragma once

#include "control_glyph.h"
#include "menu_item_binding.h"

#include <QKeySequence>
#include <QPointer>
#include <QToolButton>

namespace vireth::workbench {

// Where the glyph stands beside the caption.
enum TButtonLayout { blGlyphLeft, blGlyphTop };

// Whether the own click handlers of a bound menu item run with the button's
// click, and in which order.
enum TMenuItemClickOption { micoNone, micoBefore, micoAfter };

// A flat speed button with a glyph from a named resource (GlyphResource,
// GlyphResKind as for TrBitBtn). It can take over the click of a main-menu
// item (MenuItem) and of a popup-menu item (PopupMenuItem): choosing the item
// clicks the button, and the items follow the button's enabled state. A key
// pressed in ControlFocused that equals ControlShortCut clicks an enabled
// button after the control has handled it; the key still reaches the control.
class TrSpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString GlyphResource READ glyphResource WRITE setGlyphResource)
    Q_PROPERTY(bool Flat READ flat WRITE setFlat)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(QKeySequence MenuShortCut READ menuShortCut WRITE setMenuShortCut)
    Q_PROPERTY(QKeySequence ControlShortCut READ controlShortCut WRITE setControlShortCut)

public:
    explicit TrSpeedButton(QWidget *parent = nullptr);
    ~TrSpeedButton() override;

    QString glyphResource() const { return FGlyphResource.name(); }
    void setGlyphResource(const QString &name);
    TBitmapResKind glyphResKind() const { return FGlyphResource.kind(); }
    void setGlyphResKind(TBitmapResKind kind);
    QImage glyph() const { return FGlyph.glyph(0); }
    void setGlyph(const QImage &picture);

    bool flat() const { return autoRaise(); }
    void setFlat(bool on) { setAutoRaise(on); }
    // A transparent button shows its parent's background, an opaque one fills
    // its area with the button colour.
    bool transparent() const { return FTransparent; }
    void setTransparent(bool on);
    TButtonLayout layout() const { return FLayout; }
    void setLayout(TButtonLayout layout) { FLayout = layout; updateGeometry(); }

    QAction *menuItem() const { return FMenuItem.item(); }
    void setMenuItem(QAction *item);
    QAction *popupMenuItem() const { return FPopupMenuItem.item(); }
    void setPopupMenuItem(QAction *item);
    QKeySequence menuShortCut() const { return FMenuShortCut; }
    void setMenuShortCut(const QKeySequence &shortCut);
    TMenuItemClickOption menuCallOption() const { return FMenuCallOption; }
    void setMenuCallOption(TMenuItemClickOption option) { FMenuCallOption = option; }

    QWidget *controlFocused() const { return FControlFocused; }
    void setControlFocused(QWidget *control);
    // Only the first key of the sequence counts; empty binds no key.
    QKeySequence controlShortCut() const { return FControlShortCut; }
    void setControlShortCut(const QKeySequence &shortCut) { FControlShortCut = shortCut; }

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadGlyph();
    void menuClick(TMenuItemBinding &binding);
    bool isControlShortCut(const QKeyEvent &key) const;

    TGlyphResource FGlyphResource;
    TGlyphStrip FGlyph;
    bool FTransparent = true;
    TButtonLayout FLayout = blGlyphLeft;
    TMenuItemBinding FMenuItem;
    TMenuItemBinding FPopupMenuItem;
    QKeySequence FMenuShortCut;
    TMenuItemClickOption FMenuCallOption = micoNone;
    QPointer<QWidget> FControlFocused;
    QKeySequence FControlShortCut;
};

} // namespace vireth::workbench
