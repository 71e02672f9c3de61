#pragma once

#include "name_index.h"

#include <QByteArray>
#include <QList>
#include <vector>

namespace vireth::ini {

// The contents of one INI file as read, with the changes made since, and the
// file text that those changes give. Names and values read from the file
// point into the kept file text; nothing is copied per line.
//
// Sections are found by name, entries by section and key, without regard to
// the case of Latin letters. A section that occurs again continues the first
// one; a key that occurs again in its section is a duplicate line: the first
// place and the first value count.
class IniModel {
public:
    struct Entry {
        QByteArray key;
        QByteArray value;
        qsizetype line;   // line in the file text; -1 for an entry added since
        int section;
        int next = -1;    // next entry of the section, in file order
        bool erased = false;
        bool changed = false;
    };

    explicit IniModel(QByteArray text = {});

    // -1 when there is no such section (or entry).
    int findSection(QByteArrayView name) const;
    int findEntry(int section, QByteArrayView key) const;
    const Entry &entry(int id) const { return FEntries[size_t(id)]; }
    // First entry of a section, then Entry::next; erased entries included.
    int firstEntry(int section) const { return FSections[size_t(section)].first; }
    QList<QByteArray> sectionNames() const;

    // The section of that name, added at the end of the file when missing.
    int ensureSection(QByteArrayView name);
    // Returns whether anything changed.
    bool setValue(int section, QByteArrayView key, QByteArrayView value);
    void eraseSection(int section);
    void eraseEntry(int id);

    // The file text with the changes: untouched lines keep their bytes,
    // a changed entry keeps its line up to the "=", new entries follow the
    // last line of their section, new sections close the file; every line
    // ends with CR LF.
    QByteArray compose() const;

private:
    struct Section {
        QByteArray name;
        qsizetype anchorLine; // new entries follow this line; -1 for a new section
        int first = -1;
        int last = -1;
        bool erased = false;
    };
    struct LineRef {
        qsizetype line;
        int id;
    };

    void readLine(QByteArrayView line, qsizetype lineNumber, int &currentSection);
    int addSection(QByteArray name, qsizetype line);
    int addEntry(int section, QByteArray key, QByteArray value, qsizetype line);
    quint32 entryHash(int section, QByteArrayView key) const;
    void appendNewEntries(QByteArray &out, int section) const;

    QByteArray FText;
    std::vector<Section> FSections;
    std::vector<Entry> FEntries;          // entries read from FText first, in line order
    std::vector<LineRef> FHeaders;        // section header lines of FText, in order
    std::vector<LineRef> FDuplicates;     // lines repeating a key: line and its entry
    NameIndex FSectionIndex;
    NameIndex FEntryIndex;
};

} // namespace vireth::ini
