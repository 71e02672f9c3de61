#pragma once

#include <QByteArrayView>
#include <vector>

namespace vireth::ini {

// Hash of a name with the Latin letters folded to lower case; other bytes,
// those of 128 and above included, count as they are. `seed` separates
// names of different scopes (the keys of different sections).
quint32 foldedHash(QByteArrayView name, quint32 seed = 0);
// Whether two names are equal when the Latin letters are folded.
bool equalFolded(QByteArrayView a, QByteArrayView b);

// Ids of named items, found by the hash of their name. The index holds only
// hashes and ids (open addressing, no allocation per item); the caller says
// through `matches(id)` whether an id carries the wanted name.
class NameIndex {
public:
    // The id stored under `hash` for which `matches` holds, or -1.
    template <typename Matches>
    int find(quint32 hash, Matches &&matches) const
    {
        if (FSlots.empty())
            return -1;
        for (size_t i = hash & FMask;; i = (i + 1) & FMask) {
            const Slot &slot = FSlots[i];
            if (slot.id == kEmpty)
                return -1;
            if (slot.id >= 0 && slot.hash == hash && matches(slot.id))
                return slot.id;
        }
    }

    // REQUIRES: no id with the same name is stored.
    void insert(quint32 hash, int id);
    // Does nothing when `id` is not stored under `hash`.
    void remove(quint32 hash, int id);

private:
    struct Slot {
        quint32 hash;
        int id;
    };
    static constexpr int kEmpty = -1;
    static constexpr int kRemoved = -2;

    void grow();

    std::vector<Slot> FSlots;
    size_t FMask = 0;
    size_t FFilled = 0; // stored and removed slots: both lengthen the probes
};

} // namespace vireth::ini
