#include "shell/btn_layout.h"

#include <QStringList>

namespace BtnLayout {

namespace {

// Read as stored numbers: a hand-edited file may hold values that are no module at all.
using Stored = QList<int>;

// Reads "a_b_c" into list, skipping what is already placed (in list or in placed) and what
// no module has. 0 is skipped as well: it is what a non-numeric part reads as, and the
// Control Panel is never one of the areas' buttons.
void AppendStored(const QString& text, const Stored& placed, Stored& list)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char('_'));
    for (const QString& part : parts) {
        const int value = part.toInt(nullptr, 10);
        if (value == PAGE_BTN_HOME || value >= PAGE_BTN_COUNT || list.contains(value) ||
            placed.contains(value))
            continue;
        list.append(value);
    }
}

BtnList Available(const Stored& list, const std::function<bool(int)>& allowed)
{
    BtnList kept;
    for (int value : list) {
        if (allowed(value))
            kept.append(static_cast<PAGE_BTN_E>(value));
    }
    return kept;
}

} // namespace

bool IsCommonByDefault(PAGE_BTN_E id)
{
    switch (id) {
    case PAGE_BTN_LIVE:
    case PAGE_BTN_PLAYBACK:
    case PAGE_BTN_WALL:
    case PAGE_BTN_ALARM_RECORD:
    case PAGE_BTN_AUDIO:
    case PAGE_BTN_PASSENGER:
    case PAGE_BTN_DEVICE:
        return true;
    default:
        return false;
    }
}

QString Join(const BtnList& list)
{
    QStringList parts;
    for (PAGE_BTN_E id : list)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char('_'));
}

void Load(const QString& commonText,
          const QString& basicText,
          const std::function<bool(int)>& allowed,
          BtnList& common,
          BtnList& basic)
{
    Stored workCommon;
    Stored workBasic;
    AppendStored(commonText, Stored(), workCommon);
    AppendStored(basicText, workCommon, workBasic);
    for (int i = PAGE_BTN_LIVE; i < PAGE_BTN_COUNT; ++i) {
        if (workCommon.contains(i) || workBasic.contains(i))
            continue;
        (IsCommonByDefault(static_cast<PAGE_BTN_E>(i)) ? workCommon : workBasic).append(i);
    }
    basic = Available(workBasic, allowed);
    common = Available(workCommon, allowed);
}

int HitIndex(const QList<QRect>& geometries, const QPoint& point)
{
    for (int i = 0; i < geometries.size(); ++i) {
        if (geometries.at(i).contains(point))
            return i;
    }
    return -1;
}

void MoveInto(BtnList& target, BtnList& other, PAGE_BTN_E id, int hit)
{
    if (hit >= 0 && hit < target.size())
        target.insert(hit, id);
    else
        target.append(id);
    other.removeOne(id);
}

bool SwapWith(BtnList& list, PAGE_BTN_E id, int hit)
{
    const int from = list.indexOf(id);
    if (hit < 0 || hit >= list.size() || from < 0)
        return false;
    list.swapItemsAt(from, hit);
    return true;
}

} // namespace BtnLayout
