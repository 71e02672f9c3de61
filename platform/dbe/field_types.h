#pragma once

#include <QByteArrayView>
#include <QList>
#include <QMetaType>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace vireth::dbe {

// The logical type of a column as the layer reports it.
struct FieldType {
    uint16_t logicalType = 0;   // fld* of dbe.h
    uint16_t units = 0;         // characters of a text field, bytes of a bytes field
    bool fixedWidth = false;    // blank-padded text: values lose their trailing blanks
    bool sizedByValues = false; // text without a declared length, bytes: units fit the values
};

// Units of a text field whose column declares no length, unless a value is longer.
inline constexpr uint16_t defaultTextUnits = 255;

// The type of an SQLite column from its declared type ("Char(10)",
// "SMALLINT", ...); none for an empty or unknown declaration.
std::optional<FieldType> fieldTypeFromDeclared(QByteArrayView declaredType);

// The type of a PostgreSQL column from its type OID and the length the
// driver reports (characters of char(n) and varchar(n), else -1); none for a
// type the layer does not map.
std::optional<FieldType> fieldTypeFromPostgres(int typeOid, int length);

// The type for a column whose declaration is unknown, from Qt's value type.
FieldType fieldTypeFromValueType(QMetaType valueType);

// A value as a record holds it: text as 8-bit text in the system code page
// (without trailing blanks for a fixed-width field), anything else as read.
QVariant storedValue(const FieldType &type, const QVariant &value);

// The type widened where the stored values of its column need it: integer
// fields whose values do not fit, units of fields sized by their values.
FieldType fitToValues(FieldType type, const QList<QVariant> &storedValues);

} // namespace vireth::dbe
