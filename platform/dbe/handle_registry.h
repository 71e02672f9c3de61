#pragma once

#include "dbe.h"
#include "dbi_object.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vireth::dbe {

// Owns the objects behind the layer's handles. A handle is a token, never an
// address, and tokens are not reused: a stale handle is always found stale,
// never taken for a newer object.
class HandleRegistry {
public:
    // Takes the object; it is removed together with its owner (when given).
    hDBIObj add(std::unique_ptr<DbiObject> object, hDBIObj owner = nullptr);

    // The live object of type T behind handle; raises DBIERR_INVALIDHNDL
    // naming `what` ("database", "cursor", ...) for a null, unknown, closed or
    // other kind of handle.
    template <class T>
    T &get(hDBIObj handle, const char *what) const
    {
        if (T *object = dynamic_cast<T *>(find(handle)))
            return *object;
        failInvalid(handle, what);
    }

    // The owner the handle was added with (null for none).
    hDBIObj ownerOf(hDBIObj handle) const;

    // Removes the object and, first, everything it owns. Raises
    // DBIERR_INVALIDHNDL for a handle that is not live.
    void remove(hDBIObj handle, const char *what);

    // Removes the live object of type T behind *handle, as remove() does,
    // and empties the caller's handle.
    template <class T>
    void release(hDBIObj &handle, const char *what)
    {
        get<T>(handle, what);
        remove(handle, what);
        handle = nullptr;
    }
    void clear();

private:
    struct Entry {
        std::unique_ptr<DbiObject> object;
        hDBIObj owner;
    };

    DbiObject *find(hDBIObj handle) const;
    [[noreturn]] static void failInvalid(hDBIObj handle, const char *what);
    void removeWithOwned(hDBIObj handle);

    std::map<hDBIObj, Entry> FEntries;
    uintptr_t FNextToken = 0x1000;
};

} // namespace vireth::dbe
