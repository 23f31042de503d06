/*
 * Runs a snapshot operation either directly or inside the manual snapshot dialog, as the
 * configured snapshot mode decides. In manual mode the configured format is first written to an
 * ini file, then the configuration is set to BMP. Panes are marked for manual snapshots, and their
 * snap_finished paths feed the dialog. Afterwards the mark is cleared on surviving panes, and
 * RestoreFormat puts the format back and drops the ini entry. Run also calls RestoreFormat at its
 * start, so a format held by an interrupted earlier run comes back first.
 */
#include "video/manual_snap_opener.h"

#include "base/settings_file.h"
#include "base/sys_log.h"

#include "video/manual_snap.h"
#include "video/video_play.h"

#include "base/svc.h"

#include "common_util.h"

#include <QPointer>
#include <QSettings>

namespace {

const char kSnapFormatKey[] = "ManualSnap/HeldFormat";

ManualSnapOpener::DialogRunner& SnapDialogRunner()
{
    // One runner for the process, empty until SetDialogRunner sets one.
    static ManualSnapOpener::DialogRunner runner;
    return runner;
}

// The remembered format lives beside the library's data, so that the next start finds it.
QSettings SnapFormatStore()
{
    return QSettings(SettingsFile::Usable(QString::fromStdString(CCommonUtil::GetDefaultDataPath())
                                          + QStringLiteral("config.ini")),
                     QSettings::IniFormat);
}

} // namespace

namespace ManualSnapOpener {

void RestoreFormat()
{
    QSettings store = SnapFormatStore();
    if (!store.contains(QLatin1String(kSnapFormatKey)))
        return;
    bool number = false;
    const int held = store.value(QLatin1String(kSnapFormatKey)).toInt(&number);
    // Only the formats a snapshot knows (0 BMP, 1 JPEG) are put back.
    if (!number || (held != 0 && held != 1)) {
        OMNILO_LOG(4, QStringLiteral("Unknown held snapshot format ignored: %1")
                          .arg(store.value(QLatin1String(kSnapFormatKey)).toString()));
        store.remove(QLatin1String(kSnapFormatKey));
        return;
    }
    CSnapshotParam param;
    // If the configuration cannot be read the key stays, so a later call tries again; the same
    // happens when the write below fails.
    if (Svc()->GetSysConfig(CFG_SNAPSHOT, param) != 0)
        return;
    param.snapFormat = held;
    if (Svc()->SetSysConfig(CFG_SNAPSHOT, param) == 0)
        store.remove(QLatin1String(kSnapFormatKey));
}

void Run(const QList<VideoPlay*>& panes, const std::function<void()>& operation)
{
    // Restoring first matters: otherwise a format left at BMP by an interrupted run would be read
    // below as the one to hold, and the real one lost.
    RestoreFormat();
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    if (param.snapMode != 1) {
        operation();
        return;
    }
    const int format = param.snapFormat;
    {
        QSettings store = SnapFormatStore();
        // The held format is saved and synced before the configuration changes, so an interruption
        // after the change can still be undone.
        store.setValue(QLatin1String(kSnapFormatKey), format);
        store.sync();
    }
    param.snapFormat = 0;
    Svc()->SetSysConfig(CFG_SNAPSHOT, param);
    // A pane may close while the dialog runs.
    QList<QPointer<VideoPlay>> guarded;
    for (VideoPlay* pane : panes)
        guarded.append(pane);
    for (VideoPlay* pane : panes)
        pane->SetManualSnap(true);
    {
        // The dialog shows the held format while the panes write BMP; each tile makes a JPEG copy,
        // so either format can be saved.
        ManualSnap dialog(format, nullptr);
        // operation runs each time the dialog is shown; with the dialog as context, the connection
        // ends when the dialog does.
        QObject::connect(&dialog, &ManualSnap::start_Snap, &dialog, operation);
        for (VideoPlay* pane : panes)
            QObject::connect(pane, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
        if (SnapDialogRunner())
            SnapDialogRunner()(dialog);
        else
            dialog.exec();
    }
    // Only panes still alive after the dialog are reset.
    for (const QPointer<VideoPlay>& pane : guarded) {
        if (pane)
            pane->SetManualSnap(false);
    }
    RestoreFormat();
}

void SetDialogRunner(DialogRunner runner)
{
    SnapDialogRunner() = std::move(runner);
}

} // namespace ManualSnapOpener
