/*
 * Shared plumbing of the two check tables: setting up the tool bar, turning ticked ids into batch
 * items, reporting a call's outcome, and keeping the vertical scroll across a model reset.
 */
#include "alarmplan/check_table_tools.h"

#include "common/custom_icon_btn.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QHeaderView>
#include <QScrollBar>

namespace CheckTableTools {

void SetupTools(const QList<QPair<CustomIconBtn*, QString>>& buttons, QWidget* toolPanel,
                QTableView* view, const QList<int>& widths)
{
    for (const auto& button : buttons) {
        const QString base = QStringLiteral(":/pic/button/") + button.second;
        button.first->SetIcons(base + QStringLiteral("_normal.png"),
                               base + QStringLiteral("_active.png"), QString());
    }
    toolPanel->setObjectName(QStringLiteral("frame_bkg_white"));
    // Only the columns given a width are sized; the last section then stretches to fill the view.
    for (int column = 0; column < widths.size(); ++column)
        SetColumnWidth(view, column, widths.at(column));
    view->horizontalHeader()->setStretchLastSection(true);
}

std::list<CBatchTaskResult> BatchItems(const QList<int>& ids)
{
    std::list<CBatchTaskResult> items;
    for (int id : ids) {
        CBatchTaskResult item;
        item.m_llId = id;
        items.push_back(item);
    }
    return items;
}

void ShowError(int rc)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

void ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items)
{
    // A failed call shows only its error text; the per-item results are shown only when the call
    // itself succeeded.
    if (rc != 0)
        ShowError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
}

int ScrollValue(const QTableView* view)
{
    return view->verticalScrollBar()->value();
}

void RestoreScroll(QTableView* view, int value)
{
    // Laying out first updates the scroll bar's range to the new rows; otherwise setValue would
    // clamp to the old range and the position could be lost.
    view->doItemsLayout();
    view->verticalScrollBar()->setValue(value);
}

} // namespace CheckTableTools
