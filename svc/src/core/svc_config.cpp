// Configuration records by id.
#include "service_manager.h"

#include "core/config_checks.h"
#include "core/config_record.h"
#include "core/op_args.h"
#include "core/svc_core.h"

#include <QDate>

#include <memory>
#include <optional>

using namespace omnilo::svc;

namespace {

// A record the pages could not have made is refused whole, before anything is written; a
// field that keeps its stored value passes, so that a value stored before the checks never
// blocks the page's other changes.
template<class Record>
int checkRecord(SvcCore& core, int id, const Record& record)
{
    // A failed read is treated like a missing record: CheckConfig gets a null stored value, so no
    // field can pass as unchanged.
    std::optional<QJsonObject> stored;
    if (ReadConfig(core.store(), id, stored) != 0)
        stored.reset();
    // Nonzero means the whole record is refused.
    return CheckConfig(id, ToJson(record), stored ? &*stored : nullptr);
}

template<class Record>
int writeRecord(SvcCore& core, int id, const Record& record)
{
    // A nonzero check code is returned as it is and nothing is written; only a failed write
    // becomes SVC_ERR_DB_OPERATE.
    if (const int refused = checkRecord(core, id, record))
        return refused;
    return WriteConfigRecord(core.store(), id, record) ? 0 : SVC_ERR_DB_OPERATE;
}

// A record that cannot be read is written whole all the same; the switch is then told to
// the observers, as it may have changed.
int writeAlarm(SvcCore& core, const CAlarmParam& param)
{
    // The check comes first so that a refused record leaves both the stored record and the
    // observers untouched.
    if (const int refused = checkRecord(core, CFG_ALARM, param))
        return refused;
    // The old record is read before the write, since the comparison below needs the value that was
    // stored; a failed read leaves known false.
    CAlarmParam before;
    const bool known =
        ReadConfigRecord(core.store(), CFG_ALARM, before, DefaultAlarmParam()) == 0;
    // writeRecord checks again and returns its own code; observers hear only of a write that
    // succeeded.
    if (const int rc = writeRecord(core, CFG_ALARM, param))
        return rc;
    // Example: sound 1 stored and 1 written posts nothing; 1 changed to 2 posts 2; an unreadable
    // old record posts the written value whatever it is.
    if (!known || before.alarmSound != param.alarmSound)
        core.dispatcher().post(Dispatcher::TopicAlarmSound,
                               std::make_shared<const int>(param.alarmSound));
    return 0;
}

// A new keep takes effect at once.
int writeLog(SvcCore& core, const CLogParam& param)
{
    // The prune runs only after the new record is stored, so a refused or failed write leaves the
    // logs as they are.
    if (const int rc = writeRecord(core, CFG_LOG, param))
        return rc;
    // Pruned against today's date, so the keep just written applies at once.
    core.logKeeper().prune(omnilo::svc::LogKeeper::Today());
    return 0;
}

} // namespace

// Readers check no right; only setters do.
int CServiceManager::GetSysConfig(int id, CVideoParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    // Each overload serves exactly one id; any other id is refused, so a record type is never read
    // or written under another record's id.
    if (id != CFG_VIDEO)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, param);
}

int CServiceManager::doSetSysConfig(int id, const CVideoParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    // The right is checked before the id, so a caller without it gets the right's code even for a
    // wrong id.
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    if (id != CFG_VIDEO)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::GetSysConfig(int id, CStartupParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_STARTUP)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, param);
}

int CServiceManager::doSetSysConfig(int id, const CStartupParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    // Unlike the video setter, this one checks no right.
    if (id != CFG_STARTUP)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::GetSysConfig(int id, CAlarmParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_ALARM)
        return SVC_ERR_INVALID_PARAM;
    // DefaultAlarmParam() is passed to ReadConfigRecord here, the same record that a reset writes
    // for this id.
    return ReadConfigRecord(m_core->store(), id, param, DefaultAlarmParam());
}

int CServiceManager::doSetSysConfig(int id, const CAlarmParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_ALARM)
        return SVC_ERR_INVALID_PARAM;
    // Goes through writeAlarm so that a changed alarm sound reaches the observers.
    return writeAlarm(*m_core, param);
}

int CServiceManager::GetSysConfig(int id, CEmailParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_EMAIL)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, param);
}

int CServiceManager::doSetSysConfig(int id, const CEmailParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    if (id != CFG_EMAIL)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::GetSysConfig(int id, CSnapshotParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_SNAPSHOT)
        return SVC_ERR_INVALID_PARAM;
    // The snapshot and record readers pass the same defaults that a reset writes for those ids.
    return ReadConfigRecord(m_core->store(), id, param, DefaultSnapshotParam());
}

int CServiceManager::doSetSysConfig(int id, const CSnapshotParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_SNAPSHOT)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::GetSysConfig(int id, CRecordParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_RECORD)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, param, DefaultRecordParam());
}

