#pragma once

#include "wall_records.h"

#include <QList>
#include <QtGlobal>

#include <list>
#include <map>

// The tasks an alarm source puts on walls: at most one a wall, kept by ascending wall id.
class WallTaskChoice
{
public:
    // Replaces the choice by the given task ids in order, each under its task's wall: an id
    // the tasks do not hold is dropped, and so is a second id of one wall.
    void Set(const QList<qint64>& taskIds, const std::list<CVideoWallSceneInfo>& tasks);
    // The tasks could not be read: the ids are kept as given, so a plan saved meanwhile loses
    // none, until a reading of the tasks places them as Set does (Place).
    void Keep(const QList<qint64>& taskIds);
    void Place(const std::list<CVideoWallSceneInfo>& tasks);
    // A press on a task of a wall: the chosen one clears the wall's choice, another takes it.
    void Press(qint64 wallId, qint64 taskId);
    // Drops every choice that the tasks no longer hold under its wall, so a deleted task is
    // not saved into a plan.
    void Prune(const std::list<CVideoWallSceneInfo>& tasks);
    void Clear()
    {
        m_choice.clear();
        m_kept.clear();
    }

    bool IsChosen(qint64 wallId, qint64 taskId) const;
    // The chosen task of each wall, in ascending wall id; kept ids as they were given.
    QList<qint64> Tasks() const;

private:
    std::map<qint64, qint64> m_choice; // wall id -> task id
    QList<qint64> m_kept;              // not yet placed under their walls
};
