#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vireth::workbench {

// How a background picture is shown.
enum TrViewMode { rvmNone, rvmTile, rvmCenter, rvmStretch };
// Which parts of a form's bounds are saved.
enum TrPosSize { rpsPosEnabled = 1, rpsSizeEnabled = 2 };
using TrPosSizeSet = int;
// The stored state of a window: Placement 0, 1 or 2.
enum TFormPlacement { fpNormal = 0, fpMaximized = 1, fpCentred = 2 };

// The settings of a form as its settings value holds them.
struct TrBackgroundStruct {
    QString FileName;
    qint32 Color = 0;
    int ViewMode = rvmNone;
    QRect Bounds;
    int Placement = fpNormal;
};

// The form as it stands: the fallbacks of malformed fields.
struct TFormState {
    QRect Bounds;
    qint32 Color = 0;
    bool Maximized = false;
    bool DialogBorder = false;
};

// The top left corner that centres `size` in `work`, never before its
// top left corner.
QPoint CentredTopLeft(QSize size, const QRect &work);
// 2 when `bounds` is centred in `work` (which holds it), else 0; 1 for a
// maximised form.
int StatePlacement(const TFormState &form, const QRect &work);
// The bounds a form opens with (Placement 0 or 2): centred when the record
// says so, moved into `work` when it starts outside it (a screen that is
// gone), and narrowed so that it ends at the work area's right and bottom
// edges.
QRect OpeningBounds(const TrBackgroundStruct &record, const QRect &work);

// The settings value: file name, colour, view mode, left, top, width,
// height and Placement, separated by ";". Position and size are left empty
// when they are not saved.
QString FormatMainValue(const TrBackgroundStruct &record, TrPosSizeSet saved, bool withFileName);
// The record read from a settings value holding at least one ";", fields
// that are missing keeping `record`'s values and malformed ones falling
// back to the form's. A file name whose file does not exist reads empty.
TrBackgroundStruct ParseMainValue(const QString &value, TrBackgroundStruct record,
                                  const TFormState &form,
                                  const std::function<bool(const QString &)> &fileExists);

// One control's saved size; a field that is not to be applied is empty.
struct TControlSize {
    QString Name;
    std::optional<int> Height;
    std::optional<int> Width;
};
// "n;name;height;width..." of the controls next to splitters.
QString FormatSplitters(const QList<TControlSize> &sizes);
// The entries of a splitters value; none when the value holds no ";" or its
// count is 0 or no number. Heights and widths below 1 are left out.
QList<TControlSize> ParseSplitters(const QString &value);

// One tool bar's saved place; fields that are not to be applied are empty.
struct TToolBarPlace {
    QString Name;
    std::optional<int> Left, Top, Height, Width;
    std::optional<bool> Visible;
};
// "n;name;left;top;height;width;visible..." of the tool bars of one holder.
QString FormatToolBars(const QList<TToolBarPlace> &bars);
// The entries of a holder's value, in six fields each, or five (without
// visible) when the seventh field is no number. Negative or malformed
// numbers are left out.
QList<TToolBarPlace> ParseToolBars(const QString &value);

// The holder list: names separated by ",", a name with blanks, commas or
// quotes quoted with inner quotes doubled.
QString FormatNameList(const QStringList &names);
QStringList ParseNameList(const QString &text);
// The value-name part of a holder: its name, or "~ToolBars" without one.
QString HolderValueName(const QString &holder);

} // namespace vireth::workbench
