/*
 * Parses INI text into sections and entries, records changes as flags or appended items, and
 * composes the new text by walking the old text again. Ids are vector positions and are never
 * reused, so the indexes, the entry chains and the line lists can refer to them for the life of
 * the model. Erasing sets a flag and takes the id out of its index. Composing relies on line
 * numbers recorded while reading, so both passes must split the same unmodified text in the same
 * way.
 */
#include "ini_model.h"

#include "ini_lines.h"

#include <algorithm>

namespace vireth::ini {

namespace {

// Wraps bytes of the kept file text without copying them.
QByteArray rawBytes(QByteArrayView text)
{
    return QByteArray::fromRawData(text.data(), text.size());
}

void appendLine(QByteArray &out, QByteArrayView line)
{
    out.append(line).append("\r\n", 2);
}

void appendEntryLine(QByteArray &out, QByteArrayView key, QByteArrayView value)
{
    out.append(key).append('=').append(encodeValue(value)).append("\r\n", 2);
}

} // namespace

IniModel::IniModel(QByteArray text) : FText(std::move(text))
{
    int currentSection = -1;
    qsizetype lineNumber = 0;
    // The number advances for ignored lines too, which keeps it in step with the count in compose.
    forEachLine(FText, [&](QByteArrayView line) { readLine(line, lineNumber++, currentSection); });
}

void IniModel::readLine(QByteArrayView line, qsizetype lineNumber, int &currentSection)
{
    const ParsedLine parsed = parseLine(line);
    if (parsed.kind == LineKind::Section) {
        currentSection = findSection(parsed.name);
        if (currentSection < 0)
            currentSection = addSection(rawBytes(parsed.name), lineNumber);
        FHeaders.push_back({lineNumber, currentSection});
        return;
    }
    if (parsed.kind != LineKind::Entry || currentSection < 0)
        return;
    const int existing = findEntry(currentSection, parsed.name);
    // A repeated line remembers the entry it repeats, so that erasing the entry drops this line as
    // well; otherwise its value would surface on the next read.
    if (existing >= 0)
        FDuplicates.push_back({lineNumber, existing});
    else
        addEntry(currentSection, rawBytes(parsed.name), rawBytes(parsed.value), lineNumber);
    // Duplicates move the anchor too, but a repeated header with no entry below it does not.
    FSections[size_t(currentSection)].anchorLine = lineNumber;
}

int IniModel::findSection(QByteArrayView name) const
{
    return FSectionIndex.find(foldedHash(name), [&](int id) {
        return equalFolded(FSections[size_t(id)].name, name);
    });
}

int IniModel::findEntry(int section, QByteArrayView key) const
{
    return FEntryIndex.find(entryHash(section, key), [&](int id) {
        const Entry &e = FEntries[size_t(id)];
        // The section must be compared as well, since different keys of two sections can share a
        // hash.
        return e.section == section && equalFolded(e.key, key);
    });
}

quint32 IniModel::entryHash(int section, QByteArrayView key) const
{
    return foldedHash(key, quint32(section) + 1);
}

QList<QByteArray> IniModel::sectionNames() const
{
    QList<QByteArray> names;
    for (const Section &section : FSections) {
        // The copy is deep because a stored name may point into FText, which the returned list can
        // outlive.
        if (!section.erased)
            names.append(QByteArray(section.name.constData(), section.name.size()));
    }
    return names;
}

int IniModel::addSection(QByteArray name, qsizetype line)
{
    const int id = int(FSections.size());
    // The hash is taken before the name is moved away.
    const quint32 hash = foldedHash(name);
    FSections.push_back({std::move(name), line});
    FSectionIndex.insert(hash, id);
    return id;
}

int IniModel::ensureSection(QByteArrayView name)
{
    const int existing = findSection(name);
    if (existing >= 0)
        return existing;
    // An erased section is not found above, so writing to its name again starts a fresh section at
    // the end.
    return addSection(name.toByteArray(), -1);
}

int IniModel::addEntry(int section, QByteArray key, QByteArray value, qsizetype line)
{
    const int id = int(FEntries.size());
    const quint32 hash = entryHash(section, key);
    // Entries read from the file are all added before those with line -1, an order that the single
    // entry cursor in compose depends on.
    FEntries.push_back({std::move(key), std::move(value), line, section});
    Section &s = FSections[size_t(section)];
    if (s.last >= 0)
        FEntries[size_t(s.last)].next = id;
    else
        s.first = id;
    s.last = id;
    FEntryIndex.insert(hash, id);
    return id;
}

bool IniModel::setValue(int section, QByteArrayView key, QByteArrayView value)
{
    const int existing = findEntry(section, key);
    if (existing < 0) {
        addEntry(section, key.toByteArray(), value.toByteArray(), -1);
        return true;
    }
    Entry &e = FEntries[size_t(existing)];
    // An equal value leaves the entry unflagged, so its line keeps its own spacing and quotes.
    if (QByteArrayView(e.value) == value)
        return false;
    e.value = value.toByteArray();
    e.changed = true;
    return true;
}

void IniModel::eraseSection(int section)
{
    Section &s = FSections[size_t(section)];
    s.erased = true;
    // The entries stay in FEntryIndex under this section id, which findSection no longer returns.
    FSectionIndex.remove(foldedHash(s.name), section);
}

void IniModel::eraseEntry(int id)
{
    Entry &e = FEntries[size_t(id)];
    e.erased = true;
    FEntryIndex.remove(entryHash(e.section, e.key), id);
}

void IniModel::appendNewEntries(QByteArray &out, int section) const
{
    for (int id = FSections[size_t(section)].first; id >= 0; id = FEntries[size_t(id)].next) {
        const Entry &e = FEntries[size_t(id)];
        if (e.line < 0 && !e.erased)
            appendEntryLine(out, e.key, e.value);
    }
}

QByteArray IniModel::compose() const
{
    std::vector<LineRef> anchors; // sections of the file, by the line that new entries follow
    for (size_t s = 0; s < FSections.size(); ++s) {
        if (!FSections[s].erased && FSections[s].anchorLine >= 0)
            anchors.push_back({FSections[s].anchorLine, int(s)});
    }
    // Section order need not be line order: for the lines [A], a=1, [B], b=1, [A], c=1, counted
    // from 0, the anchor of A is 5 and that of B is 3.
    std::sort(anchors.begin(), anchors.end(),
              [](const LineRef &a, const LineRef &b) { return a.line < b.line; });

    QByteArray out;
    out.reserve(FText.size() + FText.size() / 8 + 1024);
    size_t header = 0, entry = 0, duplicate = 0, anchor = 0;
    bool inErasedSection = false;
    qsizetype lineNumber = 0;
    const auto at = [&](const auto &refs, size_t &cursor) {
        return cursor < refs.size() && refs[cursor].line == lineNumber;
    };
    forEachLine(FText, [&](QByteArrayView line) {
        if (at(FHeaders, header))
            inErasedSection = FSections[size_t(FHeaders[header++].id)].erased;
        bool keep = !inErasedSection;
        if (entry < FEntries.size() && FEntries[entry].line == lineNumber) {
            // The cursor moves on even when the line is dropped; left behind, it would match no
            // later line.
            const Entry &e = FEntries[entry++];
            keep = keep && !e.erased;
            if (keep && e.changed) {
                // The line "  Key = old" set to "new" becomes "  Key =new": spacing before the "="
                // stays, the rest is replaced.
                appendEntryLine(out, line.first(line.indexOf('=')), e.value);
                keep = false;
            }
        } else if (at(FDuplicates, duplicate)) {
            keep = keep && !FEntries[size_t(FDuplicates[duplicate++].id)].erased;
        }
        if (keep)
            appendLine(out, line);
        // This runs even when the anchor line itself was dropped, so new entries keep their place
        // after the last entry is erased.
        while (at(anchors, anchor))
            appendNewEntries(out, anchors[anchor++].id);
        ++lineNumber;
    });
    for (size_t s = 0; s < FSections.size(); ++s) {
        if (!FSections[s].erased && FSections[s].anchorLine < 0) {
            out.append('[').append(FSections[s].name).append("]\r\n", 3);
            appendNewEntries(out, int(s));
        }
    }
    return out;
}

} // namespace vireth::ini
