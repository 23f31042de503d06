// Test controls of the network keyboard numbering.
#include "svc_test_control.h"

#include "control_core.h"
#include "core/netkb_notice.h"
#include "core/store_transaction.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

// Deletes any mapping with the same keyboard number or the same channel, then inserts the new one
// in the same transaction. Afterwards each of the two appears in at most one row.
bool ProgramKeyboardCamera(int keyboardNo, long long chnId, int streamType)
{
    const int rc = WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("DELETE FROM netkb_camera WHERE keyboard_no = ?"
                                           " OR chn_id = ?"),
                            {keyboardNo, chnId})
               && RunStatement(q,
                               QStringLiteral("INSERT INTO netkb_camera(keyboard_no, stream_type,"
                                              " chn_id) VALUES(?, ?, ?)"),
                               {keyboardNo, streamType, chnId});
    });
    // A nonzero rc means the transaction failed, so no update notice is raised.
    if (rc)
        return false;
    // Observers are told only after the write succeeded.
    RaiseNetKBUpdate(core().dispatcher(), NETKB_UPDATE_CAMERA);
    return true;
}

// Works like ProgramKeyboardCamera for walls: any row with either the keyboard number or the wall
// is removed first.
bool ProgramKeyboardWall(int keyboardNo, long long wallId)
{
    const int rc = WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("DELETE FROM netkb_wall WHERE keyboard_no = ?"
                                           " OR wall_id = ?"),
                            {keyboardNo, wallId})
               && RunStatement(
                   q, QStringLiteral("INSERT INTO netkb_wall(keyboard_no, wall_id) VALUES(?, ?)"),
                   {keyboardNo, wallId});
    });
    if (rc)
        return false;
    RaiseNetKBUpdate(core().dispatcher(), NETKB_UPDATE_WALL);
    return true;
}

// Replaces every camera mapping with the first n channels of chn_type 0 in id order, numbered from
// 1 with stream type 0. For example, channel ids 5, 9 and 12 with n = 3 get keyboards 1, 2 and 3.
// No update notice is raised here.
int NumberKeyboardCameras(int n)
{
    int numbered = 0;
    WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM netkb_camera"), {})
            || !RunStatement(q,
                             QStringLiteral("INSERT INTO netkb_camera(keyboard_no, stream_type,"
                                            " chn_id) SELECT ROW_NUMBER() OVER (ORDER BY id), 0,"
                                            " id FROM channel WHERE chn_type = 0 ORDER BY id"
                                            " LIMIT ?"),
                             {n}))
            return false;
        // q last ran the INSERT, so this is the number of rows it inserted. numbered stays 0 when
        // either statement fails.
        numbered = q.numRowsAffected();
        return true;
    });
    return numbered;
}

} // namespace SvcTest
