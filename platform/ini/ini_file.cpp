/*
 * Gives keyed access to an INI file through a model held in memory. The constructor loads the
 * file, reads and writes then touch only the model, and flush() saves pending changes and loads
 * the file again. Names and values are checked before they enter the model, and values are
 * returned as copies that outlive a reload.
 */
#include "ini_file.h"

#include "codepage/codepage.h"
#include "exception.h"
#include "ini_lines.h"
#include "ini_model.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

namespace vireth {

namespace {

bool containsAny(QByteArrayView text, QByteArrayView characters)
{
    for (char c : characters) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// The name must not be empty, as its first and last characters are read; the callers test that
// first.
bool hasOuterBlanks(QByteArrayView name)
{
    return ini::isBlank(name.front()) || ini::isBlank(name.back());
}

// Decimal with an optional sign, or "0x" hexadecimal; the whole text.
bool parseInteger(QByteArrayView text, int &result)
{
    const bool negative = text.startsWith('-');
    // Only one sign is removed, so "+-5" fails at the second one.
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    int base = 10;
    // A bare "0x" is too short for this branch and fails as a decimal at the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text = text.sliced(2);
    }
    if (text.isEmpty())
        return false;
    // 2147483648, the magnitude of the smallest int. Comparing after each digit also keeps the
    // 64-bit sum from overflowing on long inputs.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit)
            return false;
    }
    // "-2147483648" is accepted, while "2147483648" without the minus is out of range. The result
    // is written only on success.
    if (!negative && magnitude == kLimit)
        return false;
    result = int(negative ? -magnitude : magnitude);
    return true;
}

QByteArray copyOf(const QByteArray &bytes)
{
    // Values read from the file wrap the model's text, which a flush frees.
    return QByteArray(bytes.constData(), bytes.size());
}

} // namespace

struct IniFile::Data {
    QString fileName;
    ini::IniModel model;
    bool unreadable = false; // the file exists but could not be read
    // The model holds changes that the file does not have yet.
    bool dirty = false;

    void load();
    void save() const;
    QByteArray quotedFileName() const;
    [[noreturn]] void rejectName(const char *what, QByteArrayView name) const;
    void checkSectionName(QByteArrayView section) const;
    void checkKeyName(QByteArrayView key) const;
};

QByteArray IniFile::Data::quotedFileName() const
{
    return '"' + codepage::toSystem(fileName) + '"';
}

// Replaces the model and drops unsaved changes. A missing file is no failure and gives an empty
// model; one that exists but cannot be read also gives an empty model, but is remembered so that
// save() refuses to overwrite it.
void IniFile::Data::load()
{
    QFile file(fileName);
    QByteArray text;
    unreadable = false;
    if (file.open(QIODevice::ReadOnly)) {
        text = file.readAll();
        // A read can fail after a successful open; the partial text is then discarded below.
        unreadable = file.error() != QFileDevice::NoError;
    } else {
        unreadable = file.exists();
    }
    model = ini::IniModel(unreadable ? QByteArray() : std::move(text));
    dirty = false;
}

void IniFile::Data::save() const
{
    // Rewriting a file whose contents were never seen would lose them.
    if (unreadable)
        throw EWin32Error("Cannot write the file " + quotedFileName()
                          + ": it exists but could not be read");
    const QByteArray text = model.compose();
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the old contents in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw EWin32Error("Cannot write the file " + quotedFileName() + ": "
                          + codepage::toSystem(file.errorString()));
}

void IniFile::Data::rejectName(const char *what, QByteArrayView name) const
{
    throw EConvertError(QByteArray("Invalid ") + what + " name \"" + name.toByteArray()
                        + "\" for the file " + quotedFileName());
}

void IniFile::Data::checkSectionName(QByteArrayView section) const
{
    // The explicit length is needed because the characters include a zero, which would otherwise
    // end the list before the "]".
    if (section.isEmpty() || hasOuterBlanks(section)
        || containsAny(section, QByteArrayView("\r\n\0]", 4)))
        rejectName("section", section);
}

void IniFile::Data::checkKeyName(QByteArrayView key) const
{
    // A leading "[" or an "=" anywhere would clash with the format's own marks for sections and
    // values.
    if (key.isEmpty() || hasOuterBlanks(key) || key.startsWith('[')
        || containsAny(key, QByteArrayView("\r\n\0=", 4)))
        rejectName("key", key);
}

