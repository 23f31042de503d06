/*
 * Keeps an alarm's takeover of a wall window in an INI file through QSettings. A single instance
 * is created on first use and never deleted. Its constructor loads the file when it exists and
 * then writes every part back. Save and Load dispatch on a Part value to per-group helpers, all
 * under one process-wide mutex, and Save ends with a sync. Reset clears the in-memory state under
 * the lock and then saves every part.
 */
#include "wall/scene/c_alarm_dx_wall_ini.h"

#include "base/settings_file.h"

#include "common_util.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace {

// A function-local static is constructed on first use, and C++11 makes that initialisation
// thread-safe.
QMutex& alarmWallIniMutex()
{
    static QMutex mutex;
    return mutex;
}

// This bounds the PaneNum read back; a count outside 1..64 loads no panes.
const int kMaxIniPanes = 64;

// PartAll matches every part, so one call handles all four groups.
bool includesPart(int part, int wanted)
{
    return part == wanted || part == CAlarmDXWallIni::PartAll;
}

// For example, paneKey(3, "ChnId") gives "Pane3ChnId".
QString paneKey(int i, const char* name)
{
    return QStringLiteral("Pane%1%2").arg(i).arg(QLatin1String(name));
}

} // namespace

CAlarmDXWallIni* CAlarmDXWallIni::GetInstance()
{
    // Never destroyed: the file outlives every window that uses it.
    static CAlarmDXWallIni* instance =
        new CAlarmDXWallIni(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) +
                            QStringLiteral("/AlarmLinkDx.ini"));
    return instance;
}

CAlarmDXWallIni::CAlarmDXWallIni(const QString& filePath)
{
    m_filePath = SettingsFile::Usable(filePath);
    m_settings = new QSettings(m_filePath, QSettings::IniFormat);
    // Loading only an existing file keeps the member defaults (task -1, group -1) for a new file,
    // instead of the 0 that toInt gives for a missing key.
    if (QFileInfo::exists(m_filePath))
        Load(PartAll);
    // Writing every part afterwards leaves each key present in the file.
    Save(PartAll);
}

CAlarmDXWallIni::~CAlarmDXWallIni() = default;

void CAlarmDXWallIni::Save(int part)
{
    if (!m_settings)
        return;
    QMutexLocker lock(&alarmWallIniMutex());
    if (includesPart(part, PartAlarm))
        saveAlarm();
    if (includesPart(part, PartWallInfo))
        saveWallInfo();
    if (includesPart(part, PartPatrol))
        savePatrol();
    if (includesPart(part, PartPanes))
        savePanes();
    // Flushes the pending changes to the file.
    m_settings->sync();
}

void CAlarmDXWallIni::Load(int part)
{
    if (!m_settings)
        return;
    QMutexLocker lock(&alarmWallIniMutex());
    if (includesPart(part, PartAlarm))
        loadAlarm();
    if (includesPart(part, PartWallInfo))
        loadWallInfo();
    if (includesPart(part, PartPatrol))
        loadPatrol();
    if (includesPart(part, PartPanes))
        loadPanes();
}

void CAlarmDXWallIni::Reset()
{
    {
        // The lock is released before Save, because Save takes the same non-recursive mutex and
        // would deadlock otherwise.
        QMutexLocker lock(&alarmWallIniMutex());
        m_bAlarming = false;
        m_nTaskNo = -1;
        m_wndInfo = CXWWndIniInfo();
        m_nGroupId = -1;
        m_paneMap.clear();
    }
    Save(PartAll);
}

void CAlarmDXWallIni::saveAlarm()
{
    m_settings->beginGroup(QStringLiteral("Alarm"));
    m_settings->setValue(QStringLiteral("IsAlarming"), m_bAlarming);
    m_settings->setValue(QStringLiteral("TaskNo"), m_nTaskNo);
    m_settings->endGroup();
}

