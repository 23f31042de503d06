#pragma once

#include <QString>

// Where a save dialog starts and what name it gives back: a bare suggested name starts in the
// folder last saved into (the user's documents folder at first), and a typed name without the
// filter's extension gets it.
class SaveFileName
{
public:
    static QString StartPath(const QString& suggested);
    // The chosen path with the extension of a one-pattern filter ("Log(*.csv)") added when it
    // has another or none and names nothing yet; the folder is remembered for the next start.
    // Empty stays empty.
    static QString Finish(const QString& chosen, const QString& filter);
    // Forgets the folder last used (tests).
    static void ResetLastFolder();
};
