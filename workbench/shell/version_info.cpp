/*
 * Reads the version strings stored in a named section of an ELF executable. ReadVersionInfo()
 * opens the file, the section reader finds the section through the file's section table, and the
 * parser splits its bytes into key and value pairs. The result is a list of "key=value" lines,
 * which VersionInfoValue() then searches. Any failure on the way leaves the list empty.
 */
#include "version_info.h"

#include "version_strings.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QtEndian>
#include <optional>

namespace vireth::workbench {

namespace {

// Where the fields that locate a section live in the two ELF classes.
struct ElfFormat {
    int headerSize;
    int sectionTableAt;   // e_shoff
    int sectionSizeAt;    // e_shentsize; e_shnum and e_shstrndx follow it
    // Must equal the size the file states, since entry() steps through the table by this value.
    int sectionEntrySize;
    int offsetAt;         // sh_offset within a section header; sh_size follows
    // Width of the offset and size fields, and so also the distance from sh_offset to sh_size.
    int wordSize;
};

constexpr ElfFormat kElf32{52, 0x20, 0x2E, 40, 0x10, 4};
// For this class the entry size is read at 0x3A, the section count at 0x3C and the names index at
// 0x3E; within an entry the offset is at 0x18 and the size 8 bytes on, at 0x20.
constexpr ElfFormat kElf64{64, 0x28, 0x3A, 64, 0x18, 8};
constexpr quint32 kNoBitsSection = 8;   // SHT_NOBITS: occupies no bytes of the file

// Reads one named section of an ELF file; every offset is checked against
// the file, so a damaged file yields nothing rather than a bad read.
class ElfSectionReader {
public:
    // Keeps a reference only: the file must be open and outlive the reader, and reading moves its
    // position.
    explicit ElfSectionReader(QFile &file) : FFile(file) {}

    // The steps depend on each other: readHeader() chooses the format that all later reads use,
    // and FTable must be filled before entry() or sectionBytes() is called. The first section with
    // a matching name wins.
    std::optional<QByteArray> read(QByteArrayView sectionName)
    {
        if (!readHeader())
            return std::nullopt;
        const auto table = bytesAt(FSectionTable, quint64(FSectionCount) * FFormat->sectionEntrySize);
        // This also turns away a file with no sections, as no index is below zero.
        if (!table || FNamesIndex >= FSectionCount)
            return std::nullopt;
        FTable = *table;
        const auto names = sectionBytes(FNamesIndex);
        if (!names)
            return std::nullopt;
        for (quint32 index = 0; index < FSectionCount; ++index) {
            // The first four bytes of an entry are not the name but its offset in the names
            // section.
            if (nameAt(*names, number(entry(index), 0, 4)) == sectionName)
                return sectionBytes(index);
        }
        return std::nullopt;
    }

private:
    bool readHeader()
    {
        const QByteArray ident = FFile.read(6);
        if (ident.size() < 6 || !ident.startsWith("\x7f" "ELF"))
            return false;
        if (ident[4] != 1 && ident[4] != 2)
            return false;
        FFormat = ident[4] == 1 ? &kElf32 : &kElf64;
        // Set before the first call of number(), which depends on it; any value but 2 is read as
        // little-endian.
        FBigEndian = ident[5] == 2;
        const auto header = bytesAt(0, FFormat->headerSize);
        if (!header)
            return false;
        FSectionTable = number(*header, FFormat->sectionTableAt, FFormat->wordSize);
        const int at = FFormat->sectionSizeAt;
        FSectionCount = number(*header, at + 2, 2);
        FNamesIndex = number(*header, at + 4, 2);
        return number(*header, at, 2) == quint64(FFormat->sectionEntrySize);
    }

    QByteArrayView entry(quint32 index) const
    {
        return QByteArrayView(FTable).sliced(qsizetype(index) * FFormat->sectionEntrySize,
                                             FFormat->sectionEntrySize);
    }

