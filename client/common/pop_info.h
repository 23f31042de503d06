#pragma once

#include "common/pop_msg.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <list>
#include <string>

class QTimer;
struct CBatchTaskResult;

namespace Ui {
class PopInfo;
}

// The one message panel: queues the messages for the operator and shows one per tick at
// the bottom right of the main window's screen; every message that leaves the queue is
// handed on through already_show_msg for the history.
class PopInfo : public QDialog
{
    Q_OBJECT

public:
    static PopInfo* GetInstance();
    static void DelInstance();

    void ShowMsg(const PopMsg& msg);
    // A plain message of a type (0 failure, 1 success) without record or link.
    static void Show(int type, const QString& text);
    // A failure message with the batch summary, or "Operation succeeded." on request.
    void ShowBatchResult(std::list<CBatchTaskResult>& results, bool bShowSuccess);

    // Written by the main window each time it maximises; messages given before then
    // are dropped.
    QWidget* pMainFrame = nullptr; // not owned
    int nScreenWidth = 0;

    // Connected to the form's buttons.
    void on_btnHistory_clicked();
    void on_btnNext_clicked();
    void on_btnClose_clicked();
    void on_btnOpen_clicked();

signals:
    void already_show_msg(PopMsg& msg);
    void show_history();
    void show_task(int tab);

public slots:
    void OnTimeout();

private:
    explicit PopInfo(QWidget* parent = nullptr);
    ~PopInfo() override;

    void ShowLink(const PopMsg& msg);

    Ui::PopInfo* ui; // owned
    QList<PopMsg> m_queue;
    QTimer* m_timer; // owned by the panel
    QString strOpenPath;
    std::string strOpenFile;
    int nOpenTaskTab = -1;

    static PopInfo* s_instance;
};
