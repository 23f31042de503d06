/*
 * Keeps the history list that the table's model reads through a pointer. Each message the panel
 * reports goes to the front of that list, so the table shows the newest first.
 */
#include "common/pop_info_list.h"
#include "ui_pop_info_list.h"

#include <QHeaderView>

#include "common/msg_model.h"
#include "common/pop_info.h"

PopInfoList::PopInfoList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PopInfoList)
    , m_model(nullptr)
{
    ui->setupUi(this);
    m_model = new MsgModel(ui->tableView, &m_history, nullptr);
    m_model->SetCheckable(false);
    ui->tableView->setModel(m_model);
    ui->tableView->setColumnWidth(0, 100);
    ui->tableView->setColumnWidth(1, 100);
    ui->tableView->setColumnWidth(2, 500);
    // A message is read whole: it wraps in the last column, and its row grows to fit.
    ui->tableView->setWordWrap(true);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // GetInstance creates the panel if it does not exist yet, so the history hears of every
    // message from the first one on.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, &PopInfoList::OnShowMsg);
}

PopInfoList::~PopInfoList()
{
    delete m_model;
    delete ui;
}

void PopInfoList::OnShowMsg(PopMsg& msg)
{
    m_history.prepend(msg);
    m_model->Refresh();
}
