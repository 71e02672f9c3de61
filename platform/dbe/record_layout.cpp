/*
 * Computes where each field of a record lies, and converts between lists of values and flat record
 * images. The constructor fixes offsets and sizes once; encode, isBlank and copyField then depend
 * on those same descriptors, so an image must be read with the layout that wrote it.
 */
#include "record_layout.h"

#include "system_text.h"

#include <QDateTime>
#include <cstring>

namespace vireth::dbe {
namespace {

constexpr qint64 msecsPerDay = 86400000;

uint32_t byteLength(const FieldType &type)
{
    switch (type.logicalType) {
    case fldZSTRING: return type.units + 1u;
    case fldBYTES: return type.units;
    case fldBOOL: case fldINT16: case fldUINT16: return 2;
    case fldINT32: case fldUINT32: case fldDATE: case fldTIME: return 4;
    // INT64, FLOAT and TIMESTAMP end up here.
    default: return 8;
    }
}

qint64 dayNumber(const QDate &date)
{
    return date.toJulianDay() - QDate(1, 1, 1).toJulianDay() + 1;
}

// Fields are packed without padding, so an address may be unaligned for T; copying bytes avoids a
// misaligned store.
template <class T>
void put(char *at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

void putValue(const FLDDesc &desc, const QVariant &value, char *at)
{
    switch (desc.iFldType) {
    case fldZSTRING: {
        // The cut leaves the field's last byte untouched, and encode() has zeroed the record, so
        // the text is terminated.
        const QByteArray text = cutToBytes(value.toByteArray(), desc.iUnits1);
        std::memcpy(at, text.constData(), text.size());
        break;
    }
    case fldBYTES: {
        const QByteArray data = value.toByteArray().left(desc.iUnits1);
        std::memcpy(at, data.constData(), data.size());
        break;
    }
    case fldBOOL: case fldINT16: put(at, static_cast<int16_t>(value.toInt())); break;
    case fldUINT16: put(at, static_cast<uint16_t>(value.toUInt())); break;
    case fldINT32: put(at, static_cast<int32_t>(value.toInt())); break;
    case fldUINT32: put(at, static_cast<uint32_t>(value.toUInt())); break;
    case fldINT64: put(at, static_cast<int64_t>(value.toLongLong())); break;
    case fldDATE: put(at, static_cast<int32_t>(dayNumber(value.toDate()))); break;
    case fldTIME: put(at, static_cast<uint32_t>(value.toTime().msecsSinceStartOfDay())); break;
    case fldTIMESTAMP: {
        const QDateTime moment = value.toDateTime();
        // One second past midnight on 2 January 1 gives 2 * 86400000 + 1000 = 172801000.
        put(at, double(dayNumber(moment.date()) * msecsPerDay + moment.time().msecsSinceStartOfDay()));
        break;
    }
    default: put(at, value.toDouble()); break;
    }
}

} // namespace

RecordLayout::RecordLayout(const QList<FieldSpec> &fields)
{
    uint32_t offset = 0;
    // For a CHAR(10) followed by an INTEGER, the text takes bytes 0 to 10, the integer 11 to 14
    // and the two blank flags 15 and 16, a record of 17 bytes.
    for (const FieldSpec &field : fields) {
        FLDDesc desc = {};
        desc.iFldNum = static_cast<uint16_t>(FDescs.size() + 1);
        const QByteArray name = cutToBytes(field.name, DBIMAXNAMELEN);
        std::memcpy(desc.szName, name.constData(), name.size());
        desc.iFldType = field.type.logicalType;
        desc.iUnits1 = field.type.logicalType == fldZSTRING || field.type.logicalType == fldBYTES
            ? field.type.units : 0;
        desc.iOffset = offset;
        desc.iLen = byteLength(field.type);
        offset += desc.iLen;
        FDescs.append(desc);
    }
    FBlankFlagsOffset = offset;
    FRecordSize = offset + static_cast<uint32_t>(FDescs.size());
}

// Needs at least one value per field, as the values are indexed by field without a check. The
// bytes of a null field stay zero.
QByteArray RecordLayout::encode(const QList<QVariant> &values) const
{
    QByteArray record(FRecordSize, '\0');
    for (qsizetype i = 0; i < FDescs.size(); ++i) {
        if (values[i].isNull())
            record[FBlankFlagsOffset + i] = 1;
        else
            putValue(FDescs[i], values[i], record.data() + FDescs[i].iOffset);
    }
    return record;
}

// Neither the index nor the size of the record is checked; the caller must pass a full image of
// this layout.
bool RecordLayout::isBlank(int index, const uint8_t *record) const
{
    return record[FBlankFlagsOffset + index] != 0;
}

void RecordLayout::copyField(int index, const uint8_t *record, void *dest) const
{
    const FLDDesc &desc = FDescs[index];
    if (isBlank(index, record))
        std::memset(dest, 0, desc.iLen);
    else
        std::memcpy(dest, record + desc.iOffset, desc.iLen);
}

} // namespace vireth::dbe
