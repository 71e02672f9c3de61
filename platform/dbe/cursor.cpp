/*
 * Packs all rows into encoded records up front, so that next only has to copy bytes and move on.
 */
#include "cursor.h"

#include <cstring>

namespace vireth::dbe {

std::unique_ptr<Cursor> Cursor::fromRows(QList<FieldSpec> fields,
                                         const QList<QList<QVariant>> &rows)
{
    QList<QList<QVariant>> stored(rows.size());
    // Columns form the outer loop because a field's type is fitted to all its values at once. Each
    // row needs a value for every field.
    for (qsizetype column = 0; column < fields.size(); ++column) {
        QList<QVariant> values;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            values.append(storedValue(fields[column].type, rows[row][column]));
            stored[row].append(values.constLast());
        }
        fields[column].type = fitToValues(fields[column].type, values);
    }
    // The layout depends on the fitted types, so no record can be encoded before the loop above
    // ends.
    const RecordLayout layout(fields);
    QList<QByteArray> records;
    for (const QList<QVariant> &values : stored)
        records.append(layout.encode(values));
    return std::unique_ptr<Cursor>(new Cursor(layout, std::move(records)));
}

bool Cursor::next(uint8_t *record)
{
    if (FNext >= FRecords.size())
        return false;
    if (record)
        std::memcpy(record, FRecords[FNext].constData(), FRecords[FNext].size());
    ++FNext;
    return true;
}

} // namespace vireth::dbe
