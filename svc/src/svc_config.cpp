// Configuration records by id.
#include "service_manager.h"

#include "smtp_mail.h"

#include "config_record.h"
#include "op_args.h"
#include "svc_core.h"

#include <memory>
#include <optional>

using namespace omnilo::svc;

namespace {

// Serialises the record and stores it under id; a failed write becomes SVC_ERR_DB_OPERATE.
template<class Record>
int writeRecord(SvcCore& core, int id, const Record& record)
{
    return WriteConfig(core.store(), id, ToJson(record)) ? 0 : SVC_ERR_DB_OPERATE;
}

} // namespace

// Each overload accepts only the id of its own record type, so the id just confirms the type; a
// mismatch returns SVC_ERR_INVALID_PARAM.
int CServiceManager::GetSysConfig(int id, CVideoParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_VIDEO)
        return SVC_ERR_INVALID_PARAM;
    // Unlike the snapshot, record and customized readers, this read passes no defaults record.
    return ReadConfigRecord(m_core->store(), id, param);
}

int CServiceManager::SetSysConfig(int id, const CVideoParam& param)
{
    SVC_ENTER("SetSysConfig", id);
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

int CServiceManager::SetSysConfig(int id, const CStartupParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_STARTUP)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::GetSysConfig(int id, CAlarmParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_ALARM)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, param);
}

int CServiceManager::SetSysConfig(int id, const CAlarmParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_ALARM)
        return SVC_ERR_INVALID_PARAM;
    // A record that cannot be read is written whole all the same; the switch is then told
    // to the observers, as it may have changed.
    CAlarmParam before;
    // A failed read only clears known; it does not stop the write.
    const bool known = ReadConfigRecord(m_core->store(), id, before) == 0;
    if (const int rc = writeRecord(*m_core, id, param))
        return rc;
    // For example, changing enableSound from 0 to 1 posts 1, while writing the same value over a
    // readable record posts nothing. The post happens only after the write has succeeded.
    if (!known || before.enableSound != param.enableSound)
        m_core->dispatcher().post(Dispatcher::TopicAlarmSound,
                                  std::make_shared<const int>(param.enableSound));
    return 0;
}

int CServiceManager::GetSysConfig(int id, CEmailParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_EMAIL)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, param);
}

int CServiceManager::SetSysConfig(int id, const CEmailParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    // The email record is refused unless its addresses pass SmtpAddressesSafe.
    if (id != CFG_EMAIL || !SmtpAddressesSafe(param))
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

int CServiceManager::GetSysConfig(int id, CSnapshotParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_SNAPSHOT)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, param, DefaultSnapshotParam());
}

int CServiceManager::SetSysConfig(int id, const CSnapshotParam& param)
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

int CServiceManager::SetSysConfig(int id, const CRecordParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_RECORD)
        return SVC_ERR_INVALID_PARAM;
    return writeRecord(*m_core, id, param);
}

// Only a reader exists here for this record; a missing record yields DefaultCustomizedInfo.
int CServiceManager::GetSysConfig(int id, CCustomizedInfo& info)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_CUSTOMIZED)
        return SVC_ERR_INVALID_PARAM;
    return ReadConfigRecord(m_core->store(), id, info, DefaultCustomizedInfo());
}

// The language is kept as a JSON object with a "code" field. A missing record gives the default
// language, the same fallback loadSubTypeLanguage uses, and a stored object without "code" gives
// an empty string.
int CServiceManager::GetSysConfig(int id, std::string& text)
{
    SVC_ENTER("GetSysConfig", id);
    if (id != CFG_LANGUAGE)
        return SVC_ERR_INVALID_PARAM;
    std::optional<QJsonObject> stored;
    if (const int rc = ReadConfig(m_core->store(), id, stored))
        return rc;
    text = stored ? stored->value(QStringLiteral("code")).toString().toStdString()
                  : DefaultCustomizedInfo().defaultLanguage;
    return 0;
}

// The text is stored as given, an empty string included; this write does not itself refresh the
// sub-type language that loadSubTypeLanguage reads.
int CServiceManager::SetSysConfig(int id, const std::string& text)
{
    SVC_ENTER("SetSysConfig", id);
    if (id != CFG_LANGUAGE)
        return SVC_ERR_INVALID_PARAM;
    QJsonObject value;
    value.insert(QStringLiteral("code"), QString::fromStdString(text));
    return WriteConfig(m_core->store(), id, value) ? 0 : SVC_ERR_DB_OPERATE;
}
