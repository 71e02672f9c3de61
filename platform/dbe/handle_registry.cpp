/*
 * Hands out tokens for layer objects and keeps them in a map in which an entry may name another as
 * its owner. Lookups and removals go through that map, and removing an entry first removes the
 * tree of entries below it.
 */
#include "handle_registry.h"

#include "error_state.h"

#include <QList>
#include <QString>

namespace vireth::dbe {

hDBIObj HandleRegistry::add(std::unique_ptr<DbiObject> object, hDBIObj owner)
{
    // The first handle is 0x1010, the next 0x1020; the counter never steps back, even after
    // clear().
    FNextToken += 0x10;
    const auto handle = reinterpret_cast<hDBIObj>(FNextToken);
    FEntries.emplace(handle, Entry{std::move(object), owner});
    return handle;
}

DbiObject *HandleRegistry::find(hDBIObj handle) const
{
    const auto found = FEntries.find(handle);
    return found == FEntries.end() ? nullptr : found->second.object.get();
}

hDBIObj HandleRegistry::ownerOf(hDBIObj handle) const
{
    const auto found = FEntries.find(handle);
    return found == FEntries.end() ? nullptr : found->second.owner;
}

void HandleRegistry::failInvalid(hDBIObj handle, const char *what)
{
    const QString kind = QString::fromLatin1(what);
    failWith(DBIERR_INVALIDHNDL,
             handle ? QStringLiteral("The %1 handle is closed or unknown.").arg(kind)
                    : QStringLiteral("No %1 handle given.").arg(kind));
}

void HandleRegistry::remove(hDBIObj handle, const char *what)
{
    if (!find(handle))
        failInvalid(handle, what);
    removeWithOwned(handle);
}

void HandleRegistry::removeWithOwned(hDBIObj handle)
{
    // The children are collected first because the recursion erases map entries, which could
    // invalidate the iterator of a running loop.
    QList<hDBIObj> owned;
    for (const auto &[candidate, entry] : FEntries)
        if (entry.owner == handle)
            owned.append(candidate);
    for (hDBIObj child : owned)
        removeWithOwned(child);
    FEntries.erase(handle);
}

void HandleRegistry::clear()
{
    // Entries with an owner are skipped here: they go with the top-level entry above them.
    QList<hDBIObj> topLevel;
    for (const auto &[handle, entry] : FEntries)
        if (!entry.owner)
            topLevel.append(handle);
    for (hDBIObj handle : topLevel)
        removeWithOwned(handle);
}

} // namespace vireth::dbe