void CAlarmDXWallIni::saveWallInfo()
{
    m_settings->beginGroup(QStringLiteral("WallInfo"));
    m_settings->setValue(QStringLiteral("TVWallId"), qint64(m_wndInfo.wallId));
    m_settings->setValue(QStringLiteral("WndId"), qint64(m_wndInfo.wndId));
    m_settings->setValue(QStringLiteral("PaneLayout"), m_wndInfo.paneLayout);
    m_settings->endGroup();
}

void CAlarmDXWallIni::savePatrol()
{
    m_settings->beginGroup(QStringLiteral("PatrolInfo"));
    m_settings->setValue(QStringLiteral("GroupId"), m_nGroupId);
    m_settings->endGroup();
}

void CAlarmDXWallIni::savePanes()
{
    m_settings->beginGroup(QStringLiteral("PaneParm"));
    m_settings->remove(QString()); // keys of entries that are gone must not stay behind
    int i = 0;
    // Entries are written in ascending pane-index order and numbered from 0 regardless of their
    // index. For example, keys {2,5} give Pane0Id=2, Pane1Id=5 and PaneNum=2.
    for (const auto& entry : m_paneMap) {
        const CVideoWallSceneSubWndInfo& pane = entry.second;
        m_settings->setValue(paneKey(i, "Id"), entry.first);
        m_settings->setValue(paneKey(i, "PlayType"), pane.playState);
        m_settings->setValue(paneKey(i, "ChnId"), qint64(pane.chnId));
        m_settings->setValue(paneKey(i, "ChnType"), pane.chnType);
        m_settings->setValue(paneKey(i, "Stream"), pane.stream);
        ++i;
    }
    // An empty map writes PaneNum 0, which loadPanes reads as no panes.
    m_settings->setValue(QStringLiteral("PaneNum"), i);
    m_settings->endGroup();
}

void CAlarmDXWallIni::loadAlarm()
{
    m_settings->beginGroup(QStringLiteral("Alarm"));
    // A missing key reads as false, and the numeric keys below read as 0.
    m_bAlarming = m_settings->value(QStringLiteral("IsAlarming")).toBool();
    m_nTaskNo = m_settings->value(QStringLiteral("TaskNo")).toInt();
    m_settings->endGroup();
}

void CAlarmDXWallIni::loadWallInfo()
{
    // Ids are read as the signed 64-bit numbers they were written as, so negative and large
    // ids come back whole.
    m_settings->beginGroup(QStringLiteral("WallInfo"));
    m_wndInfo.wallId = m_settings->value(QStringLiteral("TVWallId")).toLongLong();
    m_wndInfo.wndId = m_settings->value(QStringLiteral("WndId")).toLongLong();
    m_wndInfo.paneLayout = m_settings->value(QStringLiteral("PaneLayout")).toInt();
    m_settings->endGroup();
}

void CAlarmDXWallIni::loadPatrol()
{
    m_settings->beginGroup(QStringLiteral("PatrolInfo"));
    m_nGroupId = m_settings->value(QStringLiteral("GroupId")).toInt();
    m_settings->endGroup();
}

void CAlarmDXWallIni::loadPanes()
{
    // Clearing first means an out-of-range count leaves the map empty.
    m_paneMap.clear();
    m_settings->beginGroup(QStringLiteral("PaneParm"));
    const int count = m_settings->value(QStringLiteral("PaneNum")).toInt();
    if (count >= 1 && count <= kMaxIniPanes) {
        // One record is reused; the five fields read are overwritten on each pass.
        CVideoWallSceneSubWndInfo pane;
        for (int i = 0; i < count; ++i) {
            pane.paneIndex = m_settings->value(paneKey(i, "Id")).toInt();
            pane.playState = m_settings->value(paneKey(i, "PlayType")).toInt();
            pane.chnId = m_settings->value(paneKey(i, "ChnId")).toLongLong();
            pane.chnType = m_settings->value(paneKey(i, "ChnType")).toInt();
            pane.stream = m_settings->value(paneKey(i, "Stream")).toInt();
            m_paneMap.insert({pane.paneIndex, pane}); // a repeated id keeps the first
        }
    }
    m_settings->endGroup();
}
