#pragma once

// Base of every object behind a handle of the layer (session, database,
// statement, cursor). Handles are opaque tokens; see HandleRegistry.
struct DbiObject {
    DbiObject() = default;
    DbiObject(const DbiObject &) = delete;
    DbiObject &operator=(const DbiObject &) = delete;
    virtual ~DbiObject() = default;
};
