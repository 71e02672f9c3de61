#pragma once

#include "control_glyph.h"

#include <QPushButton>

namespace vireth::workbench {

// The predefined buttons: each kind brings its caption, glyph and modal
// result; bkCustom keeps what the form sets.
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkClose };

// What clicking a button does to its dialog: mrOk accepts, mrCancel rejects,
// the others end it with their own value; mrNone leaves it open.
enum TModalResult { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo };

// A push button whose glyph comes from a named resource of the program
// (GlyphResource, GlyphResKind; rkBitmap by default). The glyph is loaded
// whenever the name or the kind changes; a missing resource raises
// EResNotFound from the setter. A glyph picture that is a strip of square
// glyphs gives the normal and the disabled look.
class TrBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString GlyphResource READ glyphResource WRITE setGlyphResource)
    Q_PROPERTY(int NumGlyphs READ numGlyphs)

public:
    explicit TrBitBtn(QWidget *parent = nullptr);
    explicit TrBitBtn(const QString &caption, QWidget *parent = nullptr);

    QString glyphResource() const { return FGlyphResource.name(); }
    void setGlyphResource(const QString &name);
    TBitmapResKind glyphResKind() const { return FGlyphResource.kind(); }
    void setGlyphResKind(TBitmapResKind kind);

    // The glyph as a picture; setting one directly replaces a loaded one.
    QImage glyph() const { return FGlyph.glyph(0); }
    void setGlyph(const QImage &picture);
    int numGlyphs() const { return FGlyph.numGlyphs(); }

    TBitBtnKind kind() const { return FKind; }
    void setKind(TBitBtnKind kind);
    TModalResult modalResult() const { return FModalResult; }
    void setModalResult(TModalResult result) { FModalResult = result; }

private:
    void loadGlyph();
    void endDialog();

    TGlyphResource FGlyphResource;
    TGlyphStrip FGlyph;
    TBitBtnKind FKind = bkCustom;
    TModalResult FModalResult = mrNone;
};

} // namespace vireth::workbench
