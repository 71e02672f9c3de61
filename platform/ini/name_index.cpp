/*
 * Provides the case-folding hash and comparison for names, and the table that maps hashes to ids.
 * Both functions use one fold table, so names that compare equal also hash equal, which lookups
 * depend on. Insertion keeps at least half of the slots empty, so a probe run always meets an
 * empty slot and ends.
 */
#include "name_index.h"

#include <array>

namespace vireth::ini {

namespace {

constexpr std::array<unsigned char, 256> makeFoldTable()
{
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return table;
}

constexpr std::array<unsigned char, 256> kFold = makeFoldTable();

unsigned char fold(char c)
{
    // Where char is signed, a byte of 128 or above would give a negative index without the cast.
    return kFold[static_cast<unsigned char>(c)];
}

// Final mix of MurmurHash3: spreads FNV's weak low bits, which pick the slot.
quint32 mix(quint32 h)
{
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

} // namespace

quint32 foldedHash(QByteArrayView name, quint32 seed)
{
    quint32 h = 2166136261u ^ (seed * 0x9e3779b9u);
    for (char c : name)
        h = (h ^ fold(c)) * 16777619u;
    return mix(h);
}

bool equalFolded(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

void NameIndex::insert(quint32 hash, int id)
{
    // Once 8 of 16 slots are filled, the next insert grows the table; with 8 live ids it asks for
    // 36 slots and gets 64.
    if ((FFilled + 1) * 2 > FSlots.size())
        grow();
    size_t i = hash & FMask;
    while (FSlots[i].id >= 0)
        i = (i + 1) & FMask;
    if (FSlots[i].id == kEmpty)
        ++FFilled;
    FSlots[i] = {hash, id};
}

void NameIndex::remove(quint32 hash, int id)
{
    if (FSlots.empty())
        return;
    for (size_t i = hash & FMask; FSlots[i].id != kEmpty; i = (i + 1) & FMask) {
        if (FSlots[i].id == id) {
            // The slot is marked, not emptied, because an empty slot would cut off ids stored
            // further along the run.
            FSlots[i].id = kRemoved;
            return;
        }
    }
}

// New slots for the stored ids, dropping the removed ones, a quarter filled.
void NameIndex::grow()
{
    std::vector<Slot> old;
    old.swap(FSlots);
    size_t live = 0;
    for (const Slot &slot : old)
        live += slot.id >= 0;
    size_t size = 16;
    while (size < (live + 1) * 4)
        size *= 2;
    FSlots.assign(size, Slot{0, kEmpty});
    FMask = size - 1;
    FFilled = 0;
    for (const Slot &slot : old) {
        if (slot.id >= 0)
            insert(slot.hash, slot.id);
    }
}

} // namespace vireth::ini
