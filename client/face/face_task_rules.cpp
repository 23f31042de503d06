/*
 * Checks the task dialog's input in a fixed order and gives each failure its translated text. It
 * also maps the status a list switch shows to the status to write, and a library type to its
 * threshold tip.
 */
#include "face/face_task_rules.h"

#include <QCoreApplication>

FaceTaskRules::Problem FaceTaskRules::FirstProblem(const QString& name,
                                                   bool librarySelected,
                                                   const QDateTime& begin,
                                                   const QDateTime& end)
{
    // Only the first failed check is returned: a form with no name and no library reports NoName.
    if (name.isEmpty())
        return NoName;
    if (!librarySelected)
        return NoLibrary;
    // Equal times fail too, so the end must come after the start.
    if (begin >= end)
        return TimeOrder;
    return None;
}

QString FaceTaskRules::Text(Problem problem)
{
    switch (problem) {
    case NoName:
        return QCoreApplication::translate("FaceConfigDlg", "Please enter a task name.");
    case NoLibrary:
        return QCoreApplication::translate("FaceConfigDlg", "Please select a library.");
    case TimeOrder:
        return QCoreApplication::translate("FaceConfigDlg",
                                           "The start time should be earlier than the end time.");
    case None:
        break;
    }
    return QString();
}

int FaceTaskRules::NextStatus(int shown)
{
    // Any value other than 0 counts as on: 2 writes 0, as does 1.
    return shown == 0 ? 1 : 0;
}

QString FaceTaskRules::ThresholdTip(int libType)
{
    if (libType == 1)
        return QCoreApplication::translate("FaceConfigDlg",
                                           "Alarm reports when similarity is below the threshold");
    if (libType == 0)
        return QCoreApplication::translate("FaceConfigDlg",
                                           "Alarm reports when similarity exceeds the threshold");
    return QString();
}
