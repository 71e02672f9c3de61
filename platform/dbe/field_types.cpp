/*
 * Translates column types from three sources (SQLite declarations, PostgreSQL type OIDs, Qt value
 * types) into the layer's logical types, and shapes values and types to fit a record. A column
 * gets its type from one of the three fieldTypeFrom functions, its values go through storedValue,
 * and fitToValues then adjusts the type to the results. That order matters: text units are
 * measured on the encoded bytes, after trailing blanks are gone. The functions keep no state
 * between calls.
 */
#include "field_types.h"

#include "dbe.h"

#include "codepage/codepage.h"

#include <QByteArray>
#include <limits>

namespace vireth::dbe {
namespace {

// 65534, one below the 16-bit maximum, so that a text's length plus its terminating zero still
// fits in 16 bits.
constexpr uint16_t maxUnits = std::numeric_limits<uint16_t>::max() - 1;

FieldType plain(uint16_t logicalType)
{
    return {logicalType, 0, false, false};
}

// A length of zero or less counts as undeclared: the field starts at 255 units and may grow with
// its values. A declared length stays fixed but is capped, so VARCHAR(70000) gets 65534 units.
FieldType text(int length, bool fixedWidth)
{
    if (length <= 0)
        return {fldZSTRING, defaultTextUnits, fixedWidth, true};
    return {fldZSTRING, static_cast<uint16_t>(qMin(length, int(maxUnits))), fixedWidth, false};
}

// Starts at 0 units and relies on fitToValues to raise them to the longest value; a column holding
// only nulls stays at 0.
FieldType bytes()
{
    return {fldBYTES, 0, false, true};
}

// "VARCHAR ( 20 )" -> base "VARCHAR", length 20; no or bad length -> -1.
void splitDeclaration(QByteArrayView declared, QByteArray &base, int &length)
{
    const QByteArray text = declared.toByteArray().toUpper();
    const qsizetype open = text.indexOf('(');
    // Collapsing inner white space lets "double   precision" match "DOUBLE PRECISION". Anything
    // after the parenthesis is dropped, so "INT(10) UNSIGNED" has the base "INT".
    base = (open < 0 ? text : text.left(open)).simplified();
    length = -1;
    if (open < 0)
        return;
    const qsizetype close = text.indexOf(')', open);
    // Without a closing parenthesis the length of -1 makes mid() take the rest of the text.
    const QByteArray arguments = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    bool ok = false;
    // Only the first argument counts: "NUMERIC(10,2)" gives 10. For "CHAR()" the split still
    // yields one empty item, whose conversion fails and leaves the length at -1.
    const int value = arguments.split(',').constFirst().trimmed().toInt(&ok);
    if (ok)
        length = value;
}

bool isOneOf(const QByteArray &base, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (base == name)
            return true;
    return false;
}

bool fits(const QList<QVariant> &values, qint64 low, qint64 high)
{
    for (const QVariant &value : values)
        if (!value.isNull() && (value.toLongLong() < low || value.toLongLong() > high))
            return false;
    return true;
}

// The two tests run one after the other so that a type can climb two steps in one call. With 40000
// an INT16 column stops at INT32; with 3000000000 it fails both tests and ends as INT64.
uint16_t widerInteger(uint16_t logicalType, const QList<QVariant> &values)
{
    if (logicalType == fldINT16 && !fits(values, INT16_MIN, INT16_MAX))
        logicalType = fldINT32;
    if (logicalType == fldINT32 && !fits(values, INT32_MIN, INT32_MAX))
        logicalType = fldINT64;
    return logicalType;
}

} // namespace

// Names must match a listed spelling exactly once case, spacing and arguments are removed; there
// is no matching by part of a name. The length matters for text only.
std::optional<FieldType> fieldTypeFromDeclared(QByteArrayView declaredType)
{
    QByteArray base;
    int length = -1;
    splitDeclaration(declaredType, base, length);
    if (isOneOf(base, {"SMALLINT", "INT2", "TINYINT"}))
        return plain(fldINT16);
    if (isOneOf(base, {"INTEGER", "INT", "INT4", "MEDIUMINT"}))
        return plain(fldINT32);
    if (isOneOf(base, {"BIGINT", "INT8", "UNSIGNED BIG INT"}))
        return plain(fldINT64);
    if (isOneOf(base, {"CHAR", "CHARACTER", "NCHAR", "NATIVE CHARACTER"}))
        return text(length, true);
    if (isOneOf(base, {"VARCHAR", "NVARCHAR", "VARYING CHARACTER", "CHARACTER VARYING",
                       "TEXT", "CLOB", "STRING"}))
        return text(length, false);
    if (isOneOf(base, {"REAL", "DOUBLE", "DOUBLE PRECISION", "FLOAT", "NUMERIC", "DECIMAL"}))
        return plain(fldFLOAT);
    if (isOneOf(base, {"BLOB", "BYTEA"}))
        return bytes();
    if (isOneOf(base, {"BOOLEAN", "BOOL"}))
        return plain(fldBOOL);
    if (base == "DATE")
        return plain(fldDATE);
    if (base == "TIME")
        return plain(fldTIME);
    if (isOneOf(base, {"DATETIME", "TIMESTAMP"}))
        return plain(fldTIMESTAMP);
    return std::nullopt;
}

std::optional<FieldType> fieldTypeFromPostgres(int typeOid, int length)
{
    switch (typeOid) {
    case 16: return plain(fldBOOL);
    case 17: return bytes();
    case 18: return text(1, false);                        // "char"
    case 19: return text(63, false);                       // name
    case 20: return plain(fldINT64);
    case 21: return plain(fldINT16);
    case 23: return plain(fldINT32);
    // The -1 marks the length as undeclared, so the field is sized by its values.
    case 25: return text(-1, false);
    case 26: return plain(fldUINT32);                      // oid
    case 700: case 701: case 1700: return plain(fldFLOAT);
    case 1042: return text(length, true);                  // bpchar
    case 1043: return text(length, false);                 // varchar
    case 1082: return plain(fldDATE);
    case 1083: case 1266: return plain(fldTIME);
    case 1114: case 1184: return plain(fldTIMESTAMP);
    default: return std::nullopt;
    }
}

FieldType fieldTypeFromValueType(QMetaType valueType)
{
    switch (valueType.id()) {
    case QMetaType::Short: return plain(fldINT16);
    case QMetaType::UShort: return plain(fldUINT16);
    case QMetaType::Int: return plain(fldINT32);
    case QMetaType::UInt: return plain(fldUINT32);
    case QMetaType::LongLong: case QMetaType::ULongLong: return plain(fldINT64);
    case QMetaType::Float: case QMetaType::Double: return plain(fldFLOAT);
    case QMetaType::Bool: return plain(fldBOOL);
    case QMetaType::QDate: return plain(fldDATE);
    case QMetaType::QTime: return plain(fldTIME);
    case QMetaType::QDateTime: return plain(fldTIMESTAMP);
    case QMetaType::QByteArray: return bytes();
    // Types without a case of their own are reported as text, so this function, unlike the other
    // two, has an answer for every input.
    default: return text(-1, false);
    }
}

QVariant storedValue(const FieldType &type, const QVariant &value)
{
    // Nulls leave before the conversion to text, which would turn them into empty strings that a
    // record no longer marks as blank.
    if (type.logicalType != fldZSTRING || value.isNull())
        return value;
    QByteArray encoded = codepage::toSystem(value.toString());
    // A CHAR(5) value read as "ab   " becomes "ab"; one made of blanks only becomes empty.
    if (type.fixedWidth)
        while (encoded.endsWith(' '))
            encoded.chop(1);
    return encoded;
}

FieldType fitToValues(FieldType type, const QList<QVariant> &storedValues)
{
    type.logicalType = widerInteger(type.logicalType, storedValues);
    // Units grow but never shrink: from 255, values of 10, 300 and 20 bytes give 255, 300 and 300.
    // The upper bound keeps the cast from wrapping around; RecordLayout cuts longer values.
    if (type.sizedByValues)
        for (const QVariant &value : storedValues)
            type.units = static_cast<uint16_t>(
                qBound(qsizetype(type.units), value.toByteArray().size(), qsizetype(maxUnits)));
    return type;
}

} // namespace vireth::dbe
