#pragma once

#include "dbe.h"
#include "field_types.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

namespace vireth::dbe {

struct FieldSpec {
    QByteArray name;   // system code page
    FieldType type;
};

// Where the fields of a record lie in its buffer: the fields one after the
// other from offset 0 (text iUnits1 + 1 bytes, zero-terminated; bytes
// iUnits1; BOOL and INT16 2; INT32, UINT32, DATE and TIME 4; INT64, FLOAT
// and TIMESTAMP 8), then one blank flag byte per field.
//
// Values as stored: DATE days since 1 January 1 (that day is 1), TIME
// milliseconds since midnight, TIMESTAMP milliseconds since the day before
// 1 January 1 as a double, BOOL 0 or 1.
class RecordLayout {
public:
    explicit RecordLayout(const QList<FieldSpec> &fields);

    const QList<FLDDesc> &descs() const { return FDescs; }
    uint32_t recordSize() const { return FRecordSize; }

    // The record image of stored values (storedValue()) in field order; a
    // null value is blank.
    QByteArray encode(const QList<QVariant> &values) const;
    bool isBlank(int index, const uint8_t *record) const;
    // Copies field `index` (from 0) of record into dest (iLen bytes; zeros
    // when blank).
    void copyField(int index, const uint8_t *record, void *dest) const;

private:
    QList<FLDDesc> FDescs;
    uint32_t FBlankFlagsOffset = 0;
    uint32_t FRecordSize = 0;
};

} // namespace vireth::dbe
