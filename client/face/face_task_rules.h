#pragma once

#include <QDateTime>
#include <QString>

// The monitoring task forms' rules, apart from any widget: the task dialog's input checks
// in their order, and the status the list's switch sends.
class FaceTaskRules
{
public:
    enum Problem { None = 0, NoName, NoLibrary, TimeOrder };

    // The first check the input fails; the cameras are checked after these by the tree.
    static Problem FirstProblem(const QString& name,
                                bool librarySelected,
                                const QDateTime& begin,
                                const QDateTime& end);
    // The message of a problem, translated in the task dialog's context.
    static QString Text(Problem problem);
    // The status the switch of a row showing `shown` writes: 1 from 0, 0 from any other.
    static int NextStatus(int shown);
    // The threshold tip of a library type; empty for a type that is neither list.
    static QString ThresholdTip(int libType);
};
