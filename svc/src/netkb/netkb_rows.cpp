#include "netkb/netkb_rows.h"

#include "site/site_rows.h"

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

bool SelectNetKBCameras(Store& store, std::list<CNetKBCameraInfo>& cameras)
{
    std::list<CNetKBCameraInfo> found;
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT keyboard_no, stream_type, chn_id FROM netkb_camera ORDER BY id"),
        {},
        [&found](const QSqlQuery& q) {
            CNetKBCameraInfo c;
            c.keyboardNo = q.value(0).toInt();
            c.streamType = q.value(1).toInt();
            c.cameraId = q.value(2).toLongLong();
            found.push_back(c);
        });
    if (ok)
        cameras.swap(found);
    return ok;
}

bool SelectNetKBWalls(Store& store, std::list<CNetKBXWWallInfo>& walls)
{
    std::list<CNetKBXWWallInfo> found;
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT wall_id, keyboard_no FROM netkb_wall ORDER BY id"),
        {},
        [&found](const QSqlQuery& q) {
            CNetKBXWWallInfo w;
            w.wallId = q.value(0).toLongLong();
            w.keyboardNo = q.value(1).toInt();
            found.push_back(w);
        });
    if (ok)
        walls.swap(found);
    return ok;
}

int TakeLowestFreeNumber(std::set<int>& taken, int max)
{
    int candidate = 1;
    // The set is ordered: the first gap below max is the answer.
    for (int no : taken) {
        if (no < candidate)
            continue;
        if (no > candidate)
            break;
        ++candidate;
    }
    if (candidate > max)
        return 0;
    taken.insert(candidate);
    return candidate;
}

bool SeedDemoNetKB(QSqlDatabase& db)
{
    // Six cameras: the lobby, recorder channels of index above 0 (one renamed in its group,
    // one Chinese), the warehouse PTZ on its sub stream, the thermal camera; two DX walls.
    const struct
    {
        int no;
        int stream;
        DEV_ID dev;
        int index;
    } cameras[] = {{1, 0, 1, 0}, {2, 1, 2, 1}, {3, 0, 3, 2},
                   {5, 1, 10, 0}, {8, 2, 2, 5}, {12, 0, 30, 0}};
    QSqlQuery q(db);
    for (const auto& c : cameras) {
        q.prepare(QStringLiteral(
            "INSERT INTO netkb_camera(keyboard_no, stream_type, chn_id) VALUES(?, ?, ?)"));
        q.addBindValue(c.no);
        q.addBindValue(c.stream);
        q.addBindValue(MakeChannelId(c.dev, c.index));
        if (!q.exec())
            return false;
    }
    return q.exec(QStringLiteral(
        "INSERT INTO netkb_wall(keyboard_no, wall_id) VALUES (2, 3), (10, 4)"));
}

bool SeedFixtureNetKB(QSqlDatabase& db)
{
    // A stream the keyboard's own programming can leave, which no editor offers.
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO netkb_camera(keyboard_no, stream_type, chn_id) VALUES(7, 5, ?)"));
    q.addBindValue(MakeChannelId(2, 1));
    return q.exec();
}

} // namespace omnilo::svc
