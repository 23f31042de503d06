#pragma once

#include "face_records.h"

#include <QString>

class QSqlQuery;

namespace omnilo::svc {

// The stored face records as the searches and the detail read them: a capture (table
// face_capture, "c") as a pass-through record, an alarm (face_alarm, "a") with its capture's
// pictures and face box. Picture files are named relative to the data folder.
struct FaceRowFiles
{
    QString snap;
    QString face;
    QString lib;
};

// "SELECT <columns> FROM face_alarm a LEFT JOIN face_capture c ON c.id = a.capture_id ".
extern const char kFaceAlarmSelect[];
// "SELECT <columns> FROM face_capture c ".
extern const char kFaceCaptureSelect[];

void ReadFaceAlarmRow(const QSqlQuery& q, CFaceAlarmLogInfo& out, FaceRowFiles& files);
void ReadFaceCaptureRow(const QSqlQuery& q, CFaceAlarmLogInfo& out, FaceRowFiles& files);

// The bytes of a picture file; null for no name or a file that cannot be read.
QByteArray ReadFaceFile(const QString& relative);
// The record's pictures read from their files.
void LoadFacePictures(CFaceAlarmLogInfo& record, const FaceRowFiles& files);

} // namespace omnilo::svc
