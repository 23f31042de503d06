#pragma once

#include "access/point_rows.h"
#include "common/cell_button_row.h"

#include "batch_records.h"
#include "device_records.h"
#include "event_records.h"
#include "observer.h"

#include <QWidget>

#include <list>

class CustomIconBtn;
class DevicePanel;
class QPushButton;
class QSplitter;
class QTableWidget;

// What sets the door, zone and partition forms apart.
struct PointFormConfig
{
    int channelType;   // 7 doors, 6 alarm points
    unsigned int mask; // 128 doors, 64 alarm points
    int kind;          // -1 every channel; 0 alarm-point kind 0; 1 any other kind
    PointRows::StateTexts states;
    const char* stateHeader; // column 4, in the "PointCtrlForm" context
    int firstAction;
    int secondAction;
    const char* firstName; // object names of the row buttons
    const char* secondName;
    const char* firstTip; // in the "PointCtrlForm" context
    const char* secondTip;
    const char* firstSlot; // SLOT() of the form's per-row slots
    const char* secondSlot;
    int invalidRowLevel; // log level of a row that cannot be found
    // The service call that carries out one command.
    int (*send)(int action, std::list<CBatchTaskResult>& items);
};

// The form of one device's doors or alarm points: a device panel on the left, a table of the
// chosen device's channels on the right, two commands for one row or for the ticked rows.
// The forms call the service library on the UI thread and report through the message panel;
// a row's state follows the library's state events (the form's own commands included).
class PointCtrlForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    ~PointCtrlForm() override;
    // Library thread: hands state changes of this form's channel type to the UI thread.
    void Update(CEventBean* event) override;

    QTableWidget* Table() const { return m_table; }
    DevicePanel* Panel() const { return m_panel; }

public slots:
    // Refills the table for the panel's current device.
    void OnSelChanged();
    // The rows of these channels now show the state.
    void OnStateChanged(int state, const QList<qint64>& channels);

signals:
    void state_changed(int state, const QList<qint64>& channels);

protected:
    PointCtrlForm(const PointFormConfig& config, QWidget* parent);

    // After the subclass set up its form: the widgets the form works on (children).
    void Bind(DevicePanel* panel,
              QTableWidget* table,
              CustomIconBtn* first,
              CustomIconBtn* second,
              QPushButton* title,
              QSplitter* splitter);
    // A row button's command; the log names the caller's source.
    void SendRow(QObject* button, int action, const CellButtonRow::LogSite& site);
    // The toolbar's command for the ticked rows; nothing for an empty table.
    void SendChecked(int action);
    // Ticks every row, or unticks them all when all were ticked.
    void ToggleAllRows();

private:
    void SetUpTable();
    void FillRow(int row, const QString& deviceName, const CChannelBean& channel);
    void ShowState(int row, const PointRows::Look& look);
    bool Belongs(const CChannelBean& channel) const;
    void SendCommand(int action, const QList<qint64>& ids);

    PointFormConfig m_config;
    DevicePanel* m_panel = nullptr;    // child
    QTableWidget* m_table = nullptr;   // child
    CustomIconBtn* m_first = nullptr;  // child
    CustomIconBtn* m_second = nullptr; // child
};
