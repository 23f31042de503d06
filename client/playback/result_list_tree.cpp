#include "playback/result_list_tree.h"

#include "base/svc.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include <QDateTime>
#include <QScrollBar>

void ResultListTree::SetUpView(TreeViewEx* view)
{
    view->SetButtonsAtRight(true);
    view->setObjectName(QStringLiteral("RecordTreeList"));
    view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
}

TreeItem* ResultListTree::AddChannelRow(TreeModel* model, CHN_ID channel, int nodeType)
{
    CChannelBean bean;
    if (Svc()->GetChnInfo(channel, bean) != 0)
        return nullptr;
    TreeItem row(nullptr);
    row.bean.id = qlonglong(bean.id);
    row.bean.name = QString::fromUtf8(bean.name.c_str());
    row.bean.nodeType = nodeType;
    return model->AddItem(&row, nullptr);
}

QString ResultListTree::TimeText(N_TIME_T time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
}

QString ResultListTree::RangeText(N_TIME_T begin, N_TIME_T end)
{
    return TimeText(begin) + QLatin1Char('~') + TimeText(end);
}