// Raises nothing for an unreadable file: it reads as empty, and the error appears when changes are
// flushed.
IniFile::IniFile(QString fileName) : d(std::make_unique<Data>())
{
    d->fileName = std::move(fileName);
    d->load();
}

IniFile::~IniFile() = default;

const QString &IniFile::fileName() const
{
    return d->fileName;
}

// The default stands in for a missing section or key only; a key that is present with an empty
// value gives the empty value.
QByteArray IniFile::readString(QByteArrayView section, QByteArrayView key,
                               QByteArrayView defaultValue) const
{
    const int s = d->model.findSection(section);
    const int e = s < 0 ? -1 : d->model.findEntry(s, key);
    return e < 0 ? defaultValue.toByteArray() : copyOf(d->model.entry(e).value);
}

// A missing key reads as empty text, which does not parse, so it yields the default just as
// "12abc" or an out-of-range number does.
int IniFile::readInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const
{
    int value = 0;
    return parseInteger(readString(section, key), value) ? value : defaultValue;
}

bool IniFile::hasKey(QByteArrayView section, QByteArrayView key) const
{
    const int s = d->model.findSection(section);
    return s >= 0 && d->model.findEntry(s, key) >= 0;
}

// Follows the chain of entry ids until a negative one. Erased entries are still linked in it and
// must be skipped; keys with an empty value are left out here, though readSectionKeys lists them.
QList<IniEntry> IniFile::readSectionEntries(QByteArrayView section) const
{
    QList<IniEntry> entries;
    const int s = d->model.findSection(section);
    for (int id = s < 0 ? -1 : d->model.firstEntry(s); id >= 0; id = d->model.entry(id).next) {
        const ini::IniModel::Entry &e = d->model.entry(id);
        if (!e.erased && !e.value.isEmpty())
            entries.append({copyOf(e.key), copyOf(e.value)});
    }
    return entries;
}

QList<QByteArray> IniFile::readSectionKeys(QByteArrayView section) const
{
    QList<QByteArray> keys;
    const int s = d->model.findSection(section);
    for (int id = s < 0 ? -1 : d->model.firstEntry(s); id >= 0; id = d->model.entry(id).next) {
        const ini::IniModel::Entry &e = d->model.entry(id);
        if (!e.erased)
            keys.append(copyOf(e.key));
    }
    return keys;
}

QList<QByteArray> IniFile::readSectionNames() const
{
    return d->model.sectionNames();
}

bool IniFile::hasSection(QByteArrayView section) const
{
    return d->model.findSection(section) >= 0;
}

// All checks come before ensureSection, so a rejected write neither adds a section nor marks the
// file as changed. The new value reaches the disk only with flush().
void IniFile::writeString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    d->checkSectionName(section);
    d->checkKeyName(key);
    if (containsAny(value, QByteArrayView("\r\n\0", 3)))
        throw EConvertError("The value of the key \"" + key.toByteArray() + "\" in the section \""
                            + section.toByteArray() + "\" of the file " + d->quotedFileName()
                            + " holds a line break or a zero character");
    if (d->model.setValue(d->model.ensureSection(section), key, value))
        d->dirty = true;
}

void IniFile::writeInteger(QByteArrayView section, QByteArrayView key, int value)
{
    writeString(section, key, QByteArray::number(value));
}

// Erasing a section that does not exist leaves dirty as it was, so it causes no rewrite of the
// file.
void IniFile::eraseSection(QByteArrayView section)
{
    const int s = d->model.findSection(section);
    if (s < 0)
        return;
    d->model.eraseSection(s);
    d->dirty = true;
}

void IniFile::eraseKey(QByteArrayView section, QByteArrayView key)
{
    const int s = d->model.findSection(section);
    const int e = s < 0 ? -1 : d->model.findEntry(s, key);
    if (e < 0)
        return;
    d->model.eraseEntry(e);
    d->dirty = true;
}

// If saving raises, the reload is not reached and the changes stay pending for another attempt.
// Without changes the file is still loaded again, which picks up what others wrote to it.
void IniFile::flush()
{
    if (d->dirty)
        d->save();
    d->load();
}

} // namespace vireth
