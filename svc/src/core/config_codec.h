#pragma once

#include "config_records.h"

#include <QJsonObject>

namespace omnilo::svc {

// Configuration records as stored: one JSON object per record id. Fields missing from a
// stored object keep their defaults, so records read from an older store stay valid.
QJsonObject ToJson(const CVideoParam& p);
void FromJson(const QJsonObject& o, CVideoParam& p);
QJsonObject ToJson(const CStartupParam& p);
void FromJson(const QJsonObject& o, CStartupParam& p);
QJsonObject ToJson(const CAlarmParam& p);
void FromJson(const QJsonObject& o, CAlarmParam& p);
QJsonObject ToJson(const CEmailParam& p);
void FromJson(const QJsonObject& o, CEmailParam& p);
QJsonObject ToJson(const CSnapshotParam& p);
void FromJson(const QJsonObject& o, CSnapshotParam& p);
QJsonObject ToJson(const CRecordParam& p);
void FromJson(const QJsonObject& o, CRecordParam& p);
QJsonObject ToJson(const CAudioParam& p);
void FromJson(const QJsonObject& o, CAudioParam& p);
QJsonObject ToJson(const CCommParam& p);
void FromJson(const QJsonObject& o, CCommParam& p);
QJsonObject ToJson(const CLogParam& p);
void FromJson(const QJsonObject& o, CLogParam& p);
QJsonObject ToJson(const CServiceParam& p);
void FromJson(const QJsonObject& o, CServiceParam& p);
QJsonObject ToJson(const CCustomizedInfo& p);
void FromJson(const QJsonObject& o, CCustomizedInfo& p);

// The snapshot and recording folders default to Snapshot/ and Record/ in the data folder.
CSnapshotParam DefaultSnapshotParam();
CRecordParam DefaultRecordParam();
// The five alarm kinds' sounds default to the tones in Sound/ of the data folder.
CAlarmParam DefaultAlarmParam();
CCustomizedInfo DefaultCustomizedInfo();

// The folder a media record names.
inline const std::string& FolderOf(const CSnapshotParam& p) { return p.imgPath; }
inline const std::string& FolderOf(const CRecordParam& p) { return p.localRecordPath; }

} // namespace omnilo::svc