    std::optional<QByteArray> sectionBytes(quint32 index)
    {
        const QByteArrayView header = entry(index);
        // Such a section counts as found but empty; its stated size describes no bytes in the
        // file, so it must not reach the range check.
        if (number(header, 4, 4) == kNoBitsSection)
            return QByteArray();
        const int at = FFormat->offsetAt;
        return bytesAt(number(header, at, FFormat->wordSize),
                       number(header, at + FFormat->wordSize, FFormat->wordSize));
    }

    std::optional<QByteArray> bytesAt(quint64 offset, quint64 size)
    {
        const auto fileSize = quint64(FFile.size());
        // Subtracting avoids the wrap-around that offset + size could suffer with huge values. In
        // a 1000-byte file, offset 990 with size 20 fails because 20 > 10; the first test keeps
        // the subtraction from going below zero.
        if (offset > fileSize || size > fileSize - offset || !FFile.seek(qint64(offset)))
            return std::nullopt;
        QByteArray bytes = FFile.read(qint64(size));
        if (quint64(bytes.size()) != size)
            return std::nullopt;
        return bytes;
    }

    // Does no bounds check: the caller must pass a view holding `size` bytes from `at`, as a whole
    // header or table entry does.
    quint64 number(QByteArrayView bytes, qsizetype at, int size) const
    {
        const auto *data = bytes.data() + at;
        switch (size) {
        case 2:
            return FBigEndian ? qFromBigEndian<quint16>(data) : qFromLittleEndian<quint16>(data);
        case 4:
            return FBigEndian ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
        default:
            return FBigEndian ? qFromBigEndian<quint64>(data) : qFromLittleEndian<quint64>(data);
        }
    }

    // QByteArray keeps a zero byte after its data, so the last name ends in bounds.
    static QByteArrayView nameAt(const QByteArray &names, quint64 offset)
    {
        if (offset >= quint64(names.size()))
            return {};
        // The view ends at the first zero byte, so the comparison sees one name and not the rest
        // of the table.
        return QByteArrayView(names.constData() + offset);
    }

    QFile &FFile;
    const ElfFormat *FFormat = nullptr;
    bool FBigEndian = false;
    quint64 FSectionTable = 0;
    quint32 FSectionCount = 0;
    quint32 FNamesIndex = 0;
    // entry() returns views into this array, so it must stay unchanged while one is in use.
    QByteArray FTable;
};

// The entries of the version section by key.
QHash<QString, QString> parseVersionStrings(const QByteArray &section)
{
    QHash<QString, QString> values;
    for (const QByteArray &entry : section.split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        // Skips the empty pieces left by trailing zero bytes, and entries with no key. Only the
        // first sign splits, so "A=b=c" gives key "A" and value "b=c"; a repeated key keeps its
        // last value.
        if (equals > 0)
            values.insert(QString::fromUtf8(entry.first(equals)),
                          QString::fromUtf8(entry.sliced(equals + 1)));
    }
    return values;
}

} // namespace

void ReadVersionInfo(QStringList &list, const QString &fileName)
{
    // Cleared before anything can fail, so the caller never sees lines from an earlier file.
    list.clear();
    QFile file(fileName.isEmpty() ? QCoreApplication::applicationFilePath() : fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const auto section = ElfSectionReader(file).read(VIRETH_VERSION_SECTION);
    if (!section)
        return;
    const QHash<QString, QString> values = parseVersionStrings(*section);
    // Lines follow the order of kVersionInfoKeys, as the hash has none; keys outside that list are
    // dropped and absent ones leave no line.
    for (const QString &key : kVersionInfoKeys) {
        if (const auto found = values.constFind(key); found != values.cend())
            list.append(key + u'=' + *found);
    }
}

QString VersionInfoValue(const QStringList &list, const QString &key)
{
    // Including the sign stops a key from matching a longer one that begins with it: "File" does
    // not find "FileVersion=1".
    const QString prefix = key + u'=';
    for (const QString &line : list) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.sliced(prefix.size());
    }
    return {};
}

} // namespace vireth::workbench
