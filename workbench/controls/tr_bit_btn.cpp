/*
 * A push button that takes its look from a glyph resource or a predefined kind, and ends the
 * dialog it stands in when clicked. Both ways of choosing a glyph end in setGlyph, and the modal
 * result set by the kind or the form is read only at the click.
 */
#include "tr_bit_btn.h"

#include <QDialog>

namespace vireth::workbench {

namespace {

struct KindLook {
    const char16_t *caption;
    const char16_t *glyph;
    TModalResult result;
};

KindLook lookOf(TBitBtnKind kind)
{
    switch (kind) {
    case bkOK:
        return {u"OK", u"BK_OK", mrOk};
    case bkCancel:
        return {u"Отмена", u"BK_CANCEL", mrCancel};
    case bkHelp:
        return {u"&Справка", u"BK_HELP", mrNone};
    case bkClose:
        return {u"&Закрыть", u"BK_CLOSE", mrNone};
    case bkCustom:
        break;
    }
    return {u"", u"", mrNone};
}

} // namespace

TrBitBtn::TrBitBtn(QWidget *parent) : TrBitBtn(QString(), parent) {}

TrBitBtn::TrBitBtn(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Qt makes buttons in a dialog auto-default; without this, Enter could press whichever one has
    // the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TrBitBtn::endDialog);
}

void TrBitBtn::setGlyphResource(const QString &name)
{
    if (FGlyphResource.setName(name))
        loadGlyph();
}

void TrBitBtn::setGlyphResKind(TBitmapResKind kind)
{
    if (FGlyphResource.setKind(kind))
        loadGlyph();
}

void TrBitBtn::loadGlyph()
{
    if (const std::optional<QImage> picture = FGlyphResource.load())
        setGlyph(*picture);
}

void TrBitBtn::setGlyph(const QImage &picture)
{
    FGlyph = TGlyphStrip(picture);
    setIcon(FGlyph.icon());
    // An empty strip has no glyph to measure, so the icon size stays.
    if (!FGlyph.isNull())
        setIconSize(FGlyph.glyph(0).size());
}

// A kind brings the platform button's caption, glyph and modal result; the
// OK button is the dialog's default button.
void TrBitBtn::setKind(TBitBtnKind kind)
{
    FKind = kind;
    if (kind == bkCustom)
        return;
    const KindLook look = lookOf(kind);
    setText(QString::fromUtf16(look.caption));
    setGlyph(*LoadControlGlyph(QString::fromUtf16(look.glyph), rkBitmap));
    FModalResult = look.result;
    // Any other predefined kind takes the default mark away again, while bkCustom has returned
    // above and keeps it.
    setDefault(kind == bkOK);
}

void TrBitBtn::endDialog()
{
    auto *dialog = qobject_cast<QDialog *>(window());
    if (!dialog || FModalResult == mrNone)
        return;
    // mrCancel is 2, but reject() ends the dialog with QDialog::Rejected, 0; mrYes ends it with
    // its own 6.
    if (FModalResult == mrOk)
        dialog->accept();
    else if (FModalResult == mrCancel)
        dialog->reject();
    else
        dialog->done(FModalResult);
}

} // namespace vireth::workbench
