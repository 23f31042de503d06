#pragma once

#include <QString>

// File names built from data (a user's name, a record, an address): they never leave the
// folder they are written into.

// The name with every character not allowed in file names, and every control character,
// replaced by '_', and "." or ".." made plain, so that it has no folder part; an empty name
// gives "_". A name that is already safe comes back unchanged.
QString SafeFileName(const QString& name);

// The same for a name whose file no other name may share: a name that had to change gets a
// short mark of the original, so that "a/b" and "a_b" keep files of their own.
QString DistinctSafeFileName(const QString& name);
