/*
 * Defines the blacklist alarm export: twelve column headings, of which Fields supplies the first
 * nine as text per record. The last three headings name picture columns.
 */
#include "face/export_b_record_thread.h"

#include "face/face_libform.h"

ExportBRecordThread::ExportBRecordThread(const QString& path, int count)
    : FaceRecordExportThread(FACE_RECORD_ALARM, path, count)
{}

QStringList ExportBRecordThread::Header() const
{
    return {tr("Alarm Time"),  tr("Alarm Source"),   tr("Name"),       tr("Gender"),
            tr("Date of Birth"), tr("ID No."),       tr("Country"),    tr("Province"),
            tr("City"),        tr("Snapshot Image"), tr("Face Image"), tr("Library Photo")};
}

// Any nonzero gender code counts as true for getGenderText.
QStringList ExportBRecordThread::Fields(const CFaceAlarmLogInfo& r) const
{
    const CFaceInfo& m = r.faceInfo;
    return {TimeText(r.nTime),          Text(r.strAlarmSrc),
            Text(m.strName),        FaceLibForm::getGenderText(m.nGender != 0),
            Text(m.strBirth),       Text(m.strIdNo),
            Text(m.strCountry),     Text(m.strProvince),
            Text(m.strCity)};
}