int CServiceManager::doSetSysConfig(int id, const CRecordParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_RECORD)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::GetSysConfig(int id, CCustomizedInfo& info)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_CUSTOMIZED)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, info, DefaultCustomizedInfo());
}

int CServiceManager::GetSysConfig(int id, std::string& text)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_LANGUAGE)
        return SVC_ERR_INVALID_PARAM;
    // Unlike checkRecord, a failed read is returned to the caller here; only a missing record
    // falls back to the default language.
    std::optional<QJsonObject> stored;
    if (const int rc = ReadConfig(m_core->store(), id, stored))
        return rc;
    // A stored record without a code string gives an empty text, not the default language.
    text = stored ? stored->value(QStringLiteral("code")).toString().toStdString()
                  : DefaultCustomizedInfo().defaultLanguage;
    return 0;
}

int CServiceManager::doSetSysConfig(int id, const std::string& text)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_LANGUAGE)
        return SVC_ERR_INVALID_PARAM;
    // Only the code's form is checked; CheckConfig is not called for this id, and the stored
    // record has the single field code.
    if (const int refused = CheckLanguageCode(text))
        return refused;
    QJsonObject value;
    value.insert(QStringLiteral("code"), QString::fromStdString(text));
    return WriteConfig(m_core->store(), id, value) ? 0 : SVC_ERR_DB_OPERATE;
}

// The records the dialog edits besides those above: read and written whole.
#define OMNILO_PLAIN_CONFIG(Record, Id)                                                  \
    int CServiceManager::GetSysConfig(int id, Record& param)                             \
    {                                                                                    \
        SVC_ENTER("GetSysConfig", id);                                                   \
        if (id != Id)                                                                    \
            return SVC_ERR_INVALID_PARAM;                                                \
        return ReadConfigRecord(m_core->store(), id, param);                             \
    }

// The macro supplies only the readers; each of these four setters is written out because all of
// them check the right and the log setter also prunes.
OMNILO_PLAIN_CONFIG(CAudioParam, CFG_AUDIO)
OMNILO_PLAIN_CONFIG(CCommParam, CFG_COMM)
OMNILO_PLAIN_CONFIG(CLogParam, CFG_LOG)
OMNILO_PLAIN_CONFIG(CServiceParam, CFG_SERVICE)

int CServiceManager::doSetSysConfig(int id, const CAudioParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    if (id != CFG_AUDIO)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::doSetSysConfig(int id, const CCommParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    if (id != CFG_COMM)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::doSetSysConfig(int id, const CLogParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    if (id != CFG_LOG)
        return SVC_ERR_INVALID_PARAM;
    return writeLog(*m_core, param);
}

int CServiceManager::doSetSysConfig(int id, const CServiceParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    if (id != CFG_SERVICE)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::doResetSysConfig(int id)
{
    SVC_ENTER("ResetSysConfig", id);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    SvcCore& core = *m_core;
    // CFG_LANGUAGE and CFG_CUSTOMIZED have no reset and fall to SVC_ERR_INVALID_PARAM. Each reset
    // goes the same way as a set, so the default record is checked too, the log is pruned and an
    // alarm sound change is posted.
    switch (id) {
    case CFG_VIDEO: return writeRecord(core, id, CVideoParam());
    case CFG_AUDIO: return writeRecord(core, id, CAudioParam());
    // Snapshot, record and alarm reset to the Default values their readers pass; the others to a
    // value-initialised record.
    case CFG_SNAPSHOT: return writeRecord(core, id, DefaultSnapshotParam());
    case CFG_RECORD: return writeRecord(core, id, DefaultRecordParam());
    case CFG_STARTUP: return writeRecord(core, id, CStartupParam());
    case CFG_COMM: return writeRecord(core, id, CCommParam());
    case CFG_LOG: return writeLog(core, CLogParam());
    case CFG_ALARM: return writeAlarm(core, DefaultAlarmParam());
    case CFG_SERVICE: return writeRecord(core, id, CServiceParam());
    case CFG_EMAIL: return writeRecord(core, id, CEmailParam());
    default: return SVC_ERR_INVALID_PARAM;
    }
}

int CServiceManager::SetGpuMode(int mode, tagGpuAbleState& ability)
{
    SVC_ENTER("SetGpuMode", mode);
    // Reached from the client configuration's video page.
    if (const int rc = m_core->requireRightWhenLoggedIn(kClientConfigurationRight))
        return rc;
    // Nothing is stored: mode 1 reports the core's GPU ability, mode 0 an empty state, and any
    // other mode is refused with ability left unchanged.
    if (mode != 0 && mode != 1)
        return SVC_ERR_INVALID_PARAM;
    ability = mode == 1 ? m_core->gpuAbility() : tagGpuAbleState();
    return 0;
}
