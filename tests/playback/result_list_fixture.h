#pragma once

#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "svc_test_control.h"
#include "svc_types.h"

#include <QDateTime>
#include <QStringList>

// What the result list tests share: demo channels, times of a day and the rows as text.
namespace ResultListFixture {

const CHN_ID kLobby = MakeChannelId(1, 0);     // "Lobby Camera-Camera 1"
const CHN_ID kNvr1 = MakeChannelId(2, 0);      // two channels of one device
const CHN_ID kNvr2 = MakeChannelId(2, 1);
const CHN_ID kHighChannel = MakeChannelId(5, 1); // 2^32 + 5
const CHN_ID kUnknown = MakeChannelId(999, 0);
const QDate kDay(2024, 5, 1);

inline N_TIME_T At(int h, int m, int s, const QDate& day = kDay)
{
    return N_TIME_T(QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch());
}

// Top rows by name, their children indented by two blanks, a "*" after a row whose
// status icons or highlight mark it.
inline QStringList Rows(TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetAllItems(nullptr, all);
    QStringList out;
    for (const TreeItem* item : all) {
        QString text = model.IsRoot(item->parent()) ? item->bean.name
                                                    : QStringLiteral("  ") + item->bean.name;
        if (!item->overlays.isEmpty() || item->marked)
            text += QLatin1Char('*');
        out << text;
    }
    return out;
}

inline TreeItem* RowNamed(TreeModel& model, const QString& name)
{
    QList<TreeItem*> all;
    model.GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name == name)
            return item;
    }
    return nullptr;
}

inline QModelIndex IndexNamed(TreeModel& model, const QString& name)
{
    return model.IndexOfItem(RowNamed(model, name));
}

inline int LogCount(const std::string& text)
{
    int n = 0;
    for (const SvcTest::LogLine& line : SvcTest::LogLines())
        n += line.text == text ? 1 : 0;
    return n;
}

} // namespace ResultListFixture
