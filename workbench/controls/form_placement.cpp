/*
 * Turns window placement, splitter sizes, tool bar places and name lists into separated text and
 * back, and works out where a window opens. The functions keep no state and touch no window or
 * store: callers pass in the form's bounds, the work area and a file test. A Format function and
 * its Parse partner share one layout, so the two must change together. Numbers are read through
 * toInt and atLeast, which give an empty optional for unusable text and leave the fallback to the
 * parser.
 */
#include "form_placement.h"

namespace vireth::workbench {

namespace {

// Fields past the eighth are dropped, so the last case of ParseMainValue's switch sees field 7
// only.
constexpr int kMainFields = 8;
const QChar kSeparator = QLatin1Char(';');

std::optional<int> toInt(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> atLeast(const QString &field, int minimum)
{
    const std::optional<int> value = toInt(field);
    return value && *value >= minimum ? value : std::nullopt;
}

QString number(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

int placementOf(const QString &field, bool dialogBorder)
{
    const int placement = toInt(field).value_or(fpNormal);
    if (placement < fpNormal || placement > fpCentred)
        return fpNormal;
    // A dialog's border has no maximised state.
    return placement == fpMaximized && dialogBorder ? fpNormal : placement;
}

// Moves `start` (one coordinate of a window of `length`) onto the span of
// the work area when it lies outside it.
int intoSpan(int start, int length, int spanStart, int spanLength)
{
    if (start >= spanStart && start < spanStart + spanLength)
        return start;
    // With a span of 0 to 1920 and a length of 800, a start of 2500 becomes 1120 and -50 becomes
    // 0; a window longer than the span starts at spanStart.
    return qBound(spanStart, start, qMax(spanStart, spanStart + spanLength - length));
}

bool needsQuotes(const QString &name)
{
    if (name.isEmpty())
        return true;
    for (const QChar c : name) {
        if (c.unicode() <= 32 || c == QLatin1Char(',') || c == QLatin1Char('"'))
            return true;
    }
    return false;
}

} // namespace

QPoint CentredTopLeft(QSize size, const QRect &work)
{
    // For example, a width of 800 in an area of 1920 starting at 0 gives a left edge of 560.
    return {work.x() + qMax(0, (work.width() - size.width()) / 2),
            work.y() + qMax(0, (work.height() - size.height()) / 2)};
}

int StatePlacement(const TFormState &form, const QRect &work)
{
    if (form.Maximized)
        return fpMaximized;
    const QSize size = form.Bounds.size();
    const bool fits = work.width() >= size.width() && work.height() >= size.height();
    // The corner must match to the pixel. Centring uses the same halving, so a window placed by
    // CentredTopLeft is recognised even when the spare space is odd.
    return fits && form.Bounds.topLeft() == CentredTopLeft(size, work) ? fpCentred : fpNormal;
}

QRect OpeningBounds(const TrBackgroundStruct &record, const QRect &work)
{
    QRect bounds = record.Bounds;
    if (record.Placement == fpCentred)
        bounds.moveTopLeft(CentredTopLeft(bounds.size(), work));
    bounds.moveLeft(intoSpan(bounds.left(), bounds.width(), work.left(), work.width()));
    bounds.moveTop(intoSpan(bounds.top(), bounds.height(), work.top(), work.height()));
    // After the move the left edge lies inside the area, so some width remains: left 1500 with
    // width 800 in 0 to 1920 is cut to 420. The sum is used because QRect::right() is one less
    // than left() + width().
    if (bounds.left() + bounds.width() > work.left() + work.width())
        bounds.setWidth(work.left() + work.width() - bounds.left());
    if (bounds.top() + bounds.height() > work.top() + work.height())
        bounds.setHeight(work.top() + work.height() - bounds.top());
    return bounds;
}

QString FormatMainValue(const TrBackgroundStruct &record, TrPosSizeSet saved, bool withFileName)
{
    const QRect &b = record.Bounds;
    const bool pos = saved & rpsPosEnabled;
    const bool size = saved & rpsSizeEnabled;
    // Parts that are not saved stay as empty fields, so the later ones keep their index.
    return QStringList{withFileName ? record.FileName : QString(),
                       QString::number(record.Color),
                       QString::number(record.ViewMode),
                       pos ? QString::number(b.left()) : QString(),
                       pos ? QString::number(b.top()) : QString(),
                       size ? QString::number(b.width()) : QString(),
                       size ? QString::number(b.height()) : QString(),
                       QString::number(record.Placement)}
        .join(kSeparator);
}

TrBackgroundStruct ParseMainValue(const QString &value, TrBackgroundStruct record,
                                  const TFormState &form,
                                  const std::function<bool(const QString &)> &fileExists)
{
    const QStringList fields = value.split(kSeparator).mid(0, kMainFields);
    const QRect &now = form.Bounds;
    QRect &bounds = record.Bounds;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString &field = fields[i];
        switch (i) {
        case 0:
            record.FileName = field.isEmpty() || fileExists(field) ? field : QString();
            break;
        case 1:
            // Text that is no number, or -1, leaves the colour already in `record`.
            if (const auto color = toInt(field); color && *color != -1)
                record.Color = *color;
            break;
        case 2:
            if (const auto mode = toInt(field); mode && *mode >= rvmNone && *mode <= rvmStretch)
                record.ViewMode = *mode;
            break;
        // Empty, malformed or negative corners and sizes below 1 take the form's present value.
        // moveLeft and moveTop keep the size; setWidth and setHeight keep the corner.
        case 3: bounds.moveLeft(atLeast(field, 0).value_or(now.left())); break;
        case 4: bounds.moveTop(atLeast(field, 0).value_or(now.top())); break;
        case 5: bounds.setWidth(atLeast(field, 1).value_or(now.width())); break;
        case 6: bounds.setHeight(atLeast(field, 1).value_or(now.height())); break;
        default: record.Placement = placementOf(field, form.DialogBorder); break;
        }
    }
    return record;
}

QString FormatSplitters(const QList<TControlSize> &sizes)
{
    QStringList fields{QString::number(sizes.size())};
    for (const TControlSize &size : sizes)
        fields << size.Name << number(size.Height) << number(size.Width);
    return fields.join(kSeparator);
}

QList<TControlSize> ParseSplitters(const QString &value)
{
    const QStringList fields = value.split(kSeparator);
    const int count = fields.size() > 1 ? toInt(fields[0]).value_or(0) : 0;
    QList<TControlSize> sizes;
    // Entry i fills fields 1 + 3i to 3 + 3i. A count larger than the text can hold is cut short: a
    // count of 5 with seven fields gives two entries.
    for (int i = 0; i < count && 3 + 3 * i <= fields.size() - 1; ++i) {
        const qsizetype at = 1 + 3 * i;
        sizes.append({fields[at], atLeast(fields[at + 1], 1), atLeast(fields[at + 2], 1)});
    }
    return sizes;
}

QString FormatToolBars(const QList<TToolBarPlace> &bars)
{
    QStringList fields{QString::number(bars.size())};
    for (const TToolBarPlace &bar : bars) {
        fields << bar.Name << number(bar.Left) << number(bar.Top) << number(bar.Height)
               << number(bar.Width) << QString::number(bar.Visible.value_or(true) ? 1 : 0);
    }
    return fields.join(kSeparator);
}

// Field 6 tells the two layouts apart: it is the first bar's visible flag in groups of six, but
// the second bar's name in groups of five.
QList<TToolBarPlace> ParseToolBars(const QString &value)
{
    const QStringList fields = value.split(kSeparator);
    if (fields.size() < 2)
        return {};
    // Older values carry no visible field.
    const int group = fields.size() > 6 && !toInt(fields[6]) ? 5 : 6;
    const int count = toInt(fields[0]).value_or(0);
    QList<TToolBarPlace> bars;
    for (int i = 0; i < count && group * (i + 1) <= fields.size() - 1; ++i) {
        const qsizetype at = 1 + group * i;
        TToolBarPlace bar{fields[at], atLeast(fields[at + 1], 0), atLeast(fields[at + 2], 0),
                          atLeast(fields[at + 3], 0), atLeast(fields[at + 4], 0), {}};
        if (group == 6) {
            if (const auto visible = atLeast(fields[at + 5], 0))
                bar.Visible = *visible != 0;
        }
        bars.append(bar);
    }
    return bars;
}

QString FormatNameList(const QStringList &names)
{
    QStringList items;
    for (const QString &name : names) {
        if (!needsQuotes(name)) {
            items.append(name);
            continue;
        }
        QString quoted = name;
        // So `a"b` is written as `"a""b"`.
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        items.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
    }
    return items.join(QLatin1Char(','));
}

QStringList ParseNameList(const QString &text)
{
    QStringList names;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i].unicode() <= 32)
            ++i;
    };
    skipBlanks();
    // Each pass moves on by at least one character: a lone comma gives an empty name and is then
    // skipped. A trailing comma adds no name.
    while (i < text.size()) {
        QString name;
        if (text[i] == QLatin1Char('"')) {
            for (++i; i < text.size(); ++i) {
                // A quote is stepped over and the character after it checked: a second quote
                // belongs to the name, otherwise i already stands past the closing one. Without a
                // closing quote the name runs to the end of the text.
                if (text[i] == QLatin1Char('"') && (++i >= text.size() || text[i] != QLatin1Char('"')))
                    break;
                name += text[i];
            }
        } else {
            // A blank ends the name too, so `a b` reads as two names.
            for (; i < text.size() && text[i] != QLatin1Char(',') && text[i].unicode() > 32; ++i)
                name += text[i];
        }
        names.append(name);
        skipBlanks();
        if (i < text.size() && text[i] == QLatin1Char(','))
            ++i;
        skipBlanks();
    }
    return names;
}

QString HolderValueName(const QString &holder)
{
    // TrBackground appends this to the form's value name; an empty result would make the holder's
    // value the same as the form's main one.
    return holder.isEmpty() ? QStringLiteral("~ToolBars") : holder;
}

} // namespace vireth::workbench
