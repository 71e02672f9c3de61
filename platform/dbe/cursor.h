#pragma once

#include "dbi_object.h"
#include "record_layout.h"

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <memory>

namespace vireth::dbe {

// A forward cursor over rows read in full when it was made; it needs no
// connection afterwards.
class Cursor : public DbiObject {
public:
    // Rows of values as Qt gives them, in the order of `fields`; the field
    // types are widened to fit the values (see fitToValues).
    static std::unique_ptr<Cursor> fromRows(QList<FieldSpec> fields,
                                            const QList<QList<QVariant>> &rows);

    const RecordLayout &layout() const { return FLayout; }
    // Copies the next record into record (recordSize() bytes; may be null to
    // skip it); false after the last record.
    bool next(uint8_t *record);

private:
    Cursor(RecordLayout layout, QList<QByteArray> records)
        : FLayout(std::move(layout)), FRecords(std::move(records)) {}

    RecordLayout FLayout;
    QList<QByteArray> FRecords;
    qsizetype FNext = 0;
};

} // namespace vireth::dbe
