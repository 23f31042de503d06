/*
 * Turns each live screen's view into its own INI group, with three keys per pane,
 * "live<pane>ResId", "live<pane>PlayType" and "live<pane>Stream", plus "layout". WriteScreens
 * clears the file and writes every view it is given. ReadScreens reads only the fixed screen ids,
 * and a pane comes back only if its PlayType marks a channel or a sequence.
 */
#include "shell/screen_state.h"

#include <QSettings>

namespace {

// On writing, panes outside 0 to 63 are skipped; on reading, only these 64 panes are looked up.
const int kPaneCount = 64;
const int kPlayChannel = 2;
const int kPlaySequence = 6;
const int kPlayNothing = 0;
const int kStreamAuto = 255;

QString PaneKey(int pane, const char* field)
{
    // For example, PaneKey(3, "ResId") gives "live3ResId".
    return QStringLiteral("live%1%2").arg(pane).arg(QLatin1String(field));
}

QString GroupName(int screenId)
{
    return QStringLiteral("screen%1").arg(screenId);
}

} // namespace

namespace ScreenState {

const int kScreenIds[4] = {0, 2, 3, 4};

void WriteScreenGroup(const CViewBean& view, QSettings& settings)
{
    for (const auto& [pane, res] : view.panes) {
        if (pane < 0 || pane >= kPaneCount)
            continue;
        qint64 resId = -1;
        int playType = kPlayNothing;
        int stream = kStreamAuto;
        // A pane that is neither a sequence nor a channel of 1 or more is still written, with
        // ResId -1, PlayType 0 and Stream 255, so reading it back skips it.
        if (res.resType != 0) {
            resId = static_cast<qint64>(res.seqId); // widened with its sign
            playType = kPlaySequence;
            stream = 0;
        } else if (res.channel >= 1) {
            resId = res.channel;
            playType = kPlayChannel;
            stream = res.stream;
        }
        settings.setValue(PaneKey(pane, "ResId"), resId);
        settings.setValue(PaneKey(pane, "PlayType"), playType);
        settings.setValue(PaneKey(pane, "Stream"), stream);
    }
    settings.setValue(QStringLiteral("layout"), view.layout);
}

void WriteScreens(const std::map<int, CViewBean>& views, const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    // Clearing first drops the groups of screens that are no longer in the map.
    settings.clear();
    for (const auto& [screenId, view] : views) {
        settings.beginGroup(GroupName(screenId));
        WriteScreenGroup(view, settings);
        settings.endGroup();
    }
}

void ReadScreenGroup(int screenId, CViewBean& view, QSettings& settings)
{
    view.panes.clear();
    settings.beginGroup(GroupName(screenId));
    if (settings.childKeys().isEmpty()) {
        settings.endGroup();
        return;
    }
    for (int pane = 0; pane < kPaneCount; ++pane) {
        const qint64 resId = settings.value(PaneKey(pane, "ResId")).toLongLong();
        const int playType = settings.value(PaneKey(pane, "PlayType")).toInt();
        const int stream = settings.value(PaneKey(pane, "Stream")).toInt();
        CViewRes res;
        if (playType == kPlaySequence) {
            res.resType = 1;
            // Only the low 32 bits are kept. For example, seqId -5 is stored as -5, masked to
            // 0xFFFFFFFB and cast back to -5.
            res.seqId = static_cast<int>(static_cast<quint32>(resId & 0xffffffff));
        } else if (playType == kPlayChannel) {
            res.resType = 0;
            res.channel = resId;
            res.stream = stream;
        } else {
            // A missing PlayType reads as 0 and lands here, so absent panes stay absent.
            continue;
        }
        view.panes[pane] = res;
    }
    // A group without a "layout" key gives layout 0.
    view.layout = settings.value(QStringLiteral("layout")).toInt();
    settings.endGroup();
}

std::map<int, CViewBean> ReadScreens(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    std::map<int, CViewBean> views;
    for (int screenId : kScreenIds) {
        CViewBean view;
        ReadScreenGroup(screenId, view, settings);
        views[screenId] = view;
    }
    return views;
}

} // namespace ScreenState
