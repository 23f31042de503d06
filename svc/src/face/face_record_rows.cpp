/*
 * Turns rows of the face alarm and capture selects into CFaceAlarmLogInfo records, and reads their
 * picture files. ReadFaceAlarmRow and ReadFaceCaptureRow read by the column positions that the two
 * SELECT strings fix. They decode texts as UTF-8 and picture names into the local 8-bit encoding,
 * and put the files' relative paths into FaceRowFiles. LoadFacePictures then fills the record's
 * three pictures from those paths under the data folder.
 */
#include "face/face_record_rows.h"

#include "core/data_paths.h"

#include <QFile>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

// The column positions are what ReadFaceAlarmRow reads: 0–13 are alarm and capture columns, 14–24
// member columns, and 25–29 prop1 to prop5. Through the LEFT JOIN, an alarm whose capture row is
// missing gets NULL capture columns, which read as empty names, no files and a zero box.
const char kFaceAlarmSelect[] =
    "SELECT a.id, a.time, a.lib_type, a.chn_id, a.alarm_src, a.similarity,"
    " c.snap_name, c.snap_file, c.face_name, c.face_file, c.face_left,"
    " c.face_top, c.face_right, c.face_bottom, a.member_id, a.name, a.gender,"
    " a.birth, a.country, a.province, a.city, a.id_type, a.id_no, a.pic_name,"
    " a.lib_pic_file, a.prop1, a.prop2, a.prop3, a.prop4, a.prop5"
    " FROM face_alarm a LEFT JOIN face_capture c ON c.id = a.capture_id ";

// The column order must match the positions read by ReadFaceCaptureRow.
const char kFaceCaptureSelect[] =
    "SELECT c.id, c.time, c.chn_id, c.alarm_src, c.snap_name, c.snap_file, c.face_name,"
    " c.face_file, c.face_left, c.face_top, c.face_right, c.face_bottom FROM face_capture c ";

namespace {

std::string faceRowText(const QSqlQuery& q, int column)
{
    return q.value(column).toString().toUtf8().toStdString();
}

std::string faceRowLocal(const QSqlQuery& q, int column)
{
    return q.value(column).toString().toLocal8Bit().toStdString();
}

} // namespace

void ReadFaceAlarmRow(const QSqlQuery& q, CFaceAlarmLogInfo& a, FaceRowFiles& files)
{
    a.nId = q.value(0).toLongLong();
    a.nTime = q.value(1).toInt();
    a.nLibType = tagFaceLibType(q.value(2).toInt());
    a.nChnId = q.value(3).toLongLong();
    a.strAlarmSrc = faceRowText(q, 4);
    a.nSimilarity = q.value(5).toUInt();
    a.strSnapPicName = faceRowLocal(q, 6);
    files.snap = q.value(7).toString();
    a.strFacePicName = faceRowLocal(q, 8);
    files.face = q.value(9).toString();
    a.nFaceLeft = q.value(10).toInt();
    a.nFaceTop = q.value(11).toInt();
    a.nFaceRight = q.value(12).toInt();
    a.nFaceBottom = q.value(13).toInt();
    CFaceInfo& m = a.faceInfo;
    m.nId = q.value(14).toLongLong();
    m.strName = faceRowText(q, 15);
    m.nGender = q.value(16).toInt();
    m.strBirth = faceRowText(q, 17);
    m.strCountry = faceRowText(q, 18);
    m.strProvince = faceRowText(q, 19);
    m.strCity = faceRowText(q, 20);
    m.nIdType = q.value(21).toInt();
    m.strIdNo = faceRowText(q, 22);
    m.strLibPicName = faceRowLocal(q, 23);
    files.lib = q.value(24).toString();
    // Property i is column 24+i. A NULL column leaves its key out of the map instead of storing an
    // empty text.
    for (int i = 1; i <= kFaceCustomPropertyCount; ++i) {
        const QVariant value = q.value(24 + i);
        if (!value.isNull())
            m.mapCustomProperty[i] = value.toString().toUtf8().toStdString();
    }
}

void ReadFaceCaptureRow(const QSqlQuery& q, CFaceAlarmLogInfo& a, FaceRowFiles& files)
{
    a.nId = q.value(0).toLongLong();
    a.nTime = q.value(1).toInt();
    a.nChnId = q.value(2).toLongLong();
    a.strAlarmSrc = faceRowText(q, 3);
    a.strSnapPicName = faceRowLocal(q, 4);
    files.snap = q.value(5).toString();
    a.strFacePicName = faceRowLocal(q, 6);
    files.face = q.value(7).toString();
    a.nFaceLeft = q.value(8).toInt();
    a.nFaceTop = q.value(9).toInt();
    a.nFaceRight = q.value(10).toInt();
    a.nFaceBottom = q.value(11).toInt();
    // A capture has no library photo. Clearing lib keeps a reused FaceRowFiles from loading an
    // earlier alarm's photo.
    files.lib.clear();
}

QByteArray ReadFaceFile(const QString& relative)
{
    // No name gives null bytes without touching the disk. A missing or unreadable file also gives
    // null bytes rather than an error.
    if (relative.isEmpty())
        return QByteArray();
    QFile file(DataDir() + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void LoadFacePictures(CFaceAlarmLogInfo& record, const FaceRowFiles& files)
{
    record.bySnapPic = ReadFaceFile(files.snap);
    record.byFacePic = ReadFaceFile(files.face);
    record.faceInfo.byLibPic = ReadFaceFile(files.lib);
}

} // namespace omnilo::svc
