#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace vireth {

// One "key=value" line of a section, as read (value trimmed, quotes dropped).
struct IniEntry {
    QByteArray key;
    QByteArray value;
};

// INI file reader and writer with the rules of the platform's profile
// functions: section and key names match without regard to case (Latin
// letters), values are trimmed of blanks and tabs and lose one enclosing pair
// of matching single or double quotes, keys keep their file order, a key that
// occurs twice in a section counts once (first place, first value).
// Texts are 8-bit, in the system code page; nothing is cut, however long.
//
// Reading: a line ends at CR LF, LF or a lone CR. A section starts with a
// line "[name]"; a line with "[" but no "]" names the section by the rest of
// the line. A section that occurs again continues the first one. Lines
// before the first section, lines without "=" and lines with an empty key
// name are ignored. Names are trimmed of blanks and tabs. A zero byte is an
// ordinary character, kept in names and values. No content makes reading
// fail.
//
// The file is parsed once into memory, so reads are O(1) per key. A missing
// file reads as empty. Writes change the copy in memory; flush() writes the
// whole file through a temporary file and a rename (CR LF line ends), so a
// crash never leaves a half-written file. Lines that no write touched keep
// their bytes, comments and blank lines included.
class IniFile {
public:
    explicit IniFile(QString fileName);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    const QString &fileName() const;

    QByteArray readString(QByteArrayView section, QByteArrayView key,
                          QByteArrayView defaultValue = {}) const;
    // Decimal (optionally signed) or "0x" hexadecimal; anything else, or a
    // value out of the 32-bit range, gives the default.
    int readInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const;
    bool hasKey(QByteArrayView section, QByteArrayView key) const;

    // Entries of a section in file order; entries with an empty value are left out.
    QList<IniEntry> readSectionEntries(QByteArrayView section) const;
    // Key names of a section in file order, empty-valued keys included.
    QList<QByteArray> readSectionKeys(QByteArrayView section) const;
    QList<QByteArray> readSectionNames() const;
    bool hasSection(QByteArrayView section) const;

    // An existing key keeps its place; a new key follows the last line of its
    // section; a new section is added at the end of the file. A value that
    // would not read back as written (leading or trailing blanks, enclosing
    // quotes) is stored inside a pair of quotes. A value or name with a line
    // break or a zero character raises EConvertError, and so does a name
    // that would not read back: empty, with outer blanks, a section name
    // with "]", a key name with "=" or starting with "[".
    void writeString(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    void writeInteger(QByteArrayView section, QByteArrayView key, int value);
    void eraseSection(QByteArrayView section);
    void eraseKey(QByteArrayView section, QByteArrayView key);

    // Writes pending changes (raises EWin32Error when the file cannot be
    // written, or exists but could not be read when it was loaded; the old
    // file is then left as it was and the changes stay pending), then drops
    // the cached copy and reads the file again.
    void flush();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace vireth
