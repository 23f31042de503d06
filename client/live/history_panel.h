#pragma once

#include "svc_types.h"

#include <QModelIndex>
#include <QThreadPool>
#include <QWidget>

#include <list>

class TreeModel;

namespace Ui {
class HistoryPanel;
}

// The channels recently played live, as the service library keeps them: one "History"
// folder with a node per channel, a keyword filter and a button that clears the history.
// A double click plays a channel again.
class HistoryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* parent = nullptr);
    ~HistoryPanel() override;

    void RefreshHistory();
    int GetHistoryList(std::list<CHN_ID>& ids);
    // Returns once every play handed to the panel is in the library's history.
    void WaitForWrites();
    TreeModel* Model() const { return m_model; }

signals:
    void play_live(CHN_ID channel);

public slots:
    void AddHistoryItems(std::list<CHN_ID>& ids);
    void DelAllRecords();
    void OnTreeItemDoubleClicked(QModelIndex& index);
    void OnFilter(const QString& keyword);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::HistoryPanel* ui; // owned
    TreeModel* m_model;   // owned
    // Writes the plays in their order, off the UI thread: a group's first play adds a
    // thousand rows.
    QThreadPool m_writer;
};
